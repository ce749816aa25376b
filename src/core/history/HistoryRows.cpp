/*
 * Converts between the bound members of a history table and PriceSample, and reads all rows of one
 * item. The two conversions mirror each other, so a new field has to be added to both or it is
 * lost on the way in or out.
 */
#include "core/history/HistoryRows.h"

#include "base/Utf8.h"
#include "store/StoredText.h"
#include "store/TableFilters.h"

namespace gavelon {

PriceSample RowToSample(const CHistoryTbl& table) {
    return {
        .ReadTime = table.ReadTime,
        .SeenUntil = table.SeenUntil,
        .Source = static_cast<SampleSource>(table.Source),
        .CurrentBid = table.CurrentBid,
        .CurrencyUnit = FromStoredText(table.CurrencyUnit),
        .NumberOfBids = table.NumberOfBids,
        .BuyItNowPrice = table.BuyItNowPrice,
        .Shipping = table.Shipping,
        .ReserveMet = table.ReserveMet,
        .Quantity = table.Quantity,
        .Final = table.Final != 0,
    };
}

void SampleToRow(ItemId itemId, const PriceSample& sample, CHistoryTbl& table) {
    table.ItemID = itemId;
    table.ReadTime = sample.ReadTime;
    table.SeenUntil = sample.SeenUntil;
    // Stored as the enum's number, so renumbering SampleSource would change the meaning of rows
    // already written.
    table.Source = static_cast<int>(sample.Source);
    table.CurrentBid = sample.CurrentBid;
    table.CurrencyUnit = ToUtf8(sample.CurrencyUnit);
    table.NumberOfBids = sample.NumberOfBids;
    table.BuyItNowPrice = sample.BuyItNowPrice;
    table.Shipping = sample.Shipping;
    table.ReserveMet = sample.ReserveMet;
    table.Quantity = sample.Quantity;
    table.Final = sample.Final ? 1 : 0;
}

std::optional<std::vector<PriceSample>> ReadItemHistory(CHistoryTbl& table, ItemId itemId) {
    table.SetFilter(ItemIdFilter(itemId));
    // A failed query gives nullopt, while an item with no rows gives an empty vector; callers can
    // tell the two apart.
    if (!table.Requery()) {
        return std::nullopt;
    }
    std::vector<PriceSample> samples;
    for (; !table.IsEOF(); table.MoveNext()) {
        samples.push_back(RowToSample(table));
    }
    return samples;
}

}  // namespace gavelon
