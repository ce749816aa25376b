#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "base/SiteTable.h"

namespace gavelon {

// Reads the item's facts from its English page (the United States site's when that site is
// selected, else the United Kingdom site's) and, for the thirteen other sites, its name and
// end time again from the selected site's own page; a page in today's layout gives all of
// them itself. `item` needs eBayItemNumber; its members
// change only through the page readers. True when the first page was downloaded and its
// detail reader accepted it. A first page that is empty after removing line breaks and tabs,
// that does not hold the item number, or that came with an HTTP error status (400 and above),
// is a failed download: false, and `item` keeps its facts.
bool RefreshItem(AuctionItem& item, std::wstring domain, std::wstring titlePrefix,
                 std::wstring nameEndMarker, std::wstring endTimeMarker, std::wstring closeMarker,
                 bool downloadOnCallerThread);

// The same for the selected site row.
bool RefreshItem(AuctionItem& item, const SiteInfo& site, bool downloadOnCallerThread);

}  // namespace gavelon
