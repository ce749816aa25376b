#include <gtest/gtest.h>

#include <functional>

#include "PageFiles.h"
#include "parse/Details.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr const wchar_t* ItemNumber = L"110123456789";

AuctionItem FreshItem() {
    AuctionItem item;
    item.eBayItemNumber = ItemNumber;
    item.CurrencyUnit = L"kept";
    return item;
}

// What a page without any marker gives.
AuctionItem NothingFound() {
    AuctionItem item = FreshItem();
    item.CurrentBid = -1;
    item.ReserveMet = -1;
    item.BuyItNowPrice = -1;
    item.NumberOfBids = 0;
    item.SellerReputation = L"N/A";
    item.PayPalRequired = 0;
    item.Quantity = 1;
    item.Shipping = -1;
    item.Seller = L"";
    return item;
}

const std::wstring Bid = L"<span id=\"detailsCurrentBidValue\" class=\"sectionTitle\"><b>";
const std::wstring BuyItNow =
    L"Buy It Now Price:</span></td><td nowrap=\"yes\"><span class=\"sectionTitle\"><b>";
const std::wstring Bids = L"<a href=\"http://offer.ebay.com/ws/eBayISAPI.dll?ViewBids&amp;item=";
const std::wstring BidsLogin =
    L"<a href=\"http://offer.ebay.com/ws/eBayISAPI.dll?ViewBidsLogin&amp;item=";
const std::wstring Quantity = L"Quantity:</span></td><td colspan=\"2\">";
const std::wstring ShippingTable = L"<div id=\"ship_1\"><table><tr><th>Price</th></tr><tr>";
const std::wstring ShippingCost = L"<td class=\"viShipSectdLeftBorder\">";

struct ClassicCase {
    const char* name;
    std::wstring page;
    std::function<void(AuctionItem&)> expect;
};

void PrintTo(const ClassicCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseDetailsClassicTest : public testing::TestWithParam<ClassicCase> {};

TEST_P(ParseDetailsClassicTest, ReadsEachFactOnItsOwn) {
    const ClassicCase& c = GetParam();
    AuctionItem item = FreshItem();
    EXPECT_TRUE(ParseDetailsClassic(c.page, LowerAscii(c.page), item));
    AuctionItem expected = NothingFound();
    c.expect(expected);
    EXPECT_EQ(item, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDetailsClassicTest,
    testing::Values(
        ClassicCase{"NoMarkers", L"<html><body>Brass lamp</body></html>", [](AuctionItem&) {}},
        ClassicCase{"CurrentBid", Bid + L"US $1,234.56</b>",
                    [](AuctionItem& i) {
                        i.CurrencyUnit = L"US $";
                        i.CurrentBid = 1234.56;
                    }},
        ClassicCase{"BuyItNowCurrencyWins", Bid + L"US $5.00</b>" + BuyItNow + L"GBP 7.00</b>",
                    [](AuctionItem& i) {
                        i.CurrencyUnit = L"GBP";
                        i.CurrentBid = 5;
                        i.BuyItNowPrice = 7;
                    }},
        ClassicCase{"BuyItNowWithoutClose", BuyItNow + L"GBP 7.00",
                    [](AuctionItem& i) {
                        i.CurrencyUnit = L"";
                        i.BuyItNowPrice = 0;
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
        ClassicCase{"ShippingAmount", ShippingTable + ShippingCost + L"GBP 2.50</td>",
                    [](AuctionItem& i) { i.Shipping = 2.5; }},
        ClassicCase{"ShippingFree", ShippingTable + ShippingCost + L"Free</td>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        ClassicCase{"ShippingTagAndFree", ShippingTable + ShippingCost + L"<b>Free</b></td>",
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
                    [](AuctionItem& i) { i.Seller = L"Brass@Lamps@Co"; }}));

TEST(ParseDetailsClassic, InvalidItemPageIsRejectedUntouched) {
    const std::wstring page = L"<h1>INVALID Item</h1>" + Bid + L"US $5.00</b>Reserve met";
    AuctionItem item = FreshItem();
    EXPECT_FALSE(ParseDetailsClassic(page, LowerAscii(page), item));
    EXPECT_EQ(item, FreshItem());
}

TEST(ParseDetailsClassic, ReadsTheHandMadeClassicPage) {
    const std::wstring page = testing_support::ReadFixturePage("classic-item-110123456789.html");
    AuctionItem item = FreshItem();
    ASSERT_TRUE(ParseDetailsClassic(page, LowerAscii(page), item));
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
