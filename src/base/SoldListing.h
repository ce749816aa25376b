#pragma once

#include <string>

#include "base/AuctionSearch.h"

namespace gavelon {

// One ended listing of a sold-items search as an answer keeps it. Amounts and counts use -1
// for "not shown".
struct SoldListing {
    std::wstring ItemNumber{};
    std::wstring Title{};
    double Price = -1.0;  // what it sold for, or its last price when it went unsold
    std::wstring Currency{};
    double Shipping = -1.0;
    int Bids = -1;
    CalendarDay EndedOn{};
    bool Sold = false;

    bool operator==(const SoldListing&) const = default;
};

}  // namespace gavelon
