/*
 * Writes the watch list as CSV or as JSON from one shared set of texts. Each item goes through
 * FieldsOf, which decides what is blank, and then through Cells, which puts the texts in the
 * header's order. The CSV guards every cell; the JSON starts from the unguarded texts and replaces
 * some with numbers, nulls and a boolean.
 */
#include "core/exchange/ListExport.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "base/CsvText.h"
#include "base/PlainText.h"
#include "base/Utf8.h"
#include "core/list/ListingResult.h"

namespace gavelon {

namespace {

// One item's fields, in the header's order; empty where there is nothing to say.
struct ExportedFields {
    std::string ItemNumber, ItemName, Site, EndTime, EndTimeUtc, Currency, Bid, Bids, ReserveMet,
        BuyItNow, Shipping, Seller, SellerReputation, Result, LastReadUtc, MyMax, Note, Group,
        NoAlerts;
};

// Matched to the result of Cells by position alone, so a column added, removed or moved here needs
// the same change there. These names are also the JSON keys.
const std::vector<std::string> Header{
    "Item Number",
    "Item Name",
    "Site",
    "End Time",
    "End Time (UTC)",
    "Currency",
    "Bid",
    "Number of Bids",
    "Reserve Met",
    "Buy It Now",
    "Shipping",
    "Seller",
    "Seller Reputation",
    "Result",
    "Last Read (UTC)",
    "My Max",
    "Note",
    "Group",
    "No Alerts",
};

// A negative amount means there is none and gives an empty text; zero is a real amount and is
// written.
std::string Amount(double value) {
    return value < 0 ? std::string() : PlainNumberText(value);
}

std::string Instant(std::int64_t seconds) {
    return seconds > 0 ? IsoUtcText(seconds) : std::string();
}

// Bid, bids and shipping stay blank until the item has been read once, so that the defaults of an
// unread item don't look like facts. Buy It Now and My Max are blank at zero as well, since zero
// there means none. ReserveMet has three states: 1 gives yes, 0 gives no, and other values give a
// blank.
ExportedFields FieldsOf(const WatchedItem& record, const ItemGroups& groups) {
    const AuctionItem& facts = record.Facts;
    const ItemChoices& choices = record.Choices;
    // Null when the item's GroupID matches no group; the Group column is then blank.
    const ItemGroup* group = groups.Find(choices.GroupID);
    return {
        .ItemNumber = ToUtf8(facts.eBayItemNumber),
        .ItemName = ToUtf8(facts.ItemName),
        .Site = ToUtf8(facts.Domain),
        .EndTime = ToUtf8(facts.AuctionEndTime),
        .EndTimeUtc = Instant(facts.TimeInSeconds),
        .Currency = ToUtf8(facts.CurrencyUnit),
        .Bid = facts.LastReadTime > 0 ? Amount(facts.CurrentBid) : std::string(),
        .Bids = facts.LastReadTime > 0 && facts.NumberOfBids >= 0
                    ? PlainNumberText(std::int64_t{facts.NumberOfBids})
                    : std::string(),
        .ReserveMet = facts.ReserveMet == 1   ? "yes"
                      : facts.ReserveMet == 0 ? "no"
                                              : "",
        .BuyItNow = facts.BuyItNowPrice > 0 ? Amount(facts.BuyItNowPrice) : std::string(),
        .Shipping = facts.LastReadTime > 0 ? Amount(facts.Shipping) : std::string(),
        .Seller = ToUtf8(facts.Seller),
        .SellerReputation = ToUtf8(facts.SellerReputation),
        .Result = ToUtf8(ResultText(facts.Result).value_or(L"")),
        .LastReadUtc = Instant(facts.LastReadTime),
        .MyMax = choices.MyMax > 0 ? PlainNumberText(choices.MyMax) : std::string(),
        .Note = ToUtf8(choices.Note),
        .Group = group != nullptr ? ToUtf8(group->Name) : std::string(),
        .NoAlerts = choices.NoAlerts ? "yes" : "",
    };
}

// The order must be that of Header, and the count too: ListJson indexes this result up to
// Header.size().
std::vector<std::string> Cells(const ExportedFields& f) {
    return {f.ItemNumber,
            f.ItemName,
            f.Site,
            f.EndTime,
            f.EndTimeUtc,
            f.Currency,
            f.Bid,
            f.Bids,
            f.ReserveMet,
            f.BuyItNow,
            f.Shipping,
            f.Seller,
            f.SellerReputation,
            f.Result,
            f.LastReadUtc,
            f.MyMax,
            f.Note,
            f.Group,
            f.NoAlerts};
}

}  // namespace

std::string ListCsv(const WatchListItems& items, const ItemGroups& groups) {
    std::string out;
    AppendCsvRecord(out, Header);
    std::vector<std::string> cells;
    for (const ItemId itemId : items.Order()) {
        // Find is dereferenced unchecked, here and in ListJson: each id in Order() must have its
        // record.
        cells = Cells(FieldsOf(*items.Find(itemId), groups));
        for (std::string& cell : cells) {
            // Done for every column, since names, sellers and notes are free text that a
            // spreadsheet could take for a formula. UnguardedCell takes the guard off again.
            cell = CsvText(cell);
        }
        AppendCsvRecord(out, cells);
    }
    return out;
}

std::string ListJson(const WatchListItems& items, const ItemGroups& groups) {
    // The CSV's columns under the same names; amounts and counts as numbers, null where the
    // CSV leaves the cell empty.
    const auto number = [](const std::string& plain, double value) {
        // The text decides whether there is a value, the raw field supplies it. An item never read
        // has an empty Bid text and so gives null, whatever CurrentBid holds.
        return plain.empty() ? nlohmann::json(nullptr) : nlohmann::json(value);
    };
    nlohmann::json list = nlohmann::json::array();
    for (const ItemId itemId : items.Order()) {
        const WatchedItem& record = *items.Find(itemId);
        const ExportedFields f = FieldsOf(record, groups);
        const std::vector<std::string> cells = Cells(f);
        // This JSON type keeps its keys sorted by name, so the output does not follow the column
        // order.
        nlohmann::json item = nlohmann::json::object();
        // Every column goes in as text first; the assignments below then overwrite some of them.
        // Their keys must match Header letter for letter, or the text would stay and a second key
        // would appear beside it.
        for (std::size_t i = 0; i < Header.size(); ++i) {
            item[Header[i]] = cells[i];
        }
        item["Bid"] = number(f.Bid, record.Facts.CurrentBid);
        item["Number of Bids"] = number(f.Bids, record.Facts.NumberOfBids);
        item["Buy It Now"] = number(f.BuyItNow, record.Facts.BuyItNowPrice);
        item["Shipping"] = number(f.Shipping, record.Facts.Shipping);
        item["My Max"] = number(f.MyMax, record.Choices.MyMax);
        // A plain true or false, where the CSV has yes or a blank; Reserve Met by contrast keeps
        // its text.
        item["No Alerts"] = record.Choices.NoAlerts;
        list.push_back(std::move(item));
    }
    // Texts that are not UTF-8 could not have come from ToUtf8; replace rather than throw.
    return list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace gavelon
