/*
 * Fills an item's auction facts from a page of the layout with "vi-is-" classes and "v4-" ids. A
 * notice that the item is gone ends the reading before the item is touched. Some markers stop
 * short of the end of the tag that opens the value, so the text cut out still starts with markup,
 * and Tail drops that before a number is read.
 */
#include <string>

#include "parse/DetailReading.h"
#include "parse/Details.h"
#include "parse/ExtractBetween.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr std::wstring_view RemovedItem = L"has been removed or is no longer available";
constexpr std::wstring_view CurrentBid = L"bid:</td><td colspan=\"3\" class=\"vi-is-solid\">";
// The angle brackets tie the words to the whole text between two tags, so the same words within a
// sentence do not count.
constexpr std::wstring_view ReserveMet = L">reserve met<";
constexpr std::wstring_view ReserveNotMet = L">reserve not met<";
constexpr std::wstring_view BuyItNow = L"buy it now:</td><td class=\"vi-is-solid vi-is-tbll\">";
constexpr std::wstring_view Purchased = L">purchased</span>";
// The marker ends inside the id, so the text cut out runs like 12">5, of which Tail leaves the 5.
constexpr std::wstring_view Bids =
    L"<span class=\"vi-is-misc\"><span class=\"vi-is-teq\"><span id=\"v4-";
constexpr std::wstring_view FeedbackScore = L"sspagename=vip:feedback\">";
constexpr std::wstring_view FeedbackPercentage = L"positive feedback:&#160;<b>";
constexpr std::wstring_view PayPalRequired = L"paypal account required";
constexpr std::wstring_view Quantity = L"quantity:</td>";
constexpr std::wstring_view ShippingCost =
    L"<span id=\"fshippingcost\" class=\"vi-is-sh-srvccost vi-is-hideelem vi-is-showelem\">";
constexpr std::wstring_view FreeShipping = L"class=\"vi-is-clr\"><span class=\"vi-is-tese\">free";
constexpr std::wstring_view Seller = L"seller=";

// Values follow the tag that opens them: only the part after the last ">" counts.
std::wstring_view Tail(std::wstring_view text) {
    const std::size_t tagEnd = text.rfind(L'>');
    return tagEnd == std::wstring_view::npos ? text : text.substr(tagEnd + 1);
}

int ReadBids(const LoweredPage& page) {
    if (page.Contains(Purchased)) {
        return -1;
    }
    std::wstring text;
    // A missing marker gives -1 here, where the classic reader gives 0.
    return ExtractBetween(page, Bids, L"</span>", text) > 0 ? ReadWholeNumber(Tail(text)) : -1;
}

int ReadQuantity(const LoweredPage& page) {
    std::wstring text;
    if (ExtractBetween(page, Quantity, L"available", text) == 0) {
        return 1;
    }
    // Tail must run first, since a tag before the count may hold digits of its own, such as a
    // column span.
    const int quantity = ReadWholeNumber(TrimPageSpaceView(Tail(text)));
    return quantity > 0 ? quantity : 1;
}

double ReadShipping(const LoweredPage& page) {
    std::wstring text;
    // When the cost element is there its reading stands, even at -1; the free shipping mark is
    // looked for just without it.
    if (ExtractBetween(page, ShippingCost, L"</span>", text) > 0) {
        return ReadShippingCost(text);
    }
    return page.Contains(FreeShipping) ? 0 : -1;
}

constexpr std::wstring_view LayoutIds = L"id=\"v4-";

}  // namespace

bool HoldsCurrentItemMarkers(const LoweredPage& page) {
    return page.Contains(LayoutIds);
}

bool ParseDetailsCurrent(const LoweredPage& page, AuctionItem& item) {
    if (page.Contains(RemovedItem)) {
        return false;
    }
    std::wstring text;

    item.CurrentBid = -1;
    if (ExtractBetween(page, CurrentBid, L"</span>", text) > 0) {
        item.CurrentBid = ReadPrice(Tail(text), &item.CurrencyUnit);
    }

    item.ReserveMet = page.Contains(ReserveMet) ? 1 : page.Contains(ReserveNotMet) ? 0 : -1;

    item.BuyItNowPrice = -1;
    if (ExtractBetween(page, BuyItNow, L"</span>", text) > 0) {
        // This sets the same currency field as the bid, so the later of the two prices decides it.
        item.BuyItNowPrice = ReadPrice(Tail(text), &item.CurrencyUnit);
    }

    item.NumberOfBids = ReadBids(page);

    // The end marker includes the percent sign, so the percentage text is cut off before it.
    item.SellerReputation =
        ReadReputation(page, FeedbackScore, L"</a>", FeedbackPercentage, L"%</b>");

    item.PayPalRequired = page.Contains(PayPalRequired) ? 1 : 0;

    item.Quantity = ReadQuantity(page);

    item.Shipping = ReadShipping(page);

    item.Seller = ReadSeller(page, Seller);
    return true;
}

}  // namespace gavelon
