#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"

namespace gavelon {

// Reads the item's facts from its English page (the United States site's when that site is
// selected, else the United Kingdom site's) and, for the thirteen other sites, its name and
// end time again from the selected site's own page; a page in today's layout gives all of
// them itself. `item` needs eBayItemNumber; its members change only through the page
// readers. Downloads on the calling thread. Read when the first page was downloaded and its
// detail reader accepted it. Otherwise `item` keeps its facts: Unreachable for a failed
// download or an HTTP error status, NoLongerShown for a 404 or 410 and for eBay's pages of
// invalid and removed items, Unreadable for a page that is empty after removing line breaks
// and tabs or does not hold the item number.
RefreshOutcome RefreshItem(AuctionItem& item, std::wstring domain, std::wstring titlePrefix,
                           std::wstring nameEndMarker, std::wstring endTimeMarker,
                           std::wstring closeMarker);

// The same for the selected site row.
RefreshOutcome RefreshItem(AuctionItem& item, const SiteInfo& site);

}  // namespace gavelon
