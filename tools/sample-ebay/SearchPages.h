#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"

// Search result pages in eBay's card layout of 2025 on (li.s-card in ul.srp-results), written
// in the site's language and currency as eBay writes them: "1 Gebot", "3 T 11 Std.", "EUR 12,50".
namespace gavelon::sample {

// What /sch/i.html?_nkw=WORDS&LH_Auction=1&_udhi=MAX&_sop=1 asks.
struct SearchPageQuery {
    std::vector<std::string> words;  // lowered, split at spaces
    bool auctionsOnly = false;
    std::int64_t maxCents = -1;  // -1: any price
};

// The query of a search page target, its values percent-decoded; nothing for another path.
std::optional<SearchPageQuery> ReadSearchTarget(std::string_view target);

// True when every word of the query is in the name, letters A to Z in any case.
bool NameMatches(std::string_view name, const std::vector<std::string>& words);

struct SearchCard {
    SampleItem facts;  // as they are now
    std::int64_t endUtc = 0;
};

// The page of the site row `site` listing `cards` in their order, as seen at `nowUtc`.
std::string SearchResultPage(std::size_t site, std::span<const SearchCard> cards,
                             std::int64_t nowUtc);

}  // namespace gavelon::sample
