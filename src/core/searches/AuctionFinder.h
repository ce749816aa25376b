#pragma once

#include <cstdint>

#include "base/AuctionSearch.h"
#include "core/refresh/ItemReader.h"
#include "core/searches/FoundMatches.h"

namespace gavelon {

// One search, on the calling thread: eBay's API while developer keys are set and the day's
// calls allow one, eBay's search result page otherwise or when the API fails. Either way the
// matches pass the same filters, and no more than either source gives.
FoundMatches FindAuctions(const SearchQuery& query, std::int64_t nowUtc, const ApiAccess& access);

// The search result page alone, as read without keys.
FoundMatches FindAuctionsOnPage(const SearchQuery& query, std::int64_t nowUtc);

// The API alone, one call without asking the day's budget; `outcome` tells how eBay answered.
FoundMatches FindAuctionsThroughApi(const SearchQuery& query, std::int64_t nowUtc,
                                    BrowseApiSession& session, ApiOutcome& outcome);

}  // namespace gavelon
