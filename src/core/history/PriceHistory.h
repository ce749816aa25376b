#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/AuctionItem.h"

namespace gavelon {

// The facts one read found, kept from ReadTime until SeenUntil, both UTC instants on eBay's
// clock: reads in between found the same.
struct PriceSample {
    std::int64_t ReadTime = 0;
    std::int64_t SeenUntil = 0;
    SampleSource Source = SampleSource::Unknown;
    double CurrentBid = 0.0;
    std::wstring CurrencyUnit;
    int NumberOfBids = 0;
    double BuyItNowPrice = 0.0;
    double Shipping = 0.0;
    int ReserveMet = -1;
    int Quantity = 0;
    // The first read after the end: always a row of its own, so the final price keeps its time.
    bool Final = false;

    bool operator==(const PriceSample&) const = default;
};

PriceSample SampleOf(const AuctionItem& item, std::int64_t readTime, SampleSource source,
                     bool final);

// Whether `next` only moves the last row's SeenUntil: it found the same facts (from the same
// source) and is not the final read. The first read has no last row and is always kept.
bool ExtendsLast(const std::optional<PriceSample>& last, const PriceSample& next);

}  // namespace gavelon
