/*
 * Makes a sample from an item's current facts and decides whether it repeats the one before.
 */
#include "core/history/PriceHistory.h"

namespace gavelon {

PriceSample SampleOf(const AuctionItem& item, std::int64_t readTime, SampleSource source,
                     bool final) {
    return {
        .ReadTime = readTime,
        .SeenUntil = readTime,
        .Source = source,
        .CurrentBid = item.CurrentBid,
        .CurrencyUnit = item.CurrencyUnit,
        .NumberOfBids = item.NumberOfBids,
        .BuyItNowPrice = item.BuyItNowPrice,
        .Shipping = item.Shipping,
        .ReserveMet = item.ReserveMet,
        .Quantity = item.Quantity,
        .Final = final,
    };
}

bool ExtendsLast(const std::optional<PriceSample>& last, const PriceSample& next) {
    if (!last || next.Final) {
        return false;
    }
    // Times are left out of the comparison and prices must match exactly: a bid of 10.0 read twice
    // extends the row, while 10.5 starts a new one.
    return last->Source == next.Source && last->CurrentBid == next.CurrentBid &&
           last->CurrencyUnit == next.CurrencyUnit && last->NumberOfBids == next.NumberOfBids &&
           last->BuyItNowPrice == next.BuyItNowPrice && last->Shipping == next.Shipping &&
           last->ReserveMet == next.ReserveMet && last->Quantity == next.Quantity;
}

}  // namespace gavelon
