/*
 * Drops matches that do not meet the query, in place and keeping the order of the rest.
 */
#include "base/SearchFilters.h"

#include <algorithm>

namespace gavelon {

void KeepEndingWithin(std::vector<SearchMatch>& matches, std::int64_t nowUtc, int hours) {
    if (hours <= 0) {
        return;
    }
    // Widened before multiplying: 600000 hours are 2160000000 seconds, too many for an int.
    const std::int64_t latest = nowUtc + static_cast<std::int64_t>(hours) * 3600;
    std::erase_if(matches, [&](const SearchMatch& match) {
        return match.EndUtc == 0 || match.EndUtc <= nowUtc || match.EndUtc > latest;
    });
}

void KeepUpToPrice(std::vector<SearchMatch>& matches, double maxPrice) {
    // Written as a negation so that NaN also means no limit.
    if (!(maxPrice > 0.0)) {
        return;
    }
    // A bid not shown is -1, which is never above a positive limit.
    std::erase_if(matches, [&](const SearchMatch& match) { return match.Bid > maxPrice; });
}

void ApplySearchFilters(std::vector<SearchMatch>& matches, const SearchQuery& query,
                        std::int64_t nowUtc) {
    if (query.AuctionsOnly) {
        std::erase_if(matches, [](const SearchMatch& match) { return !match.Auction; });
    }
    KeepUpToPrice(matches, query.MaxPrice);
    KeepEndingWithin(matches, nowUtc, query.EndingWithinHours);
}

}  // namespace gavelon
