#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon {

struct SearchPageReading {
    bool Readable = false;  // false: not a search result page at all
    std::vector<SearchMatch> Matches;
};

// Never more matches from one page, however many cards it holds.
inline constexpr std::size_t MostSearchMatches = 500;

// Reads the cards of a search result page in eBay's card layout of 2025 on (li.s-card) and in
// the older one still served in 2025 (li.s-item), by their class names only: bids,
// count-downs and outcomes are written in the site's language. A completed listing's caption
// tells whether it sold (a positive text) or ended unsold (a negative one) and its day.
// `site` (an index into SiteTable) names the currency of a bare "$"; `readAtUtc` is when the
// page was read: a card's end is that instant plus its count-down ("Ended" ends there).
// A page is readable when it carries at least one card, or the result list (class
// srp-results).
// Placeholder cards ("Shop on eBay", linked to /itm/123456) are skipped. Linear in the page's
// length; each text is cut to a sane length.
SearchPageReading ReadSearchPage(std::wstring_view page, std::size_t site, std::int64_t readAtUtc);

}  // namespace gavelon
