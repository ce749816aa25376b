#include "core/ItemRefresh.h"

#include "base/PageUrls.h"
#include "core/BackgroundFetch.h"
#include "net/HttpAgent.h"
#include "parse/ItemPage.h"
#include "parse/Text.h"
#include "parse/Title.h"

namespace gavelon {

namespace {

constexpr int FirstHttpErrorStatus = 400;

// The item's page on the site of `domain`. An error answer (a 500 from an overloaded server,
// a 404) counts as no page at all: read as an item page it would wipe the item's facts.
std::wstring DownloadItemPage(std::wstring_view domain, const std::wstring& itemNumber,
                              bool downloadOnCallerThread) {
    const std::wstring url = BuildUrl(ItemPageUrlFormat, domain, itemNumber);
    std::wstring page;
    int httpStatus = 0;
    if (downloadOnCallerThread) {
        GetPage(url, page, &httpStatus);
    } else {
        page = FetchPageInBackground(url, &httpStatus);
    }
    if (httpStatus >= FirstHttpErrorStatus) {
        page.clear();
    }
    return page;
}

}  // namespace

bool RefreshItem(AuctionItem& item, std::wstring domain, std::wstring titlePrefix,
                 std::wstring nameEndMarker, std::wstring endTimeMarker, std::wstring closeMarker,
                 bool downloadOnCallerThread) {
    const bool unitedStates = domain == SiteTable[UnitedStatesSite].Domain;
    const bool unitedKingdom = domain == SiteTable[UnitedKingdomSite].Domain;
    const SiteInfo& firstSite = SiteTable[unitedStates ? UnitedStatesSite : UnitedKingdomSite];

    std::wstring page =
        DownloadItemPage(firstSite.Domain, item.eBayItemNumber, downloadOnCallerThread);
    CleanPage(page);
    // Every item page names its item. One that does not (random bytes, a proxy's or a captive
    // portal's page) is no page of this item: read as one it would wipe the item's facts.
    if (page.empty() || page.find(item.eBayItemNumber) == std::wstring::npos) {
        return false;
    }
    const std::wstring lowered = LowerAscii(page);
    const LoweredPage englishPage(page, lowered);
    if (!ReadItemDetails(englishPage, unitedStates, item)) {
        return false;
    }
    // Today's pages give the name and an exact end time themselves, in every site's language:
    // neither the title passes nor the site's own page can add to them.
    if (ChooseLayout(englishPage, unitedStates) == PageLayout::Today) {
        return true;
    }
    ParseTitleAndEndTime(true, TitleMarkersOf(firstSite), englishPage, item);

    const TitleMarkers selectedSite{domain, titlePrefix, nameEndMarker, endTimeMarker, closeMarker};
    if (unitedStates || unitedKingdom) {
        ParseTitleAndEndTime(false, selectedSite, englishPage, item);
    } else {
        // Only the name and the end time in the site's language come from its own page, read
        // as downloaded.
        const std::wstring sitePage =
            DownloadItemPage(domain, item.eBayItemNumber, downloadOnCallerThread);
        ParseTitleAndEndTime(false, selectedSite, sitePage, item);
    }
    return true;
}

bool RefreshItem(AuctionItem& item, const SiteInfo& site, bool downloadOnCallerThread) {
    return RefreshItem(item, std::wstring(site.Domain), std::wstring(site.TitlePrefix),
                       std::wstring(site.NameEndMarker), std::wstring(site.EndTimeMarker),
                       std::wstring(site.CloseMarker), downloadOnCallerThread);
}

}  // namespace gavelon
