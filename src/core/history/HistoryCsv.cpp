/*
 * Writes price histories as one CSV text, a row per sample, with the item number repeated on each
 * row so that rows can be sorted or filtered on their own. An item without samples leaves no row.
 */
#include "core/history/HistoryCsv.h"

#include <type_traits>

#include "base/CsvText.h"
#include "base/PlainText.h"
#include "base/Utf8.h"
#include "core/history/SampleSourceText.h"

namespace gavelon {
namespace {

// The order here must match the order of the cells in HistoryCsv: nothing ties a name to its value
// except its position.
const std::vector<std::string> Header{
    "Item Number",    "Read Time (UTC)", "Read Time (s)", "Seen Until (UTC)",
    "Seen Until (s)", "Source",          "Currency",      "Current Bid",
    "Number of Bids", "Buy It Now",      "Shipping",      "Reserve Met",
    "Quantity",       "Final",
};

// Widens every integer type to 64 bits, so that the int counts and the 64-bit times share one
// PlainNumberText call while prices take the floating-point one.
template <typename Number>
std::string NumberText(Number value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return PlainNumberText(value);
    } else {
        return PlainNumberText(static_cast<std::int64_t>(value));
    }
}

}  // namespace

std::string HistoryCsv(const std::vector<ItemHistory>& histories) {
    std::string out;
    AppendCsvRecord(out, Header);
    for (const ItemHistory& history : histories) {
        // The same for all samples of the item, so it is converted once outside the inner loop.
        const std::string number = CsvText(ToUtf8(history.ItemNumber));
        for (const PriceSample& sample : history.Samples) {
            AppendCsvRecord(out, {
                                     number,
                                     IsoUtcText(sample.ReadTime),
                                     NumberText(sample.ReadTime),
                                     IsoUtcText(sample.SeenUntil),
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
