/*
 * Makes the cells of a row from an item's facts and the user's choices. MakeRowCells fills an
 * array indexed by column; the small helpers choose between a value and "N/A" and set the number
 * beside the text, so that nobody has to parse the text back. Nothing is kept between calls.
 */
#include "core/list/RowTexts.h"

#include <ctime>
#include <cwchar>
#include <iterator>
#include <optional>
#include <utility>

#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr wchar_t NotShown[] = L"N/A";

// "%s%.2f": the currency unit right before the amount.
std::wstring Money(const std::wstring& currency, double amount) {
    return currency + FormatAmount(amount);
}

// Zero is an amount and shows as one; a negative amount stands for none and leaves SortValue
// empty.
RowCell AmountCell(const std::wstring& currency, double amount) {
    if (amount >= 0) {
        return {Money(currency, amount), amount};
    }
    return {NotShown, std::nullopt};
}

RowCell BidCountCell(int count) {
    if (count >= 0) {
        return {std::to_wstring(count), count};
    }
    return {NotShown, std::nullopt};
}

RowCell ShippingCell(const std::wstring& currency, double shipping) {
    if (shipping > 0) {
        return {Money(currency, shipping), shipping};
    }
    if (shipping == 0) {
        // The word replaces the amount, but the number 0 stays beside it, unlike "N/A", which has
        // none.
        return {L"FREE", 0.0};
    }
    return {NotShown, std::nullopt};
}

std::wstring ReserveText(int reserveMet) {
    switch (reserveMet) {
        case 0:
            return L"No";
        case 1:
            return L"Yes";
        // Every value but 0 and 1 lands here, negative ones included.
        default:
            return L"No Reserve";
    }
}

}  // namespace

// Commas and points are skipped wherever they stand, as both can group thousands: "20,711" runs 2,
// 20, 207, 2071, 20711, and "20.711" gives the same.
std::optional<double> ReputationCount(const std::wstring& text) {
    double count = 0;
    bool digits = false;
    const bool negative = !text.empty() && text.front() == L'-';
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            count = count * 10 + (c - L'0');
            digits = true;
        } else if (c != L',' && c != L'.') {
            return std::nullopt;
        }
    }
    // An empty text, a lone minus or bare separators hold no number, which is not the same as a
    // score of 0.
    if (!digits) {
        return std::nullopt;
    }
    return negative ? -count : count;
}

std::array<RowCell, TimeLeftColumn> MakeRowCells(const AuctionItem& item) {
    std::array<RowCell, TimeLeftColumn> cells;
    cells[ItemNumberColumn].Text = item.eBayItemNumber;
    cells[ItemNameColumn].Text = item.ItemName;
    cells[EndTimeColumn].Text = item.AuctionEndTime;
    cells[CurrencyColumn].Text = item.CurrencyUnit;
    cells[BidColumn] = AmountCell(item.CurrencyUnit, item.CurrentBid);
    cells[NumberOfBidsColumn] = BidCountCell(item.NumberOfBids);
    cells[ReserveMetColumn].Text = ReserveText(item.ReserveMet);
    cells[BuyItNowColumn] = AmountCell(item.CurrencyUnit, item.BuyItNowPrice);
    cells[ShippingColumn] = ShippingCell(item.CurrencyUnit, item.Shipping);
    cells[SellerColumn].Text = item.Seller;
    cells[SellerReputationColumn] = {item.SellerReputation, ReputationCount(item.SellerReputation)};
    return cells;
}

RowCell NoteCell(const ItemChoices& choices) {
    std::wstring line = choices.Note;
    for (wchar_t& c : line) {
        // Replaced one for one, so the length stays and "\r\n" becomes two spaces.
        if (c == L'\n' || c == L'\r' || c == L'\t') {
            c = L' ';
        }
    }
    return {std::move(line), std::nullopt};
}

bool BidAboveMyMax(const AuctionItem& item, const ItemChoices& choices) {
    // A maximum of 0 or less counts as not set, and a bid equal to the maximum has not passed it.
    return choices.MyMax > 0 && item.CurrentBid > choices.MyMax;
}

}  // namespace gavelon
