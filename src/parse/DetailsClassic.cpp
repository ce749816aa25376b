/*
 * Fills an item's auction facts from a classic eBay item page by searching for fixed pieces of
 * markup and cutting out the text behind them. ParseDetailsClassic turns an "invalid item" page
 * down before it writes anything, then reads one fact after another. The item number has to be set
 * beforehand, because the bid count is looked up by a link that contains it.
 */
#include <string>

#include "parse/DetailReading.h"
#include "parse/Details.h"
#include "parse/ExtractBetween.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr std::wstring_view InvalidItem = L"invalid item";
constexpr std::wstring_view CurrentBid = L"detailscurrentbidvalue\" class=\"sectiontitle\"><b>";
constexpr std::wstring_view ReserveMet = L"reserve met";
constexpr std::wstring_view ReserveNotMet = L"reserve not met";
constexpr std::wstring_view BuyItNow =
    L"price:</span></td><td nowrap=\"yes\"><span class=\"sectiontitle\"><b>";
constexpr std::wstring_view Purchases = L">purchases</a></span>";
constexpr std::wstring_view BidsLinkStart = L"/ws/ebayisapi.dll?viewbids&amp;item=";
constexpr std::wstring_view BidsLoginLinkStart = L"/ws/ebayisapi.dll?viewbidslogin&amp;item=";
constexpr std::wstring_view BidsLinkEnd = L"\">";
constexpr std::wstring_view FeedbackScore = L"feedBackScoreDiv0\">";
constexpr std::wstring_view FeedbackPercentage = L"feedbackPercentage3\">";
constexpr std::wstring_view PayPalRequired = L"paypal account required";
constexpr std::wstring_view Quantity = L"quantity:</span></td><td colspan=\"2\">";
constexpr std::wstring_view ShippingTable = L"<div id=\"ship_1\">";
constexpr std::wstring_view ShippingCost = L"ce</th></tr><tr><td class=\"vishipsectdleftborder\">";
constexpr std::wstring_view Seller = L"viewfeedback&amp;userid=";
// The "High bidder:" or "Winning bidder:" row, which links to the bidder's own feedback.
constexpr std::wstring_view HighBidder = L"id=\"detailshighbidder\"";
constexpr std::wstring_view RowEnd = L"</tr>";

// The count is the link's own text, and only when it counts bids: the same history link says
// "1 Offer" on a fixed-price page with Best Offer.
int ReadBids(const LoweredPage& page, std::wstring_view itemNumber) {
    std::wstring text;
    for (const std::wstring_view linkStart : {BidsLinkStart, BidsLoginLinkStart}) {
        // The closing quotation mark belongs to the marker, so item 123 does not match a link to
        // item 1234.
        const std::wstring marker =
            std::wstring(linkStart) + std::wstring(itemNumber) + std::wstring(BidsLinkEnd);
        // "7 bids" gives 7. A link that speaks of offers is passed over, and the login link gets
        // its turn.
        if (ExtractBetween(page, marker, L"</a>", text) > 0 &&
            FindMarkerIgnoringCase(text, L"bid") != NotFound) {
            return ReadWholeNumber(text);
        }
    }
    return 0;
}

double ReadShipping(const LoweredPage& page) {
    if (!page.Contains(ShippingTable)) {
        return -1;
    }
    std::wstring text;
    if (ExtractBetween(page, ShippingCost, L"</td>", text) == 0) {
        return -1;
    }
    // With markup in the cell, digits may belong to tags or links and not to a price, so no amount
    // is read and just the wording can make it free.
    if (text.find_first_of(L"<>?&=") == std::wstring::npos) {
        return ReadShippingCost(text);
    }
    return SaysFree(text) ? 0 : -1;
}

// The seller's feedback link is the first one outside the high bidder's row.
std::wstring ReadSellerOutsideBidderRow(const LoweredPage& page) {
    std::size_t at = page.Find(Seller);
    const std::size_t rowStart = page.Find(HighBidder);
    if (at != NotFound && rowStart != NotFound && at > rowStart) {
        const std::size_t rowEnd = page.Find(RowEnd, rowStart);
        if (rowEnd == NotFound) {
            // Without the row's end there is no telling whose link this is, so no seller is named.
            return {};
        }
        // A link already past the row is kept as it is; one within the row is the bidder's, and
        // the search goes on after the row.
        if (at < rowEnd) {
            at = page.Find(Seller, rowEnd);
        }
    }
    return at == NotFound ? std::wstring() : ReadUserIdAt(page, at + Seller.size());
}

// The bid cell's id without the class that follows it on auctions.
constexpr std::wstring_view BidCell = L"id=\"detailscurrentbidvalue\"";

}  // namespace

bool HoldsClassicItemMarkers(const LoweredPage& page) {
    return page.Contains(BidCell) || page.Contains(Seller);
}

bool ParseDetailsClassic(const LoweredPage& page, AuctionItem& item) {
    if (page.Contains(InvalidItem)) {
        return false;
    }
    std::wstring text;

    if (ExtractBetween(page, CurrentBid, L"</b>", text) > 0) {
        // ReadPrice also sets the currency; a Buy It Now price further down sets the same field
        // again.
        item.CurrentBid = ReadPrice(text, &item.CurrencyUnit);
    } else {
        item.CurrentBid = -1;
    }

    // Neither phrase contains the other, so "reserve not met" cannot read as met; -1 means that
    // neither is there.
    item.ReserveMet = page.Contains(ReserveMet) ? 1 : page.Contains(ReserveNotMet) ? 0 : -1;

    if (ExtractBetween(page, BuyItNow, L"</b>", text) > 0) {
        item.BuyItNowPrice = ReadPrice(text, &item.CurrencyUnit);
    } else {
        item.BuyItNowPrice = -1;
    }

    // A page with a purchases link has no bid count and gets -1, while one with no matching bid
    // link gets 0.
    item.NumberOfBids = page.Contains(Purchases) ? -1 : ReadBids(page, item.eBayItemNumber);

    item.SellerReputation =
        ReadReputation(page, FeedbackScore, L"</span>", FeedbackPercentage, L"</span>");

    item.PayPalRequired = page.Contains(PayPalRequired) ? 1 : 0;

    ExtractBetween(page, Quantity, L"availab", text);
    const int quantity = ReadWholeNumber(TrimPageSpaceView(text));
    item.Quantity = quantity > 0 ? quantity : 1;

    item.Shipping = ReadShipping(page);

    item.Seller = ReadSellerOutsideBidderRow(page);
    return true;
}

}  // namespace gavelon
