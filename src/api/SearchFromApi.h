#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/ApiOutcome.h"
#include "api/BrowseApiSession.h"
#include "base/AuctionSearch.h"

namespace gavelon {

// At most this many matches are asked for and taken from one answer.
inline constexpr std::size_t MostApiMatches = 100;

struct ApiSearchResult {
    ApiOutcome outcome = ApiOutcome::Unavailable;  // Read when the matches were read
    std::vector<SearchMatch> matches{};
};

// The path and query of item_summary/search for `query` at `nowUtc`: the words as `q`, the
// filters for auctions, the price limit in the site's currency and the latest end. Every value
// is percent-encoded, so no word can change the address's structure.
std::string ApiSearchTarget(const SearchQuery& query, std::int64_t nowUtc);

// The matches of an item_summary/search answer; nullopt when it is not one. Names and sellers
// are cut to a sane length and at most MostApiMatches are taken.
std::optional<std::vector<SearchMatch>> MatchesFromSearchAnswer(std::string_view json);

// One search on the query's site (one Browse API call).
ApiSearchResult SearchFromApi(const SearchQuery& query, std::int64_t nowUtc,
                              BrowseApiSession& session);

}  // namespace gavelon
