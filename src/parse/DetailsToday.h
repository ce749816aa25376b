#pragma once

#include <string_view>

#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

namespace gavelon {

// Whether the page is in eBay's layout of today (2025 on): its item title heading or a JSON-LD
// Product block, or eBay's error page of that time.
bool IsTodayLayout(const LoweredPage& page);

// Whether the page holds what every item page of today's layout holds: its item title heading
// or its JSON-LD Product block. eBay's error page holds neither.
bool HoldsTodayItemMarkers(const LoweredPage& page);

// Reads every fact of today's item page, name and end time included: the end time is exact
// (a UTC instant), so no title pass or hour offset applies.
// A fact the page does not show gets its missing value; the name and end time keep theirs.
// False, with the item untouched, for eBay's error page.
bool ParseDetailsToday(const LoweredPage& page, AuctionItem& item);

}  // namespace gavelon
