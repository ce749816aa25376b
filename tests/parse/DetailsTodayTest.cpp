// Today's item pages (2025 on): the two real pages and a made auction page read through the
// layout choice as the refresh reads them, and small pages for the markup's quirks.
#include "parse/DetailsToday.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "PageFiles.h"
#include "TimeZone.h"
#include "parse/ItemPage.h"

namespace gavelon {
namespace {

constexpr std::int64_t LegoEndUtc = 1776174604;  // 2026-04-14T13:50:04Z

// Keeps the layout and the verdict side by side, because a refused page still has a layout worth
// checking.
struct ReadResult {
    bool accepted = false;
    PageLayout layout = PageLayout::Classic;
    AuctionItem item;
};

// Both arguments are taken by value: CleanPage rewrites the page in place, and the caller's item
// has to stay as it was for later comparison.
ReadResult ReadPage(std::wstring page, AuctionItem item = {}) {
    CleanPage(page);
    // Built only after CleanPage, so that the layout choice and the reader both see the cleaned
    // text.
    const LoweredPage cleaned(page);
    ReadResult result;
    result.layout = ChooseLayout(cleaned);
    result.accepted = ReadItemDetails(cleaned, item);
    // Copied even when the page is refused, so that a test can check that the item was left alone.
    result.item = item;
    return result;
}

ReadResult ReadFixture(const std::string& name, AuctionItem item = {}) {
    return ReadPage(testing_support::ReadFixturePage(name), std::move(item));
}

struct FixtureCase {
    const char* file;
    AuctionItem expected;  // every member the reader sets; the rest as a fresh item has them
};

void PrintTo(const FixtureCase& c, std::ostream* out) {
    *out << c.file;
}

AuctionItem Expected(std::wstring name, double bid, double buyItNow, std::wstring currency,
                     int bids, int reserve, double shipping, std::wstring seller,
                     std::wstring reputation, int quantity, bool listingActive = false) {
    AuctionItem item;
    item.ItemName = std::move(name);
    item.CurrentBid = bid;
    item.BuyItNowPrice = buyItNow;
    item.CurrencyUnit = std::move(currency);
    item.NumberOfBids = bids;
    item.ReserveMet = reserve;
    item.Shipping = shipping;
    item.Seller = std::move(seller);
    item.SellerReputation = std::move(reputation);
    item.Quantity = quantity;
    item.ListingActive = listingActive;
    return item;
}

AuctionItem WithPhoto(AuctionItem item, std::wstring photo) {
    item.PhotoAddress = std::move(photo);
    return item;
}

class TodayFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(TodayFixtureTest, ReadsEveryFactThePageShows) {
    const FixtureCase& c = GetParam();
    const ReadResult read = ReadFixture(c.file);
    // ASSERT stops here on a refused page, as comparing its fields would only add noise.
    ASSERT_TRUE(read.accepted);
    EXPECT_EQ(read.layout, PageLayout::Today);
    AuctionItem expected = c.expected;
    // The end time is checked on its own, under several time zones.
    expected.AuctionEndTime = read.item.AuctionEndTime;
    expected.TimeInSeconds = read.item.TimeInSeconds;
    EXPECT_EQ(read.item, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TodayFixtureTest,
    testing::Values(
        FixtureCase{"us-2025-fixed-price-226771798286.html",
                    WithPhoto(Expected(L"NVIDIA GeForce RTX 5090 FE Founders Edition", -1, 3500,
                                       L"EUR", -1, -1, 150, L"salomon0651", L"113 | 100%", 1),
                              L"https://i.ebayimg.com/images/g/qvsAAOSwwLFoMPT6/s-l400.jpg")},
        FixtureCase{"de-2026-fixed-price-offer-198187151691.html",
                    WithPhoto(Expected(L"LEGO 4 Juniors: Gro\u00dfes Piratenschiff (7075)", -1, 164,
                                       L"EUR", -1, -1, 6.19, L"richiengel", L"397 | 100%", 1, true),
                              L"https://i.ebayimg.com/images/g/xBsAAeSw82FptXUT/s-l400.jpg")},
        // A store card shows the store's name: the seller is the user id of the listing data.
        FixtureCase{"made-today-auction-110123456789.html",
                    Expected(L"Brass Lamp & Shade", 12.5, 2599, L"GBP", 5, 0, 4.99, L"brass_lamps",
                             L"1,523 | 99.8%", 3)},
        // An auction's bid in the buy box's primary price with no x-bid-price around it, and
        // its seller only in the card, linked to the seller's profile.
        FixtureCase{"us-2026-live-auction-made-by-hand-110123456790.html",
                    Expected(L"Brass Desk Lamp, 1950s", 34, -1, L"US $", 3, -1, 8, L"lamp_corner",
                             L"212 | 99.5%", 1)}));

class TodayEndTimeTest : public testing::TestWithParam<const char*> {};

TEST_P(TodayEndTimeTest, EndTimeIsTheUtcInstant) {
    // Has to live through the whole loop, since the pages must be read while the zone is in force.
    const testing_support::ScopedTimeZone zone(GetParam());
    // Both pages end at the same instant, so one pair of expected values serves for both.
    for (const char* file :
         {"de-2026-fixed-price-offer-198187151691.html", "made-today-auction-110123456789.html"}) {
        const ReadResult read = ReadFixture(file);
        // The text is in Pacific time whatever zone the computer uses: 13:50:04 UTC less seven
        // hours of daylight time is 06:50:04 PDT.
        EXPECT_EQ(read.item.AuctionEndTime, L"Apr-14-26 06:50:04 PDT") << file;
        EXPECT_EQ(read.item.TimeInSeconds, LegoEndUtc) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, TodayEndTimeTest,
                         testing::ValuesIn(testing_support::EveryComputerZone));

TEST(TodayPage, WithoutEndDateKeepsTheEndTimeItHad) {
    AuctionItem stored;
    stored.AuctionEndTime = L"Apr-14-26 06:50:04 PDT";
    // Deliberately does not match the stored text, so seconds worked out again from that text
    // would be noticed.
    stored.TimeInSeconds = 123;
    const ReadResult read = ReadFixture("us-2025-fixed-price-226771798286.html", stored);
    EXPECT_EQ(read.item.AuctionEndTime, stored.AuctionEndTime);
    EXPECT_EQ(read.item.TimeInSeconds, 123);
}

// The old layouts' pages keep going to their own readers.
TEST(TodayPage, OldLayoutsAreNotTakenForToday) {
    EXPECT_EQ(ReadFixture("classic-item-110123456789.html").layout, PageLayout::Classic);
    EXPECT_EQ(ReadFixture("current-item-110123456789.html").layout, PageLayout::Current);
    EXPECT_EQ(ReadFixture("us-2011-fixed-price-130496077314.html").layout, PageLayout::Current);
}

// Small pages for one quirk each.
struct QuirkCase {
    const char* name;
    std::wstring page;
    AuctionItem expected;
};

// As for the other case types, this must share the namespace of QuirkCase for GoogleTest to find
// it.
void PrintTo(const QuirkCase& c, std::ostream* out) {
    *out << c.name;
}

// What an accepted page gives when none of its facts can be read. Quantity falls back to 1 and the
// reputation to N/A. The currency is empty because ReadPage starts from a fresh item.
AuctionItem Missing() {
    return Expected(L"", -1, -1, L"", -1, -1, -1, L"", L"N/A", 1);
}

// Works on its own copy and returns it, so a case can be written as one expression. The plain
// function pointer accepts only lambdas without captures.
AuctionItem With(AuctionItem item, void (*change)(AuctionItem&)) {
    change(item);
    return item;
}

// Gives the small pages their item name. Each case that begins with it expects "Lamp", and its
// class attribute is unquoted, so the cases also rely on that form being read.
const std::wstring Heading = L"<h1 class=x-item-title__mainTitle>Lamp</h1>";

class TodayQuirkTest : public testing::TestWithParam<QuirkCase> {};

TEST_P(TodayQuirkTest, ReadsWhatTheMarkupHolds) {
    const ReadResult read = ReadPage(GetParam().page);
    ASSERT_TRUE(read.accepted);
    EXPECT_EQ(read.item, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TodayQuirkTest,
    testing::Values(
        QuirkCase{"HeadingWithoutBoldSpan", Heading,
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        QuirkCase{"HugeNameIsCut",
                  L"<h1 class=x-item-title__mainTitle>" + std::wstring(100'000, L'x') + L"</h1>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = std::wstring(400, L'x'); })},
        QuirkCase{"NameFromProductData",
                  L"<script type=application/ld+json>{\"@type\":\"Product\",\"name\":"
                  L"\"Lamp \\u0026 Shade \\\"A\\\"\"}</script>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp & Shade \"A\""; })},
        // A data-testid naming the class is no class; neither is a longer class name.
        QuirkCase{"OnlyWholeClassNames",
                  Heading + L"<div data-testid=x-bin-price><div class=x-bin-price__content>"
                            L"<div class=x-price-primary>US $5.00</div></div></div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        QuirkCase{"QuotedSingleAndUnquotedClasses",
                  Heading + L"<div class='vim x-bin-price'><div class=\"a x-price-primary b\">"
                            L"<span class=ux-textspans>C $1.234,50</span></div></div>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.BuyItNowPrice = 1234.5;
                           i.CurrencyUnit = L"C $";
                       })},
        QuirkCase{"PriceTextWithoutAmountIsMissing",
                  Heading + L"<div class=x-bid-price><div class=x-price-primary>"
                            L"<span class=ux-textspans>See price</span></div></div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        QuirkCase{"FreeShippingFromProductRate",
                  Heading + L"<div class=ux-labels-values--shipping><span "
                            L"class=\"ux-textspans ux-textspans--BOLD\">Free delivery</span></div>"
                            L"<script type=application/ld+json>{\"@type\":\"Product\",\"offers\":{"
                            L"\"shippingDetails\":[{\"shippingRate\":{\"value\":\"0.0\"}}]}}"
                            L"</script>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.Shipping = 0;
                       })},
        QuirkCase{"ShippingTextWithoutRateIsMissing",
                  Heading + L"<div class=ux-labels-values--shipping><span "
                            L"class=\"ux-textspans ux-textspans--BOLD\">Free delivery</span></div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        QuirkCase{"SellerFromCardLinkWhenNoData",
                  Heading +
                      L"<div class=x-sellercard-atf__info__about-seller><a "
                      L"href=https://www.ebay.com/sch/a%40b/m.html?item=1>"
                      L"<span class=\"ux-textspans ux-textspans--BOLD\">Shop</span></a></div>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.Seller = L"a@b";
                       })},
        QuirkCase{"SellerFromCardSearchLink",
                  Heading +
                      L"<div class=x-sellercard-atf__info__about-seller><a "
                      L"href=\"https://www.ebay.com/sch/i.html?_ssn=lamp_corner&amp;_oac=1\">"
                      L"<span class=\"ux-textspans ux-textspans--BOLD\">lamp_corner</span></a>"
                      L"</div>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.Seller = L"lamp_corner";
                       })},
        QuirkCase{"SellerFromCardNameWithoutLink",
                  Heading + L"<div class=x-sellercard-atf__info__about-seller><span "
                            L"class=\"ux-textspans ux-textspans--BOLD\">lamp_corner</span></div>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.Seller = L"lamp_corner";
                       })},
        // A store's shown name is no user id.
        QuirkCase{"StoreCardWithoutDataHasNoSeller",
                  Heading + L"<div class=x-sellercard-atf__info__about-seller><a "
                            L"href=https://www.ebay.com/str/lampcorner><span "
                            L"class=\"ux-textspans ux-textspans--BOLD\">LampCorner</span></a>"
                            L"</div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        // Without bids no primary price outside x-bid-price is taken for a bid.
        QuirkCase{"LoosePrimaryPriceWithoutBidsIsNoBid",
                  Heading + L"<div class=x-price-primary><span class=ux-textspans>US $5.00"
                            L"</span></div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        // An auction's loose primary price is its bid; the Buy It Now box keeps its own.
        QuirkCase{"LoosePrimaryPriceBesideBuyItNow",
                  Heading + L"<div class=x-bin-price><div class=x-price-primary><span "
                            L"class=ux-textspans>US $50.00</span></div></div><div "
                            L"class=x-price-primary><span class=ux-textspans>US $5.00</span></div>"
                            L"<div class=x-bid-count><span class=ux-textspans>2 bids</span></div>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.CurrentBid = 5;
                           i.BuyItNowPrice = 50;
                           i.CurrencyUnit = L"US $";
                           i.NumberOfBids = 2;
                       })},
        QuirkCase{"ScoreWithoutPercentageIsNoReputation",
                  Heading + L"<div class=x-sellercard-atf__about-seller><span "
                            L"class=\"ux-textspans ux-textspans--SECONDARY\">(12)</span></div>",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })},
        QuirkCase{"BidsFromListingDataOnly",
                  Heading + L"<script>{\"bidCountSingular\":\"{bidCount} bid\",\"bidCount\":7,"
                            L"\"reservePriceMet\":true}</script>",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.NumberOfBids = 7;
                           i.ReserveMet = 1;
                       })},
        QuirkCase{"EndDateAsPlainString",
                  Heading + L"{\"endDate\":\"tomorrow\",\"listingLifecycle\":{\"endDate\":"
                            L"\"2026-04-14T13:50:04.000Z\"}}",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.AuctionEndTime = L"Apr-14-26 06:50:04 PDT";
                           i.TimeInSeconds = LegoEndUtc;
                       })},
        // Past January 2038, where 32 bits of seconds end.
        QuirkCase{"EndDateAfter2038",
                  Heading + L"{\"listingLifecycle\":{\"endDate\":\"2040-01-01T00:00:00.000Z\"}}",
                  With(Missing(),
                       [](AuctionItem& i) {
                           i.ItemName = L"Lamp";
                           i.AuctionEndTime = L"Dec-31-39 16:00:00 PST";
                           i.TimeInSeconds = 2208988800;
                       })},
        QuirkCase{"UnclosedElementsEndWithThePage",
                  L"<h1 class=x-item-title__mainTitle><span class=\"ux-textspans--BOLD\">Lamp "
                  L"<!-- cut",
                  With(Missing(), [](AuctionItem& i) { i.ItemName = L"Lamp"; })}));

