#pragma once

#include <cstdint>
#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon {

// The filters a search applies after reading its matches, the same for the API and the pages:
// neither source can be trusted to have applied them all (the pages cannot be asked for an end).

// Keeps the matches that end after `nowUtc` and no later than `hours` after it. An end that is
// not known cannot be shown to fall within, so it goes. `hours` 0 keeps everything.
void KeepEndingWithin(std::vector<SearchMatch>& matches, std::int64_t nowUtc, int hours);

// Drops the matches whose bid is above `maxPrice`; a bid not shown stays (eBay was asked for the
// limit). `maxPrice` 0 keeps everything.
void KeepUpToPrice(std::vector<SearchMatch>& matches, double maxPrice);

// Both of the above with the query's figures, and, for AuctionsOnly, only the auctions.
void ApplySearchFilters(std::vector<SearchMatch>& matches, const SearchQuery& query,
                        std::int64_t nowUtc);

}  // namespace gavelon
