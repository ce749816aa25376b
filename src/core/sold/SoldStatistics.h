#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/AuctionSearch.h"
#include "base/SoldListing.h"

namespace gavelon {

// Where a set of prices lies: its quartiles by linear interpolation between the closest ranks
// (NumPy's default, a spreadsheet's QUARTILE.INC), and its ends.
struct PriceSpread {
    int Count = 0;
    double Median = 0.0;
    double Q1 = 0.0;
    double Q3 = 0.0;
    double Min = 0.0;
    double Max = 0.0;

    bool operator==(const PriceSpread&) const = default;
};

// What the listings of a sold-items search went for.
struct SoldStatistics {
    int Sold = 0;
    int NotSold = 0;
    // Ended listings in another currency than the page's main one, sold or not: left out of
    // every other figure.
    int OtherCurrency = 0;
    std::wstring Currency{};  // the page's main currency (ISO 4217); empty without listings
    // The sold prices alone, and price and shipping over the sold cards that show shipping.
    std::optional<PriceSpread> Prices{};
    std::optional<PriceSpread> WithShipping{};
    // The first and last day a listing sold; not known without a sold card that shows one.
    CalendarDay From{};
    CalendarDay To{};

    bool operator==(const SoldStatistics&) const = default;
};

// The value at fraction `p` (0 to 1) of `sorted` (ascending, not empty), between the closest
// ranks as NumPy's default does: rank (n - 1) * p, interpolated.
double QuantileOfSorted(std::span<const double> sorted, double p);

// The spread of `prices` in any order; nullopt when there are none.
std::optional<PriceSpread> SpreadOf(std::vector<double> prices);

// The statistics of a sold-items search's matches. Live cards are ignored; the main currency
// is the one most ended cards show (the earlier card's on a tie); a sold card without a price
// counts as sold but gives no price.
SoldStatistics SoldStatisticsOf(std::span<const SearchMatch> matches);

// The ended matches as an answer keeps them, in the page's order, whatever their currency.
std::vector<SoldListing> EndedListingsOf(std::span<const SearchMatch> matches);

}  // namespace gavelon
