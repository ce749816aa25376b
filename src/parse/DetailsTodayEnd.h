#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

// How today's item pages tell when a listing ends and how it ended. Both are read from the
// page's structure and data, never from its words, which are in the site's language.
namespace gavelon {

// The end as a UTC instant: from the listing data, else the robots meta's "unavailable_after",
// else the ended timer's "24 Sep, 2026 07:15:06 BST" (read with its zone word, or the zone of
// the site at `domain`). Nothing when the page names no end.
std::optional<std::int64_t> ReadTodayEndUtc(const LoweredPage& page, std::wstring_view domain);

// Whether the listing has ended: the listing data's status where it has one, else the ended
// page's markup (the photo badge, the ended timer, a buy box without buttons).
bool IsEndedListing(const LoweredPage& page);

// Whether the listing data says the listing runs: only then, not from missing ended markup.
bool SaysListingActive(const LoweredPage& page);

// How the listing ended, given the bids and reserve already read into `item`: Unknown while it
// runs or when the page does not tell.
AuctionResult ReadTodayResult(const LoweredPage& page, const AuctionItem& item);

}  // namespace gavelon
