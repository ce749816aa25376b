/*
 * Runs ParseDetailsCurrent over short page snippets and one fixture page, and compares the whole
 * resulting AuctionItem with an expected one. A table case starts its item from FreshItem and its
 * expectation from NothingFound, then lets the case's function change the expectation. A case
 * therefore states just its difference from an empty result, and a change to an unrelated field
 * fails it too. Two separate tests cover a page that must be rejected and a page that holds a
 * value for each fact.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PageFiles.h"
#include "parse/Details.h"

namespace gavelon {
namespace {

// The item as it stands before parsing. The number and the currency are filled in so that a test
// can tell a field the parser left alone from one it cleared.
AuctionItem FreshItem() {
    AuctionItem item;
    item.eBayItemNumber = L"110123456789";
    item.CurrencyUnit = L"kept";
    return item;
}

// What a page without any marker gives.
AuctionItem NothingFound() {
    // Starting from FreshItem keeps "kept" as the expected currency: a page without a price must
    // not blank the unit.
    AuctionItem item = FreshItem();
    item.CurrentBid = -1;
    // Three states: -1 when the page says nothing about a reserve, 0 for not met, 1 for met.
    item.ReserveMet = -1;
    item.BuyItNowPrice = -1;
    item.NumberOfBids = -1;
    item.SellerReputation = L"N/A";
    // Unlike the fields beside it, this one has no separate value for missing: no PayPal text
    // reads as 0.
    item.PayPalRequired = 0;
    // One is the fallback, and a page that says "0 available" gives it too.
    item.Quantity = 1;
    // Must differ from 0, which stands for free shipping.
    item.Shipping = -1;
    item.Seller = L"";
    return item;
}

// These markers stop exactly where the value begins, so a case appends the value and its closing
// text.
const std::wstring Bid = L"Current bid:</td><td colspan=\"3\" class=\"vi-is-solid\">";
const std::wstring BuyItNow = L"Buy It Now:</td><td class=\"vi-is-solid vi-is-tbll\">";
const std::wstring Bids =
    L"<span class=\"vi-is-misc\"><span class=\"vi-is-teq\"><span id=\"v4-31\">";
const std::wstring Quantity = L"<td>Quantity:</td><td class=\"vi-is-solid\"><span>";
const std::wstring ShippingCost =
    L"<span id=\"fshippingCost\" class=\"vi-is-sh-srvcCost vi-is-hideElem vi-is-showElem\">";

// The function receives an item already filled by NothingFound. An empty function therefore means
// that the snippet must yield no fact at all.
struct CurrentCase {
    const char* name;
    std::wstring page;
    std::function<void(AuctionItem&)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurrentCase. Failures then show the case name instead of raw bytes.
void PrintTo(const CurrentCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseDetailsCurrentTest : public testing::TestWithParam<CurrentCase> {};

TEST_P(ParseDetailsCurrentTest, ReadsEachFactOnItsOwn) {
    const CurrentCase& c = GetParam();
    AuctionItem item = FreshItem();
    // EXPECT lets the comparison below run even when the page is refused, so a failure shows the
    // fields as well.
    EXPECT_TRUE(ParseDetailsCurrent(LoweredPage(c.page), item));
    AuctionItem expected = NothingFound();
    c.expect(expected);
    EXPECT_EQ(item, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDetailsCurrentTest,
    testing::Values(
        CurrentCase{"NoMarkers", L"<div id=\"v4-1\">Brass lamp</div>", [](AuctionItem&) {}},
        CurrentCase{"CurrentBidAfterTag", Bid + L"<span class=\"vi-is-prc\">\u00a312.50</span>",
                    [](AuctionItem& i) {
                        // The unit is the text in front of the amount, here the bare pound sign.
                        // Written as &#163; it reads as GBP instead, as the next Buy It Now case
                        // shows.
                        i.CurrencyUnit = L"\u00a3";
                        i.CurrentBid = 12.5;
                    }},
        CurrentCase{"CurrentBidWithoutTag", Bid + L"EUR 1.234,56</span>",
                    [](AuctionItem& i) {
                        i.CurrencyUnit = L"EUR";
                        // The comma is the decimal mark here and the dot only groups: "1.234,56"
                        // is 1234.56.
                        i.CurrentBid = 1234.56;
                    }},
        CurrentCase{"BuyItNowCurrencyWins",
                    Bid + L"<span>US $5.00</span>" + BuyItNow + L"<span>&#163;7.00</span>",
                    [](AuctionItem& i) {
                        // Both prices share one CurrencyUnit. The bid brings US $ and Buy It Now
                        // brings pounds, and the unit of Buy It Now must stand while both amounts
                        // are kept.
                        i.CurrencyUnit = L"GBP";
                        i.CurrentBid = 5;
                        i.BuyItNowPrice = 7;
                    }},
        CurrentCase{"ReserveMet", L"<span>Reserve met</span>",
                    [](AuctionItem& i) { i.ReserveMet = 1; }},
        CurrentCase{"ReserveNotMet", L"<span>Reserve not met</span>",
                    [](AuctionItem& i) { i.ReserveMet = 0; }},
        CurrentCase{"ReserveWithoutTags", L"Reserve met", [](AuctionItem&) {}},
        CurrentCase{"Bids", Bids + L"5</span> bids", [](AuctionItem& i) { i.NumberOfBids = 5; }},
        CurrentCase{"Purchased", Bids + L"5</span><span>Purchased</span>", [](AuctionItem&) {}},
        CurrentCase{"Reputation",
                    L"<a href=\"x?ssPageName=VIP:feedback\">1523</a> Positive "
                    L"feedback:&#160;<b>99.8%</b>",
                    [](AuctionItem& i) { i.SellerReputation = L"1523 | 99.8%"; }},
        CurrentCase{"ScoreWithoutPercentage", L"<a href=\"x?ssPageName=VIP:feedback\">1523</a>",
                    [](AuctionItem&) {}},
        CurrentCase{"PayPal", L"PayPal account required",
                    [](AuctionItem& i) { i.PayPalRequired = 1; }},
        CurrentCase{"Quantity", Quantity + L"3 available", [](AuctionItem& i) { i.Quantity = 3; }},
        CurrentCase{"QuantityZero", Quantity + L"0 available", [](AuctionItem&) {}},
        CurrentCase{"QuantityAfterNoBreakSpace", Quantity + L"\u00a03 available",
                    [](AuctionItem& i) { i.Quantity = 3; }},
        CurrentCase{"ShippingCost", ShippingCost + L"&#163;4.99</span>",
                    [](AuctionItem& i) { i.Shipping = 4.99; }},
        CurrentCase{"ShippingCostSaysFree", ShippingCost + L"Free</span>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        // A text without an amount that does not say free is no cost, not free shipping.
        CurrentCase{"ShippingCostWithoutAmount", ShippingCost + L"Calculate</span>",
                    [](AuctionItem&) {}},
        CurrentCase{"FreeShippingUpperCase",
                    L"<td class=\"vi-is-clr\"><span class=\"vi-is-tese\">FREE</span>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        CurrentCase{"FreeShippingLowerCase",
                    L"<td class=\"vi-is-clr\"><span class=\"vi-is-tese\">free shipping</span>",
                    [](AuctionItem& i) { i.Shipping = 0; }},
        CurrentCase{"Seller", L"?ReportItem&amp;seller=Brass%40Lamps&amp;x=1",
                    [](AuctionItem& i) { i.Seller = L"Brass@Lamps"; }},
        // A link that ends the id with its closing quotation mark.
        CurrentCase{"SellerClosedByQuote", L"<a href=\"x?seller=larrys_records\">x</a>&amp;",
                    [](AuctionItem& i) { i.Seller = L"larrys_records"; }},
        CurrentCase{"SellerEscapes", L"<a href=\"x?seller=ciao*bella%21\">",
                    [](AuctionItem& i) { i.Seller = L"ciao*bella!"; }},
        CurrentCase{"SellerEmpty", L"<a href=\"x?seller=\">", [](AuctionItem&) {}}));

TEST(ParseDetailsCurrent, RemovedItemPageIsRejectedUntouched) {
    // The bid count marker with 5 is there on purpose: a parser that filled fields before noticing
    // the removal text would leave traces in the item. The odd capitals check that the text is
    // matched regardless of case.
    const std::wstring page =
        L"This listing Has Been Removed Or Is No Longer Available." + Bids + L"5</span>";
    AuctionItem item = FreshItem();
    EXPECT_FALSE(ParseDetailsCurrent(LoweredPage(page), item));
    EXPECT_EQ(item, FreshItem());
}

TEST(ParseDetailsCurrent, ReadsTheHandMadeCurrentPage) {
    const std::wstring page = testing_support::ReadFixturePage("current-item-110123456789.html");
    AuctionItem item = FreshItem();
    ASSERT_TRUE(ParseDetailsCurrent(LoweredPage(page), item));
    // FreshItem is enough as a base, because each field that NothingFound would set is assigned
    // below.
    AuctionItem expected = FreshItem();
    expected.CurrentBid = 12.5;
    expected.CurrencyUnit = L"GBP";
    expected.ReserveMet = 0;
    expected.BuyItNowPrice = 20;
    expected.NumberOfBids = 5;
    expected.SellerReputation = L"1523 | 99.8%";
    expected.PayPalRequired = 1;
    expected.Quantity = 3;
    expected.Shipping = 4.99;
    expected.Seller = L"brass_lamps";
    EXPECT_EQ(item, expected);
}

}  // namespace
}  // namespace gavelon
