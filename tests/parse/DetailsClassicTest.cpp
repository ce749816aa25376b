/*
 * Checks what ParseDetailsClassic reads from an item page of the classic layout. Most tests build
 * a tiny page from marker strings that stop just before a value, add the value, and compare the
 * whole AuctionItem with the result for an empty page plus the few fields the case changes.
 * Comparing whole items also catches a marker that disturbs a field it has nothing to do with. Two
 * further tests cover a page that must be rejected and a full page read from a file. The item
 * number has to be set before parsing, since the bid links are matched against it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PageFiles.h"
#include "parse/Details.h"

namespace gavelon {
namespace {

constexpr const wchar_t* ItemNumber = L"110123456789";

AuctionItem FreshItem() {
    AuctionItem item;
    item.eBayItemNumber = ItemNumber;
    // Stands for a currency known from before, and shows that parsing leaves it alone unless a
    // price brings a new one.
    item.CurrencyUnit = L"kept";
    return item;
}

// What a page without any marker gives.
AuctionItem NothingFound() {
    // Starts from FreshItem because the item number and the currency stay as they were; the fields
    // below are written even when the page shows nothing.
    AuctionItem item = FreshItem();
    // Here and for the reserve, the Buy It Now price and the shipping, -1 means not shown, which
    // keeps it apart from a real 0 such as free shipping or a reserve not met.
    item.CurrentBid = -1;
    item.ReserveMet = -1;
    item.BuyItNowPrice = -1;
    // A page without a bids link counts as no bids; -1 is used when the text after the link speaks
    // of purchases.
    item.NumberOfBids = 0;
    item.SellerReputation = L"N/A";
    item.PayPalRequired = 0;
    // One is the fallback, also for a quantity of 0 or one without digits.
    item.Quantity = 1;
    item.Shipping = -1;
    item.Seller = L"";
    return item;
}

// Ends right where the amount starts. The case adds the amount and the closing tag, so it can also
// leave the tag out.
const std::wstring Bid = L"<span id=\"detailsCurrentBidValue\" class=\"sectionTitle\"><b>";
const std::wstring BuyItNow =
    L"Buy It Now Price:</span></td><td nowrap=\"yes\"><span class=\"sectionTitle\"><b>";
// Ends before the item number, so that a case can add this item's number or another's. A link with
// the number 999 must not be counted.
const std::wstring Bids = L"<a href=\"http://offer.ebay.com/ws/eBayISAPI.dll?ViewBids&amp;item=";
// The other form of the bids link. It is read as well, and is still looked at when an earlier link
// of the first form turns out to count offers.
const std::wstring BidsLogin =
    L"<a href=\"http://offer.ebay.com/ws/eBayISAPI.dll?ViewBidsLogin&amp;item=";
// The number may follow a no-break space, which is skipped like an ordinary one.
const std::wstring Quantity = L"Quantity:</span></td><td colspan=\"2\">";
// Opens the shipping table and its second row. It is kept apart from the cost cell because a cost
// cell outside this table must be ignored.
const std::wstring ShippingTable = L"<div id=\"ship_1\"><table><tr><th>Price</th></tr><tr>";
// The cell's content decides the cost: GBP 2.50 gives 2.5, the word free in any case gives 0, and
// other text leaves -1. A pound sign written as a character reference gives no amount, so
// &#163;2.50 stays at -1 while &#163;0.00 Free is 0.
const std::wstring ShippingCost = L"<td class=\"viShipSectdLeftBorder\">";
// Has the same kind of feedback link as the seller's, with the user id in the same place. The
// parser has to tell them apart whichever comes first on the page.
const std::wstring BidderRow =
    L"<tr><td>Winning bidder:</td><td><span id=\"DetailsHighBidder\"><a "
    L"href=\"x?ViewFeedback&amp;userid=winner&amp;ftab=FeedbackAsBuyer\">15</a></span></td></tr>";
const std::wstring SellerLink =
    L"<a href=\"x?ViewFeedback&amp;userid=seller&amp;ftab=FeedbackAsSeller\">53</a>";

struct ClassicCase {
    const char* name;
    std::wstring page;
    // Applied to the item of an empty page, so a case states only what its markers change; an
    // empty function says that they must change nothing.
    std::function<void(AuctionItem&)> expect;
};

// Shows the case's name in failure messages instead of the bytes of the structure.
void PrintTo(const ClassicCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseDetailsClassicTest : public testing::TestWithParam<ClassicCase> {};

TEST_P(ParseDetailsClassicTest, ReadsEachFactOnItsOwn) {
    // A reference to the parameter, which GoogleTest keeps for the length of the test.
    const ClassicCase& c = GetParam();
    AuctionItem item = FreshItem();
    // True even for a page without any marker: a page counts as read unless it says that the item
    // is invalid.
    EXPECT_TRUE(ParseDetailsClassic(LoweredPage(c.page), item));
    AuctionItem expected = NothingFound();
    c.expect(expected);
    // Covers the fields the case does not mention as well, so a marker that leaks into another
    // field is noticed.
    EXPECT_EQ(item, expected);
}

// Bid counts come from a link with this item's number whose text speaks of bids. In
// OfferLinkThenLoginBidsLink the first link says 1 Offer and is passed over, and the second gives
// 2. The seller's reputation needs both score and percentage, so a score alone leaves N/A. Seller
// ids are percent-decoded as UTF-8: the two bytes %c3%a9 become one letter, while %zz and a lone
// %4 stay as written. An id that runs to the end of the page without a closing character is not
// taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDetailsClassicTest,
    testing::Values(
        ClassicCase{"NoMarkers", L"<html><body>Brass lamp</body></html>", [](AuctionItem&) {}},
        ClassicCase{"CurrentBid", Bid + L"US $1,234.56</b>",
                    [](AuctionItem& i) {
                        // The currency is the text before the first digit without the space at its
                        // end: US $1,234.56 gives US $, and GBP 7.00 gives GBP. The comma in the
                        // amount is dropped as a thousands separator.
                        i.CurrencyUnit = L"US $";
                        i.CurrentBid = 1234.56;
                    }},
        ClassicCase{"BuyItNowCurrencyWins", Bid + L"US $5.00</b>" + BuyItNow + L"GBP 7.00</b>",
                    [](AuctionItem& i) {
                        // Both prices name a currency, but the item holds only one, and the Buy It
                        // Now price has the last word. The bid keeps its amount of 5, although
                        // that was given in US $.
                        i.CurrencyUnit = L"GBP";
                        i.CurrentBid = 5;
                        i.BuyItNowPrice = 7;
                    }},
        // An empty Buy It Now cut sets neither the price nor the currency.
        ClassicCase{"BuyItNowWithoutClose", BuyItNow + L"GBP 7.00", [](AuctionItem&) {}},
        ClassicCase{"BuyItNowEmptyKeepsBidCurrency", Bid + L"US $5.00</b>" + BuyItNow + L"</b>",
                    [](AuctionItem& i) {
                        // The empty price must not wipe the currency the bid has already set.
                        i.CurrencyUnit = L"US $";
                        i.CurrentBid = 5;
                    }},
        ClassicCase{"ReserveNotMet", L"Reserve not met", [](AuctionItem& i) { i.ReserveMet = 0; }},
        ClassicCase{"BothReserveTexts", L"Reserve not met ... RESERVE MET",
                    [](AuctionItem& i) { i.ReserveMet = 1; }},
        ClassicCase{"TwelveBids", Bids + ItemNumber + L"\">12 bids</a>",
                    [](AuctionItem& i) { i.NumberOfBids = 12; }},
        ClassicCase{"OneBid", Bids + ItemNumber + L"\">1 bid</a>",
                    [](AuctionItem& i) { i.NumberOfBids = 1; }},
        ClassicCase{"LoginBidsLink", BidsLogin + ItemNumber + L"\">3 bids</a>",
                    [](AuctionItem& i) { i.NumberOfBids = 3; }},
        ClassicCase{"OtherItemsBids", Bids + L"999\">12 bids</a>", [](AuctionItem&) {}},
        // The history link of a fixed-price page with Best Offer counts offers, not bids.
        ClassicCase{"OfferIsNoBid",
                    L"<span id=\"DetailsBidHistoryBestOffer\">" + BidsLogin + ItemNumber +
                        L"\">1 Offer</a></span><p>Place bid</p>",
                    [](AuctionItem&) {}},
        ClassicCase{
            "OfferLinkThenLoginBidsLink",
            Bids + ItemNumber + L"\">1 Offer</a>" + BidsLogin + ItemNumber + L"\">2 bids</a>",
            [](AuctionItem& i) { i.NumberOfBids = 2; }},
        ClassicCase{"Purchases", Bids + ItemNumber + L"\">12 bids</a><span><a>Purchases</a></span>",
                    [](AuctionItem& i) { i.NumberOfBids = -1; }},
        ClassicCase{"Reputation",
                    L"<span id=\"feedBackScoreDiv0\">1523</span><span "
                    L"id=\"feedbackPercentage3\">99.8</span>",
                    [](AuctionItem& i) { i.SellerReputation = L"1523 | 99.8%"; }},
        ClassicCase{"ScoreWithoutPercentage", L"<span id=\"feedBackScoreDiv0\">1523</span>",
                    [](AuctionItem&) {}},
        ClassicCase{"PayPal", L"PayPal Account Required",
                    [](AuctionItem& i) { i.PayPalRequired = 1; }},
        ClassicCase{"Quantity", Quantity + L"3 available", [](AuctionItem& i) { i.Quantity = 3; }},
        ClassicCase{"QuantityZero", Quantity + L"0 available", [](AuctionItem&) {}},
        ClassicCase{"QuantityWithoutDigits", Quantity + L"several available", [](AuctionItem&) {}},
        ClassicCase{"QuantityAfterNoBreakSpace", Quantity + L"\u00a03 available",
                    [](AuctionItem& i) { i.Quantity = 3; }},
        ClassicCase{"ShippingAmount", ShippingTable + ShippingCost + L"GBP 2.50</td>",
                    [](AuctionItem& i) { i.Shipping = 2.5; }},
        ClassicCase{"ShippingFree", ShippingTable + ShippingCost + L"Free</td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        ClassicCase{"ShippingFreeCapitals", ShippingTable + ShippingCost + L"FREE</td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        // Without an amount and without saying free, the cost is not shown.
        ClassicCase{"ShippingSeeDescription",
                    ShippingTable + ShippingCost + L"See description</td>", [](AuctionItem&) {}},
        ClassicCase{"ShippingNotSpecified", ShippingTable + ShippingCost + L"Not specified</td>",
                    [](AuctionItem&) {}},
        ClassicCase{"ShippingTagAndFree", ShippingTable + ShippingCost + L"<b>Free</b></td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        ClassicCase{"ShippingTagAndFreeCapitals",
                    ShippingTable + ShippingCost + L"<b>FREE</b></td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        ClassicCase{"ShippingTagWithoutFree",
                    ShippingTable + ShippingCost + L"<b>See description</b></td>",
                    [](AuctionItem&) {}},
        ClassicCase{"ShippingPoundReference", ShippingTable + ShippingCost + L"&#163;2.50</td>",
                    [](AuctionItem&) {}},
        ClassicCase{"ShippingPoundReferenceAndFree",
                    ShippingTable + ShippingCost + L"&#163;0.00 Free</td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        ClassicCase{"ShippingCostWithoutTable",
                    L"<table><tr><th>Price</th></tr><tr>" + ShippingCost + L"GBP 2.50</td>",
                    [](AuctionItem&) {}},
        ClassicCase{"ShippingTableAtPageStart",
                    ShippingTable + ShippingCost + L"GBP 2.50</td>" + L"<p>rest of page</p>",
                    [](AuctionItem& i) { i.Shipping = 2.5; }},
        ClassicCase{"Seller", L"ViewFeedback&amp;userid=Brass%40Lamps%40Co&amp;ftab=x",
                    [](AuctionItem& i) { i.Seller = L"Brass@Lamps@Co"; }},
        // Every escape is decoded; a "%" without two hexadecimal digits stays.
        ClassicCase{"SellerEscapes", L"ViewFeedback&amp;userid=ciao*bella%21%2a%c3%a9%zz%4&amp;",
                    [](AuctionItem& i) { i.Seller = L"ciao*bella!*\u00e9%zz%4"; }},
        // The id ends at the first character that cannot be part of one.
        ClassicCase{"SellerClosedByQuote",
                    L"<a href=\"x?ViewFeedback&amp;userid=brass\">b</a>&amp;",
                    [](AuctionItem& i) { i.Seller = L"brass"; }},
        ClassicCase{"SellerClosedBySpace", L"ViewFeedback&amp;userid=brass lamps&amp;",
                    [](AuctionItem& i) { i.Seller = L"brass"; }},
        ClassicCase{"SellerEmpty", L"ViewFeedback&amp;userid=&amp;ftab=x", [](AuctionItem&) {}},
        ClassicCase{"SellerNotClosed", L"ViewFeedback&amp;userid=brass", [](AuctionItem&) {}},
        // The high bidder's row links to the bidder's own feedback: never the seller.
        ClassicCase{"SellerAfterBidderRow", BidderRow + SellerLink,
                    [](AuctionItem& i) { i.Seller = L"seller"; }},
        ClassicCase{"SellerBeforeBidderRow", SellerLink + BidderRow,
                    [](AuctionItem& i) { i.Seller = L"seller"; }},
        ClassicCase{"OnlyTheBidderRow", BidderRow, [](AuctionItem&) {}}));

TEST(ParseDetailsClassic, InvalidItemPageIsRejectedUntouched) {
    // Carries a bid and a reserve text too, so that the test would notice facts read before the
    // page is rejected. The mixed capitals show that the marker is matched without regard to case.
    const std::wstring page = L"<h1>INVALID Item</h1>" + Bid + L"US $5.00</b>Reserve met";
    AuctionItem item = FreshItem();
    EXPECT_FALSE(ParseDetailsClassic(LoweredPage(page), item));
    // Equal to a fresh item, not to NothingFound: a rejected page does not even write the fallback
    // values.
    EXPECT_EQ(item, FreshItem());
}

TEST(ParseDetailsClassic, ReadsTheHandMadeClassicPage) {
    const std::wstring page = testing_support::ReadFixturePage("classic-item-110123456789.html");
    AuctionItem item = FreshItem();
    // ASSERT stops here on a rejected page, as comparing the fields would then only add noise.
    ASSERT_TRUE(ParseDetailsClassic(LoweredPage(page), item));
    // Starts from FreshItem because every field that NothingFound fills gets a value of its own
    // below, and the currency too.
    AuctionItem expected = FreshItem();
    expected.CurrentBid = 1234.56;
    expected.CurrencyUnit = L"US $";
    expected.ReserveMet = 0;
    expected.BuyItNowPrice = 2000;
    expected.NumberOfBids = 12;
    expected.SellerReputation = L"1523 | 99.8%";
    expected.PayPalRequired = 1;
    expected.Quantity = 3;
    expected.Shipping = 8.5;
    expected.Seller = L"Brass@Lamps";
    EXPECT_EQ(item, expected);
}

}  // namespace
}  // namespace gavelon
