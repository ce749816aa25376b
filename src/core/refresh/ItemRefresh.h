#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"

namespace gavelon {

// Reads the item's facts on the site of `domain`. The thirteen sites not in English are asked
// first: their page in today's layout gives every fact itself, in the site's currency; an
// older one gives only the name and end time in the site's language (and only when it closes
// its document), and the rest comes from the item's English page (the United Kingdom site's).
// The United States and United Kingdom sites' own pages give everything. `item` needs
// eBayItemNumber; its members change only through the page readers. Downloads on the calling
// thread. Read when the page was downloaded whole and its detail reader accepted it.
// Otherwise `item` keeps its facts: NoLongerShown for a 404 or 410 and for eBay's pages of
// invalid and removed items; AskedToWait for a 429, or a 503 with a Retry-After, whose wait
// goes to item.WaitSeconds; RedirectRefused, AccessRefused (a 401 without credentials) and
// AddressRefused (another 4xx) for those answers; Unreachable for any other failed download or
// HTTP error status; Unreadable for a body cut short or broken, and for a page that is empty
// after removing line breaks and tabs, does not close its document, does not hold the item
// number or lacks its layout's markers.
RefreshOutcome RefreshItem(AuctionItem& item, std::wstring domain, std::wstring titlePrefix,
                           std::wstring nameEndMarker, std::wstring endTimeMarker,
                           std::wstring closeMarker);

// The same for a SiteTable row.
RefreshOutcome RefreshItem(AuctionItem& item, const SiteInfo& site);

}  // namespace gavelon