TEST(TodayPage, ErrorPageIsRejectedAndLeavesTheItem) {
    AuctionItem stored;
    // A recognisable name makes it visible if the reader resets the item before it refuses the
    // page.
    stored.ItemName = L"Stored";
    const ReadResult read = ReadPage(
        L"<html><head><title>Error Page | eBay</title></head><body>Ref 110123456789</body></html>",
        stored);
    // Today is chosen even for a page that is no item page, so the layout alone does not show that
    // there is something to read; the return value of ReadItemDetails does.
    EXPECT_EQ(read.layout, PageLayout::Today);
    EXPECT_FALSE(read.accepted);
    EXPECT_EQ(read.item, stored);
}

// Pages cut short anywhere (an interrupted download) must not upset the reader.
TEST(TodayPage, EveryTruncationReadsSafely) {
    const testing_support::ScopedTimeZone zone("UTC");
    std::wstring page =
        testing_support::ReadFixturePage("de-2026-fixed-price-offer-198187151691.html");
    // Cleaned once before cutting, so the lengths below count cleaned characters. ReadPage then
    // cleans each piece again.
    CleanPage(page);
    // Begins with the empty page and moves in large steps, because reading the page at every
    // possible length would be slow. The odd step lets the cuts fall at varied places in the
    // markup.
    for (std::size_t length = 0; length <= page.size(); length += 7919) {
        const ReadResult read = ReadPage(page.substr(0, length));
        // A piece with any text must reach at least the fallback quantity of 1. For the empty page
        // the bound is 0, which allows an item that was never filled.
        EXPECT_GE(read.item.Quantity, length == 0 ? 0 : 1);
    }
}

}  // namespace
}  // namespace gavelon
