#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleSearch.h"

// Search result pages in eBay's card layout of 2025 on (li.s-card in ul.srp-results), written
// in the site's language and currency as eBay writes them: "1 Gebot", "3 T 11 Std.", "EUR 12,50".
namespace gavelon::sample {

// What /sch/i.html?_nkw=WORDS&LH_Auction=1&_udhi=MAX&_sop=1 asks, with LH_Sold=1 a search of
// completed listings; nothing for another path.
// A maximum that is not an amount finds nothing.
std::optional<SampleSearch> ReadSearchTarget(std::string_view target);

struct SearchCard {
    SampleItem facts;  // as they are now
    std::int64_t endUtc = 0;
};

// The page of the site row `site` listing `cards` in their order, as seen at `nowUtc`.
std::string SearchResultPage(std::size_t site, std::span<const SearchCard> cards,
                             std::int64_t nowUtc);

// The sold-items page of the site row `site` for `search`: the sample's completed listings
// whose names hold the words, the latest end first, each sold or ended unsold with its day,
// its bids and its shipping, in the site's language and currency.
std::string SoldResultPage(std::size_t site, const SampleSearch& search, std::int64_t nowUtc);

}  // namespace gavelon::sample
