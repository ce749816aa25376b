/*
 * Builds one CSV text from price histories: the header record first, then a record for each
 * sample, in the order the histories and their samples are given. Times are written twice, as
 * readable UTC and as the raw seconds. Text taken from an item is converted to UTF-8 and passed
 * through CsvText before it joins a record, while numbers and times go in as formatted here.
 */
#include "core/HistoryCsv.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "base/CivilTime.h"
#include "base/CsvText.h"
#include "base/Utf8.h"
#include "core/SampleSourceText.h"

namespace gavelon {
namespace {

// These names pair by position with the fourteen values listed in HistoryCsv; a column added,
// removed or moved here needs the same change there.
const std::vector<std::string> Header{
    "Item Number",    "Read Time (UTC)", "Read Time (s)", "Seen Until (UTC)",
    "Seen Until (s)", "Source",          "Currency",      "Current Bid",
    "Number of Bids", "Buy It Now",      "Shipping",      "Reserve Met",
    "Quantity",       "Final",
};

// std::to_chars ignores the locale: the decimal mark is always '.'.
template <typename Number>
std::string NumberText(Number value) {
    std::array<char, 32> text{};
    // Without a precision, to_chars writes the shortest text that reads back as the same value: a
    // double 12.50 becomes "12.5" and 10.0 becomes "10". It writes no terminating zero, so the
    // string is cut at `end`.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

std::string UtcText(std::int64_t seconds) {
    const CivilTime utc = CivilFromWallSeconds(seconds);
    char text[40] = {};
    // Zero padding keeps the fields at fixed widths, as in "2026-03-05T07:08:09Z", so for
    // four-digit years sorting the text also sorts by time.
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(utc.Year), utc.Month, utc.Day, utc.Hour, utc.Minute,
                  utc.Second);
    return text;
}

}  // namespace

std::string HistoryCsv(const std::vector<ItemHistory>& histories) {
    std::string out;
    AppendCsvRecord(out, Header);
    for (const ItemHistory& history : histories) {
        // Converted once per item, since every sample's record repeats it. A history without
        // samples adds no record.
        const std::string number = CsvText(ToUtf8(history.ItemNumber));
        for (const PriceSample& sample : history.Samples) {
            AppendCsvRecord(out, {
                                     number,
                                     UtcText(sample.ReadTime),
                                     NumberText(sample.ReadTime),
                                     UtcText(sample.SeenUntil),
                                     NumberText(sample.SeenUntil),
                                     CsvText(ToUtf8(SampleSourceText(sample.Source))),
                                     CsvText(ToUtf8(sample.CurrencyUnit)),
                                     NumberText(sample.CurrentBid),
                                     NumberText(sample.NumberOfBids),
                                     NumberText(sample.BuyItNowPrice),
                                     NumberText(sample.Shipping),
                                     NumberText(sample.ReserveMet),
                                     NumberText(sample.Quantity),
                                     sample.Final ? "1" : "0",
                                 });
        }
    }
    return out;
}

}  // namespace gavelon
