/*
 * Boils the matches of a search down to counts, a span of days and price spreads. SoldStatisticsOf
 * goes through the matches twice: MainCurrency picks the currency first, then the ended matches
 * are counted and their prices collected. SpreadOf sorts those prices, as QuantileOfSorted needs
 * them in order. EndedListingsOf stands apart and copies the ended matches.
 */
#include "core/sold/SoldStatistics.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gavelon {
namespace {

bool Ended(const SearchMatch& match) {
    return match.Outcome != ListingOutcome::Live;
}

// The currency most ended cards show; the first card to reach the highest count wins a tie.
std::wstring MainCurrency(std::span<const SearchMatch> matches) {
    std::map<std::wstring, int> counts;
    std::wstring main;
    int most = 0;
    for (const SearchMatch& match : matches) {
        if (!Ended(match) || match.Currency.empty()) {
            continue;
        }
        const int count = ++counts[match.Currency];
        // Strictly greater: for A, B, B, A both end at 2, and B stays because it got there first.
        if (count > most) {
            most = count;
            main = match.Currency;
        }
    }
    return main;
}

// NaN fails the comparison, which also keeps it out of the sort in SpreadOf, where it would break
// the ordering.
bool Priced(double amount) {
    return amount >= 0.0 && std::isfinite(amount);
}

}  // namespace

double QuantileOfSorted(std::span<const double> sorted, double p) {
    // For {10, 20, 30, 40} and p = 0.25 the rank is 0.75, so the value lies three quarters of the
    // way from 10 to 20: 17.5. On an empty span size() - 1 would wrap around.
    const double rank = static_cast<double>(sorted.size() - 1) * std::clamp(p, 0.0, 1.0);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At p = 1 the rank is the last index, and there is no neighbour above it.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double part = rank - static_cast<double>(below);
    // Rounding must not carry the value past either neighbour.
    return std::clamp(sorted[below] + part * (sorted[above] - sorted[below]), sorted[below],
                      sorted[above]);
}

std::optional<PriceSpread> SpreadOf(std::vector<double> prices) {
    if (prices.empty()) {
        return std::nullopt;
    }
    std::sort(prices.begin(), prices.end());
    return PriceSpread{.Count = static_cast<int>(prices.size()),
                       .Median = QuantileOfSorted(prices, 0.5),
                       .Q1 = QuantileOfSorted(prices, 0.25),
                       .Q3 = QuantileOfSorted(prices, 0.75),
                       .Min = prices.front(),
                       .Max = prices.back()};
}

SoldStatistics SoldStatisticsOf(std::span<const SearchMatch> matches) {
    SoldStatistics statistics;
    statistics.Currency = MainCurrency(matches);
    std::vector<double> prices;
    std::vector<double> withShipping;
    for (const SearchMatch& match : matches) {
        if (!Ended(match)) {
            continue;
        }
        // An ended card without a currency lands here too, unless no ended card shows one and the
        // main currency is itself empty.
        if (match.Currency != statistics.Currency) {
            ++statistics.OtherCurrency;
            continue;
        }
        if (match.Outcome == ListingOutcome::NotSold) {
            ++statistics.NotSold;
            continue;
        }
        ++statistics.Sold;
        if (match.EndedOn.Known()) {
            if (!statistics.From.Known() || match.EndedOn < statistics.From) {
                statistics.From = match.EndedOn;
            }
            statistics.To = std::max(statistics.To, match.EndedOn);
        }
        if (!Priced(match.Bid)) {
            continue;
        }
        prices.push_back(match.Bid);
        // The sum is checked as well, since two finite amounts can add up to infinity.
        if (Priced(match.Shipping) && Priced(match.Bid + match.Shipping)) {
            withShipping.push_back(match.Bid + match.Shipping);
        }
    }
    statistics.Prices = SpreadOf(std::move(prices));
    statistics.WithShipping = SpreadOf(std::move(withShipping));
    return statistics;
}

std::vector<SoldListing> EndedListingsOf(std::span<const SearchMatch> matches) {
    std::vector<SoldListing> listings;
    for (const SearchMatch& match : matches) {
        if (Ended(match)) {
            listings.push_back({.ItemNumber = match.ItemNumber,
                                .Title = match.Name,
                                .Price = match.Bid,
                                .Currency = match.Currency,
                                .Shipping = match.Shipping,
                                .Bids = match.Bids,
                                .EndedOn = match.EndedOn,
                                .Sold = match.Outcome == ListingOutcome::Sold});
        }
    }
    return listings;
}

}  // namespace gavelon
