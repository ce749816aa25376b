#include "core/refresh/ItemRefresh.h"

#include <optional>
#include <utility>

#include "base/PageUrls.h"
#include "net/HttpAgent.h"
#include "parse/ItemPage.h"
#include "parse/Title.h"

namespace gavelon {

namespace {

struct ItemPage {
    std::wstring Text;
    RefreshOutcome Failure = RefreshOutcome::Read;  // Read when the page came
    std::int64_t WaitSeconds = 0;                   // for AskedToWait: 0 when eBay named none
};

constexpr int TooManyRequests = 429;
constexpr int ServiceUnavailable = 503;

// Why an answer is no page, by what the download and eBay's answer said; Read for a page.
// An error answer (a 500 from an overloaded server) counts as no page at all: read as an item
// page it would wipe the item's facts. eBay answers an item it does not know with 404 or 410.
RefreshOutcome FailureOf(int status, const PageAnswer& answer) {
    const int httpStatus = answer.httpStatus;
    if (httpStatus == 404 || httpStatus == 410) {
        return RefreshOutcome::NoLongerShown;
    }
    if (httpStatus == TooManyRequests ||
        (httpStatus == ServiceUnavailable && answer.retryAfterSeconds)) {
        return RefreshOutcome::AskedToWait;
    }
    switch (status) {
        case PageStatus::Complete:
            break;
        case PageStatus::CorruptBody:
        case PageStatus::OutOfMemory:
        case PageStatus::CutShort:
            return RefreshOutcome::Unreadable;
        case PageStatus::RedirectRefused:
            return RefreshOutcome::RedirectRefused;
        case PageStatus::Unauthorized:
            return RefreshOutcome::AccessRefused;
        default:
            return RefreshOutcome::Unreachable;
    }
    if (httpStatus >= PageStatus::FirstHttpErrorStatus && httpStatus < 500) {
        return RefreshOutcome::AddressRefused;
    }
    return httpStatus >= PageStatus::FirstHttpErrorStatus ? RefreshOutcome::Unreachable
                                                          : RefreshOutcome::Read;
}

// The item's page on the site of `domain`, downloaded on the calling thread.
ItemPage DownloadItemPage(std::wstring_view domain, const std::wstring& itemNumber) {
    ItemPage page;
    PageAnswer answer;
    const int status = GetPage(BuildUrl(ItemPageUrlFormat, domain, itemNumber), page.Text, answer);
    page.Failure = FailureOf(status, answer);
    if (page.Failure == RefreshOutcome::AskedToWait) {
        page.WaitSeconds = answer.retryAfterSeconds.value_or(0);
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
        item.WaitSeconds = download.WaitSeconds;
        return {download.Failure};
    }
    std::wstring& page = download.Text;
    CleanPage(page);
    const LoweredPage englishPage(page);
    // A page cut short on the way misses facts it would seem not to show.
    if (page.empty() || !ClosesItsDocument(page)) {
        return {RefreshOutcome::Unreadable};
    }
    // The readers refuse only eBay's pages for invalid and removed items, before they write
    // anything; some of those name no item number.
    AuctionItem read = item;
    if (!ReadItemDetails(englishPage, read)) {
        return {RefreshOutcome::NoLongerShown};
    }
    // Every item page names its item and holds its layout's markers. One that does not
    // (random bytes, a proxy's or a captive portal's page, which may echo the address asked
    // for) is no page of this item: read as one it would wipe the item's facts.
    if (page.find(item.eBayItemNumber) == std::wstring::npos || !IsWholeItemPage(englishPage)) {
        return {RefreshOutcome::Unreadable};
    }
    item = std::move(read);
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

// The site's own page, when it is in today's layout: that reads in every site's language, and
// gives the item's facts in the site's currency. Nullopt when it is not (or did not come): its
// title is then read into `title`, for the name and end time in the site's language.
std::optional<RefreshOutcome> ReadOwnTodayPage(AuctionItem& item, std::wstring_view domain,
                                               const TitleMarkers& markers, AuctionItem& title) {
    ItemPage download = DownloadItemPage(domain, item.eBayItemNumber);
    std::wstring& page = download.Text;
    // A page cut short may hold a title whose end time is cut: only a whole page is read.
    if (download.Failure != RefreshOutcome::Read || !ClosesItsDocument(page)) {
        return std::nullopt;
    }
    // Read as downloaded, as before the English page served the rest.
    ParseTitleAndEndTime(false, markers, page, title);
    CleanPage(page);
    const LoweredPage sitePage(page);
    if (page.empty() || ChooseLayout(sitePage) != PageLayout::Today) {
        return std::nullopt;
    }
    AuctionItem read = item;
    if (!ReadItemDetails(sitePage, read)) {
        return RefreshOutcome::NoLongerShown;
    }
    if (page.find(item.eBayItemNumber) == std::wstring::npos || !IsWholeItemPage(sitePage)) {
        return RefreshOutcome::Unreadable;
    }
    item = std::move(read);
    return RefreshOutcome::Read;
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
    const bool english = unitedStates || unitedKingdom;
    // The site's own page comes first and is given back before the English one is asked for:
    // two large pages at once would double what a refresh holds.
    AuctionItem siteTitle;
    if (!english) {
        if (const auto own = ReadOwnTodayPage(item, domain, selectedSite, siteTitle)) {
            return *own;
        }
    }
    const EnglishReading reading =
        ReadEnglishPage(item, firstSite, english ? &selectedSite : nullptr);
    if (reading.outcome != RefreshOutcome::Read || reading.today) {
        return reading.outcome;
    }
    // Only the name and the end time in the site's language come from its own older page.
    if (!siteTitle.ItemName.empty()) {
        item.ItemName = std::move(siteTitle.ItemName);
    }
    if (!siteTitle.AuctionEndTime.empty()) {
        item.AuctionEndTime = std::move(siteTitle.AuctionEndTime);
    }
    if (!reading.endTimeRead) {
        item.AuctionEndTime = endTimeBefore;
    }
    return RefreshOutcome::Read;
}

RefreshOutcome RefreshItem(AuctionItem& item, const SiteInfo& site) {
    // The readers tell times as the item's site does; an item not read keeps what it had.
    std::wstring domainBefore = std::exchange(item.Domain, std::wstring(site.Domain));
    const RefreshOutcome outcome =
        RefreshItem(item, std::wstring(site.Domain), std::wstring(site.TitlePrefix),
                    std::wstring(site.NameEndMarker), std::wstring(site.EndTimeMarker),
                    std::wstring(site.CloseMarker));
    if (outcome != RefreshOutcome::Read) {
        item.Domain = std::move(domainBefore);
    }
    return outcome;
}

}  // namespace gavelon
