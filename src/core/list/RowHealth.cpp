/*
 * Turns the end of an item's last refresh into a row standing and into plain words. The caller
 * hands StandingOf its own answer to whether the item was ever read, and FailureReason calls
 * LocalHoursAndMinutes to say when a wait ends. Nothing is kept between calls.
 */
#include "core/list/RowHealth.h"

#include <ctime>
#include <cwchar>
#include <iterator>

#include "base/TimeZones.h"

namespace gavelon {

bool IsNeverRead(const AuctionItem& item) {
    return item.LastReadTime == 0 && item.ItemName.empty() && item.TimeInSeconds == 0;
}

RowStanding StandingOf(bool neverRead, std::optional<RefreshOutcome> outcome) {
    // Tested before neverRead: an item whose very first read found it gone shows as gone, not as
    // never read.
    if (outcome == RefreshOutcome::NoLongerShown) {
        return RowStanding::NoLongerShown;
    }
    return neverRead ? RowStanding::NeverRead : RowStanding::Facts;
}

std::wstring LocalHoursAndMinutes(std::int64_t time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm local{};
    wchar_t text[16] = L"";
    // wcsftime returns 0 when the text does not fit and leaves the buffer unspecified, so it must
    // not be returned then.
    if (localtime_r(&seconds, &local) == nullptr ||
        std::wcsftime(text, std::size(text), L"%H:%M", &local) == 0) {
        return {};
    }
    return text;
}

std::wstring FailureReason(RefreshOutcome outcome, std::int64_t heldUntil) {
    switch (outcome) {
        case RefreshOutcome::Read:
            return {};
        case RefreshOutcome::Unreachable:
            return L"eBay could not be reached";
        case RefreshOutcome::NoLongerShown:
            return L"eBay no longer shows this item";
        case RefreshOutcome::Unreadable:
            return L"the page could not be read";
        case RefreshOutcome::AskedToWait: {
            // Without a known instant, or one the zone cannot tell, the reason is given without
            // "until".
            const std::wstring until = heldUntil > 0 ? LocalHoursAndMinutes(heldUntil) : L"";
            return until.empty() ? L"eBay asked to wait" : L"eBay asked to wait until " + until;
        }
        case RefreshOutcome::AddressRefused:
            return L"eBay refused the address";
        case RefreshOutcome::RedirectRefused:
            return L"eBay sent the read to an address that is not a web page";
        case RefreshOutcome::AccessRefused:
            return L"eBay asked for a password, and none was given";
    }
    return {};
}

std::wstring EbayTimeText(std::int64_t time, std::size_t site) {
    return SiteTimeText(time, site);
}

}  // namespace gavelon
