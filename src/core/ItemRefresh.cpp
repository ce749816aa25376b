#include "core/ItemRefresh.h"

#include "base/PageUrls.h"
#include "net/HttpAgent.h"
#include "parse/ItemPage.h"
#include "parse/Title.h"

namespace gavelon {

namespace {

struct ItemPage {
    std::wstring Text;
    RefreshOutcome Failure = RefreshOutcome::Read;  // Read when the page came
};

// The item's page on the site of `domain`, downloaded on the calling thread. An error answer
// (a 500 from an overloaded server) counts as no page at all: read as an item page it would
// wipe the item's facts. eBay answers an item it does not know with 404 or 410.
ItemPage DownloadItemPage(std::wstring_view domain, const std::wstring& itemNumber) {
    ItemPage page;
    int httpStatus = 0;
    const int status =
        GetPage(BuildUrl(ItemPageUrlFormat, domain, itemNumber), page.Text, &httpStatus);
    if (httpStatus == 404 || httpStatus == 410) {
        page.Failure = RefreshOutcome::NoLongerShown;
    } else if (status == PageStatus::CorruptBody || status == PageStatus::OutOfMemory) {
        page.Failure = RefreshOutcome::Unreadable;
    } else if (status != PageStatus::Complete || httpStatus >= PageStatus::FirstHttpErrorStatus) {
        page.Failure = RefreshOutcome::Unreachable;
    }
    if (page.Failure != RefreshOutcome::Read) {
        page.Text.clear();
    }
    return page;
}

// What the English page gave: the outcome, and for a page of the older layouts whether its
// title's end time read.
struct EnglishReading {
    RefreshOutcome outcome = RefreshOutcome::Read;
    bool today = false;
    bool endTimeRead = false;
};

// Reads the English page of `firstSite`, and its title a second time with `selectedSite`'s
// markers when given. Returns only once the page is given back: the selected site's own page
// is downloaded after it, and two large pages at once would double what a refresh holds.
EnglishReading ReadEnglishPage(AuctionItem& item, const SiteInfo& firstSite,
                               const TitleMarkers* selectedSite) {
    ItemPage download = DownloadItemPage(firstSite.Domain, item.eBayItemNumber);
    if (download.Failure != RefreshOutcome::Read) {
        return {download.Failure};
    }
    std::wstring& page = download.Text;
    CleanPage(page);
    if (page.empty()) {
        return {RefreshOutcome::Unreadable};
    }
    const LoweredPage englishPage(page);
    // Every item page names its item. One that does not (random bytes, a proxy's or a captive
    // portal's page) is no page of this item: read as one it would wipe the item's facts.
    // Only eBay's page for a number it does not have names none; the readers refuse it before
    // they write anything, so a scratch item tells.
    if (page.find(item.eBayItemNumber) == std::wstring::npos) {
        AuctionItem scratch;
        return {ReadItemDetails(englishPage, scratch) ? RefreshOutcome::Unreadable
                                                      : RefreshOutcome::NoLongerShown};
    }
    // The readers refuse only eBay's pages for invalid and removed items.
    if (!ReadItemDetails(englishPage, item)) {
        return {RefreshOutcome::NoLongerShown};
    }
    // Today's pages give the name and an exact end time themselves, in every site's language:
    // neither the title passes nor the site's own page can add to them.
    if (ChooseLayout(englishPage) == PageLayout::Today) {
        return {RefreshOutcome::Read, true};
    }
    EnglishReading reading;
    reading.endTimeRead = ParseTitleAndEndTime(true, TitleMarkersOf(firstSite), englishPage, item);
    if (selectedSite != nullptr) {
        ParseTitleAndEndTime(false, *selectedSite, englishPage, item);
    }
    return reading;
}

}  // namespace

RefreshOutcome RefreshItem(AuctionItem& item, std::wstring domain, std::wstring titlePrefix,
                           std::wstring nameEndMarker, std::wstring endTimeMarker,
                           std::wstring closeMarker) {
    const bool unitedStates = domain == SiteTable[UnitedStatesSite].Domain;
    const bool unitedKingdom = domain == SiteTable[UnitedKingdomSite].Domain;
    const SiteInfo& firstSite = SiteTable[unitedStates ? UnitedStatesSite : UnitedKingdomSite];
    const TitleMarkers selectedSite{domain, titlePrefix, nameEndMarker, endTimeMarker, closeMarker};

    // An end time that does not read keeps the one the item had, also against the second pass,
    // which cannot tell.
    const std::wstring endTimeBefore = item.AuctionEndTime;
    const EnglishReading english =
        ReadEnglishPage(item, firstSite, unitedStates || unitedKingdom ? &selectedSite : nullptr);
    if (english.outcome != RefreshOutcome::Read || english.today) {
        return english.outcome;
    }
    if (!unitedStates && !unitedKingdom) {
        // Only the name and the end time in the site's language come from its own page, read
        // as downloaded.
        const ItemPage sitePage = DownloadItemPage(domain, item.eBayItemNumber);
        ParseTitleAndEndTime(false, selectedSite, sitePage.Text, item);
    }
    if (!english.endTimeRead) {
        item.AuctionEndTime = endTimeBefore;
    }
    return RefreshOutcome::Read;
}

RefreshOutcome RefreshItem(AuctionItem& item, const SiteInfo& site) {
    return RefreshItem(item, std::wstring(site.Domain), std::wstring(site.TitlePrefix),
                       std::wstring(site.NameEndMarker), std::wstring(site.EndTimeMarker),
                       std::wstring(site.CloseMarker));
}

}  // namespace gavelon
