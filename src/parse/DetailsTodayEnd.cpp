/*
 * Works out when a listing ends, whether it has ended and with what result, trying the embedded
 * JSON before the markup. The end-time readers return nothing on failure, so ReadTodayEndUtc falls
 * from one to the next until a text reads as a time. IsEndedListing gates ReadTodayResult, which
 * then weighs the bids and reserve held in the item, so those must be filled in before the call.
 * Keys and class names are in lower case because the searches run on the page's lowered copy.
 */
#include "parse/DetailsTodayEnd.h"

#include <string>

#include "parse/DetailsTodayData.h"
#include "parse/DetailsTodayMarkup.h"
#include "parse/EndTimeText.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// A page holds a handful of each end key at most (some as objects of another shape), so a
// few tries suffice.
constexpr int EndKeyTries = 8;
constexpr std::wstring_view EndKeys[] = {L"enddate", L"endtime"};
constexpr std::wstring_view UnavailableAfter = L"unavailable_after:";
constexpr std::wstring_view RobotsDatePattern = L"dd-mmm-yyyy HH:MM:SS Z";
// "24 Sep, 2026 07:15:06 BST"; "24 Sept. 2026" reads the same, and a text without the
// comma takes the second form.
constexpr std::wstring_view TimerDatePatterns[] = {L"dd mmm, yyyy HH:MM:SS Z",
                                                   L"dd mmm yyyy HH:MM:SS Z"};
constexpr std::wstring_view TimerModule = L"x-timer-module";
constexpr std::wstring_view TimerText = L"ux-timer__text";
constexpr std::wstring_view PhotoBadge = L"x-photos-cvip";
constexpr std::wstring_view BuyBoxButtons = L"x-buybox-cta";
constexpr std::wstring_view BidPrice = L"x-bid-price";
constexpr std::wstring_view SoldPrice = L"x-item-condensed-card__sold-price";

// The key's value as a plain string ("endDate":"…") or as {"value":"…", …}.
std::optional<std::int64_t> ReadIsoUnderKey(const LoweredPage& page, std::wstring_view key) {
    const std::wstring marker = L"\"" + std::wstring(key) + L"\":";
    std::size_t at = page.Find(marker);
    for (int tries = 0; tries < EndKeyTries && at != NotFound; ++tries) {
        const std::size_t value = at + marker.size();
        const bool object = value < page.Text().size() && page.Text()[value] == L'{';
        // The one-character windows pin the read to this occurrence: in an object, "value" must be
        // the very first member, so {"value":"…"} reads but {"raw":1,"value":"…"} does not, and no
        // date is borrowed from a later key.
        const auto text = object ? JsonStringAfter(page, L"value", value + 1, value + 2)
                                 : JsonStringAfter(page, key, at, at + 1);
        if (const auto utc = text ? ReadIsoUtc(*text) : std::nullopt) {
            return utc;
        }
        at = page.Find(marker, value);
    }
    return std::nullopt;
}

std::optional<std::int64_t> ReadRobotsEnd(const LoweredPage& page, std::wstring_view domain) {
    const std::size_t at = page.Find(UnavailableAfter);
    if (at == NotFound) {
        return std::nullopt;
    }
    const std::size_t start = at + UnavailableAfter.size();
    // The text runs to the quote that closes the attribute or to the tag's end; a page cut off
    // before either gives no end rather than part of a date.
    const std::size_t end = page.Text().find_first_of(L"\"'>", start);
    if (end == NotFound) {
        return std::nullopt;
    }
    return EndTimeInstant(TrimView(page.Text().substr(start, end - start)), RobotsDatePattern,
                          domain);
}

std::optional<std::int64_t> ReadEndedTimer(const LoweredPage& page, std::wstring_view domain) {
    const std::wstring text = InnerText(page, TimerModule, TimerText);
    if (text.empty()) {
        return std::nullopt;
    }
    for (const std::wstring_view pattern : TimerDatePatterns) {
        if (const auto utc = EndTimeInstant(text, pattern, domain)) {
            return utc;
        }
    }
    return std::nullopt;
}

// A buy box whose list of buttons is empty: nothing left to bid on or buy.
bool HasEmptyBuyBox(const LoweredPage& page) {
    const auto box = FindElementByClass(page, BuyBoxButtons);
    if (!box) {
        return false;
    }
    // Each search may run past the box, so a hit counts only when it lies before the box's end.
    // The space in "<a " keeps out other tags whose names begin with a.
    for (const std::wstring_view control : {L"<li", L"<a ", L"<button"}) {
        const std::size_t at = page.Find(control, box->begin);
        if (at != NotFound && at < box->end) {
            return false;
        }
    }
    return true;
}

bool DataSays(const LoweredPage& page, std::wstring_view key, std::wstring_view value) {
    return JsonScalarAfter(page, key) == value;
}

// Items sold, from the listing data's counts or the ended card's sold price.
bool HasSales(const LoweredPage& page) {
    const std::wstring sold = JsonScalarAfter(page, L"quantitysold");
    // Digits are checked first, so a missing count or a value such as null never reaches
    // ReadWholeNumber; "3" counts as sales, "0" does not.
    const bool counted = !sold.empty() && sold.find_first_not_of(L"0123456789") == NotFound &&
                         ReadWholeNumber(sold) > 0;
    return counted || DataSays(page, L"soldout", L"true") ||
           DataSays(page, L"singleskuoutofstock", L"true") ||
           FindElementByClass(page, SoldPrice).has_value();
}

}  // namespace

std::optional<std::int64_t> ReadTodayEndUtc(const LoweredPage& page, std::wstring_view domain) {
    for (const std::wstring_view key : EndKeys) {
        if (const auto utc = ReadIsoUnderKey(page, key)) {
            return utc;
        }
    }
    if (const auto utc = ReadRobotsEnd(page, domain)) {
        return utc;
    }
    return ReadEndedTimer(page, domain);
}

bool IsEndedListing(const LoweredPage& page) {
    const std::wstring status = JsonScalarAfter(page, L"listingstatus");
    // A status settles it alone: with "ACTIVE" the listing runs, even if the markup would say it
    // ended.
    if (!status.empty()) {
        return LowerAscii(status) != L"active";
    }
    return FindElementByClass(page, PhotoBadge).has_value() || HasEmptyBuyBox(page) ||
           ReadEndedTimer(page, L"").has_value();
}

// Not the opposite of IsEndedListing: a page without a status can get false from both.
bool SaysListingActive(const LoweredPage& page) {
    return LowerAscii(JsonScalarAfter(page, L"listingstatus")) == L"active";
}

AuctionResult ReadTodayResult(const LoweredPage& page, const AuctionItem& item) {
    if (!IsEndedListing(page)) {
        return AuctionResult::Unknown;
    }
    // A negative count means no bids were read; the bid price can then still show that this was an
    // auction.
    const bool auction = item.NumberOfBids >= 0 || FindElementByClass(page, BidPrice).has_value();
    if (!auction) {
        return HasSales(page) ? AuctionResult::Bought : AuctionResult::Unknown;
    }
    // Tested before the bid count: 5 bids with ReserveMet at 0 give NotSold, not Sold.
    if (item.NumberOfBids == 0 || item.ReserveMet == 0) {
        return AuctionResult::NotSold;
    }
    if (item.NumberOfBids > 0) {
        return AuctionResult::Sold;
    }
    return HasSales(page) ? AuctionResult::Sold : AuctionResult::Unknown;
}

}  // namespace gavelon
