// Today's auction pages through their end: the two real ebay.co.uk excerpts, how a listing
// ended, where the end time comes from, and character references on every layout.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "PageFiles.h"
#include "TimeZone.h"
#include "base/SiteTable.h"
#include "parse/ItemPage.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

// Both ends lie in British Summer Time, UTC+1, so the same instants show in the end text tests as
// 10:57:12 and 07:15:06 BST.
constexpr std::int64_t LiveEndUtc = 1783763832;   // 2026-07-11T09:57:12Z
constexpr std::int64_t EndedEndUtc = 1790230506;  // 2026-09-24T06:15:06Z
// Stands for an end time the item held before the page was read. A result of 123 means that the
// page gave no end and the reader left the earlier value alone.
constexpr int StoredEnd = 123;

// Takes the page by value because CleanPage rewrites it in place, and it must run before
// LoweredPage is built, so that layout and details are read from the same cleaned text. The item
// passed in is the starting state: what the page does not give keeps its value. The checks are
// EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
AuctionItem ReadPage(std::wstring page, AuctionItem item = {}) {
    CleanPage(page);
    const LoweredPage cleaned(page);
    EXPECT_EQ(ChooseLayout(cleaned), PageLayout::Today);
    EXPECT_TRUE(ReadItemDetails(cleaned, item));
    return item;
}

AuctionItem ReadFixture(const std::string& name) {
    AuctionItem item;
    // Set before the read, because a time without a zone word is read in the zone of the item's
    // site.
    item.Domain = L"ebay.co.uk";
    return ReadPage(testing_support::ReadFixturePage(name), item);
}

// Builds the expected item for an excerpt. Values that both excerpts share are fixed here, and
// AuctionEndTime is left unset. A shipping of -1 and an empty seller mean that the page did not
// give them.
AuctionItem Facts(std::wstring name, double bid, std::wstring currency, int bids, double shipping,
                  std::wstring seller, std::wstring reputation, std::int64_t end,
                  AuctionResult result, bool listingActive) {
    AuctionItem item;
    item.Domain = L"ebay.co.uk";
    item.ItemName = std::move(name);
    item.CurrentBid = bid;
    item.CurrencyUnit = std::move(currency);
    item.NumberOfBids = bids;
    item.ReserveMet = -1;  // no reserve
    item.BuyItNowPrice = -1;
    item.Shipping = shipping;
    item.Seller = std::move(seller);
    item.SellerReputation = std::move(reputation);
    item.Quantity = 1;
    item.TimeInSeconds = end;
    item.Result = static_cast<int>(result);
    item.ListingActive = listingActive;
    return item;
}

struct ExcerptCase {
    const char* file;
    AuctionItem expected;  // every member but AuctionEndTime, checked on its own
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type.
// It makes a failing case print its file name instead of the raw bytes of the struct.
void PrintTo(const ExcerptCase& c, std::ostream* out) {
    *out << c.file;
}

class RealAuctionExcerpt : public testing::TestWithParam<ExcerptCase> {};

TEST_P(RealAuctionExcerpt, ReadsTheFactsAPersonReads) {
    AuctionItem read = ReadFixture(GetParam().file);
    // The comparison covers the whole item, and Facts leaves this text unset, so it is emptied
    // first. RealAuctionEndText checks it.
    read.AuctionEndTime.clear();
    EXPECT_EQ(read, GetParam().expected);
}

// The ended excerpt keeps the postage amount and the seller's name only as loose spans, cut
// from their row and card: they stay unread rather than guessed from labels or order.
INSTANTIATE_TEST_SUITE_P(
    Pages, RealAuctionExcerpt,
    testing::Values(
        ExcerptCase{
            "uk-2026-auction-live-336671046336.excerpt.html",
            Facts(L"MSI NVIDIA GeForce RTX 2070 SUPER GAMING X TRIO Graphics Card", 107.08, L"GBP",
                  9, 6.16, L"danlally91", L"318 | 100%", LiveEndUtc, AuctionResult::Unknown, true)},
        ExcerptCase{
            "uk-2026-auction-ended-sold-128083783938.excerpt.html",
            Facts(L"Crucial 16GB (2x8GB) DDR4-3200 UDIMM PC4-25600 Unbuffered RAM", 47.10, L"EUR",
                  9, -1, L"", L"78 | 100%", EndedEndUtc, AuctionResult::Sold, false)}));

class RealAuctionEndText : public testing::TestWithParam<const char*> {};

// The United Kingdom site's reading, in any computer zone.
TEST_P(RealAuctionEndText, IsTheSitesReadingOfTheInstant) {
    // Named, so that it lives through both reads below; an unnamed temporary would be destroyed at
    // the end of this statement.
    const testing_support::ScopedTimeZone zone(GetParam());
    EXPECT_EQ(ReadFixture("uk-2026-auction-live-336671046336.excerpt.html").AuctionEndTime,
              L"11-Jul-26 10:57:12 BST");
    EXPECT_EQ(ReadFixture("uk-2026-auction-ended-sold-128083783938.excerpt.html").AuctionEndTime,
              L"24-Sep-26 07:15:06 BST");
}

INSTANTIATE_TEST_SUITE_P(Zones, RealAuctionEndText,
                         testing::ValuesIn(testing_support::EveryComputerZone));

// Starts the hand-made pages of the result, end time and bid tests. It gives them an item name,
// which fragments such as a lone robots tag do not carry, while ReadPage expects each page to be
// read successfully as Today's layout.
const std::wstring Heading =
    L"<h1 class=x-item-title__mainTitle><span class=\"ux-textspans ux-textspans--BOLD\">Lamp"
    L"</span></h1>";

// Takes the members without their outer braces, several joined by commas: "bidCount":0 becomes
// $M({"bidCount":0}) inside a script element.
std::wstring Data(const std::wstring& json) {
    return L"<script>$M({" + json + L"})</script>";
}

// BidCount(0) writes "0 bids", which differs from leaving the element out: an ended auction with a
// count of zero is NotSold, while one without a count stays Unknown.
std::wstring BidCount(int bids) {
    return L"<div class=x-bid-count><a href=/bfl/viewbids/1><span class=\"ux-textspans "
           L"ux-textspans--PSEUDOLINK\">" +
           std::to_wstring(bids) + L" bids</span></a></div>";
}

const std::wstring BidPrice =
    L"<div class=\"vim x-bid-price\"><div class=x-price-primary><span class=ux-textspans>"
    L"\u00a312.00</span></div></div>";
// Differs from BidPrice in the x-bin-price class and the amount. With this block the sale is
// judged by quantitySold rather than by bids.
const std::wstring BinPrice =
    L"<div class=\"vim x-bin-price\"><div class=x-price-primary><span class=ux-textspans>"
    L"\u00a320.00</span></div></div>";
// The words in this and the next blocks are French or German, so a reader that looked for English
// labels would miss them; the class names and the structure have to tell.
const std::wstring PhotoBadge =
    L"<div class=x-photos-cvip><span class=ux-textspans>VENDU</span></div>";
// The list holds no button, which marks the listing as ended. BuyBoxWithButton has the same class
// with a link inside, and there the result stays Unknown even with 3 bids.
const std::wstring EmptyBuyBox =
    L"<section class=\"x-buybox-cta mar-t-20\"><h2 class=sr-only>Kaufoptionen</h2><ul></ul>"
    L"</section>";
const std::wstring BuyBoxWithButton =
    L"<ul class=\"x-buybox-cta mar-t-20\"><li><a class=ux-call-to-action href=/bid>"
    L"Bieten</a></li></ul>";
const std::wstring EndedTimer =
    L"<div class=\"vim x-timer-module\"><span class=x-timer-module__label>Beendet: </span>"
    L"<span class=ux-timer><span class=ux-timer__text>24 Sep, 2026 07:15:06 BST</span></span>"
    L"</div>";

struct ResultCase {
    const char* name;
    // The part after Heading, which the test puts in front.
    std::wstring page;
    AuctionResult expected;
};

void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << c.name;
}

class TodayResult : public testing::TestWithParam<ResultCase> {};

TEST_P(TodayResult, FollowsTheStructureAndData) {
    // Result is stored as an int, so it is cast back to the enum for the comparison.
    EXPECT_EQ(static_cast<AuctionResult>(ReadPage(Heading + GetParam().page).Result),
              GetParam().expected);
}

// Ended auctions go by bids and reserve: 3 bids give Sold, 0 bids NotSold, and 4 bids with
// reservePriceMet false NotSold. Ended fixed-price listings go by quantitySold: 2 gives Bought,
// but 0 stays Unknown rather than NotSold. An ACTIVE status gives Unknown, even with 5 sold.
INSTANTIATE_TEST_SUITE_P(
    Cases, TodayResult,
    testing::Values(
        ResultCase{"RunningAuction",
                   BidPrice + Data(L"\"listingStatus\":\"ACTIVE\",\"bidCount\":3"),
                   AuctionResult::Unknown},
        ResultCase{"AuctionWithBids",
                   Data(L"\"listingStatus\":\"ENDED\",\"bidCount\":3,\"hasReservePrice\":false"),
                   AuctionResult::Sold},
        ResultCase{"AuctionWithoutBids",
                   BidPrice + Data(L"\"listingStatus\":\"ENDED\",\"bidCount\":0"),
                   AuctionResult::NotSold},
        ResultCase{"ReserveNotMet",
                   Data(L"\"listingStatus\":\"ENDED\",\"bidCount\":4,\"reservePriceMet\":false"),
                   AuctionResult::NotSold},
        ResultCase{"ReserveMet",
                   Data(L"\"listingStatus\":\"ENDED\",\"bidCount\":4,\"reservePriceMet\":true"),
                   AuctionResult::Sold},
        ResultCase{"FixedPriceSoldOut",
                   BinPrice + Data(L"\"listingStatus\":\"ENDED\",\"quantitySold\":2"),
                   AuctionResult::Bought},
        ResultCase{"FixedPriceEndedWithoutSales",
                   BinPrice + Data(L"\"listingStatus\":\"ENDED\",\"quantitySold\":0"),
                   AuctionResult::Unknown},
        ResultCase{"FixedPriceRunning",
                   BinPrice + Data(L"\"listingStatus\":\"ACTIVE\",\"quantitySold\":5"),
                   AuctionResult::Unknown},
        // Without listing data the ended page's markup tells, in whatever language.
        ResultCase{"BadgeAndBids", PhotoBadge + BidPrice + BidCount(3), AuctionResult::Sold},
        ResultCase{"EmptyBuyBoxAndNoBids", EmptyBuyBox + BidPrice + BidCount(0),
                   AuctionResult::NotSold},
        ResultCase{"EndedTimerAndBids", EndedTimer + BidPrice + BidCount(2), AuctionResult::Sold},
        ResultCase{"EndedWithoutCount", PhotoBadge + BidPrice, AuctionResult::Unknown},
        ResultCase{"BuyBoxWithButtons", BuyBoxWithButton + BidPrice + BidCount(3),
                   AuctionResult::Unknown},
        // The data's status outweighs the markup.
        ResultCase{"ActiveDataOverBadge",
                   PhotoBadge + BidPrice + BidCount(3) + Data(L"\"listingStatus\":\"ACTIVE\""),
                   AuctionResult::Unknown}));

struct EndCase {
    const char* name;
    std::wstring page;
    std::wstring domain;
    // Either Ended, when the page gives the instant, or StoredEnd, when it gives none.
    int expected;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

const std::wstring Robots =
    L"<meta name=\"robots\" content=\"unavailable_after: 24-Sep-2026 06:15:06 GMT\" />";

// Has no label before the time, unlike EndedTimer, so the text alone must read as a date. It may
// come with or without a zone word.
std::wstring Timer(const std::wstring& text) {
    return L"<div class=\"vim x-timer-module\"><span class=ux-timer><span class=ux-timer__text>" +
           text + L"</span></span></div>";
}

class TodayEndSource : public testing::TestWithParam<EndCase> {};

TEST_P(TodayEndSource, GivesTheInstant) {
    AuctionItem stored;
    stored.Domain = GetParam().domain;
    // Seeded so that a page without a usable end can be told from one that resets the time to
    // zero.
    stored.TimeInSeconds = StoredEnd;
    EXPECT_EQ(ReadPage(Heading + GetParam().page, stored).TimeInSeconds, GetParam().expected);
}

// Must be constexpr: the braces of EndCase narrow it to int, which C++ allows only for a constant
// that fits, and 1790230506 is below the 32-bit limit of 2147483647.
constexpr std::int64_t Ended = EndedEndUtc;

// Data comes before robots, and robots before the timer; the timer of 1 January would give another
// instant if it won. A zone word outweighs the site: 07:15:06 BST on ebay.com is 06:15:06 UTC, and
// so is 08:15:06 CEST, two hours ahead, on ebay.co.uk. Without a zone word the site's own zone
// applies.
INSTANTIATE_TEST_SUITE_P(
    Cases, TodayEndSource,
    testing::Values(
        EndCase{"DataOverRobotsAndTimer",
                Robots + Timer(L"1 Jan, 2026 00:00:00 GMT") +
                    Data(L"\"endDate\":{\"value\":\"2026-09-24T06:15:06.000Z\"}"),
                L"ebay.co.uk", Ended},
        EndCase{"TimerModelInData",
                Data(L"\"endTime\":{\"_type\":\"TimerModel\",\"endTime\":{\"value\":"
                     L"\"2026-09-24T06:15:06.000Z\"}}"),
                L"ebay.co.uk", Ended},
        EndCase{"RobotsOverTimer", Robots + Timer(L"1 Jan, 2026 00:00:00 GMT"), L"ebay.co.uk",
                Ended},
        EndCase{"TimerWithZoneWord", Timer(L"24 Sep, 2026 07:15:06 BST"), L"ebay.com", Ended},
        EndCase{"TimerInAnotherZone", Timer(L"24 Sep, 2026 08:15:06 CEST"), L"ebay.co.uk", Ended},
        EndCase{"TimerInTheSiteZone", Timer(L"24 Sep, 2026 07:15:06"), L"ebay.co.uk", Ended},
        EndCase{"TimerWithoutComma", Timer(L"24 Sep 2026 07:15:06 BST"), L"ebay.co.uk", Ended},
        // Another language's month reads where it starts as the English one does.
        EndCase{"TimerGermanSeptember", Timer(L"24 Sept. 2026 08:15:06 MESZ"), L"ebay.de", Ended},
        EndCase{"TimerMonthNotKnown", Timer(L"24 Mai 2026 08:15:06 MESZ"), L"ebay.de", StoredEnd},
        EndCase{"RunningTimerIsNoEnd",
                L"<div class=x-end-time><span class=ux-timer><span class=ux-timer__text>"
                L"<span class=ux-timer__label>Ends in </span>3m 37s</span></span></div>",
                L"ebay.co.uk", StoredEnd},
        EndCase{"RobotsNotADate", L"<meta name=\"robots\" content=\"unavailable_after: soon\" />",
                L"ebay.co.uk", StoredEnd}));

TEST(TodayBidData, ReadWhereTheMarkupHasNone) {
    // The count appears both as a plain number and wrapped in an object, and the price sits two
    // "value" levels deep, so the reader has to step through the wrappers.
    const std::wstring nested =
        L"\"bidInfo\":{\"bidCount\":{\"_type\":\"TextualDisplayValue\",\"value\":9}},"
        L"\"bidPrice\":{\"_type\":\"TextualDisplayValue\",\"value\":{\"value\":107.08,"
        L"\"currency\":\"GBP\"}},\"bidCount\":9";
    const AuctionItem fromNested = ReadPage(Heading + Data(nested));
    EXPECT_EQ(fromNested.NumberOfBids, 9);
    // Compared exactly, so the amount read from the text must become the same double as this
    // literal.
    EXPECT_EQ(fromNested.CurrentBid, 107.08);
    EXPECT_EQ(fromNested.CurrencyUnit, L"GBP");

    // The flat form: the price goes by currentBidPrice, one level deep, and is a whole number
    // without decimals.
    const AuctionItem fromFlat = ReadPage(
        Heading + Data(L"\"bidCount\":0,\"currentBidPrice\":{\"value\":34,\"currency\":\"USD\"}"));
    EXPECT_EQ(fromFlat.CurrentBid, 34);
    EXPECT_EQ(fromFlat.CurrencyUnit, L"USD");

    // The markup, where it shows them, wins.
    const AuctionItem shown = ReadPage(Heading + BidPrice + BidCount(5) + Data(nested));
    // The data says 9 bids and 107.08, so 5 and 12 can come only from the markup.
    EXPECT_EQ(shown.NumberOfBids, 5);
    EXPECT_EQ(shown.CurrentBid, 12);
    EXPECT_EQ(shown.CurrencyUnit, L"GBP");
}

// One name with every kind of reference, as each layout carries it.
struct EntityPage {
    const char* name;
    std::wstring page;
    // Index into SiteTable. The title markers are taken from that entry, so it has to match the
    // wording of the page's title.
    std::size_t site;
};

void PrintTo(const EntityPage& c, std::ostream* out) {
    *out << c.name;
}

const std::wstring CodedName = L"Collector&#039;s &#x27;Caf&eacute;&apos; lamp &amp; shade";

class NameReferences : public testing::TestWithParam<EntityPage> {};

TEST_P(NameReferences, AreDecodedOnEveryLayout) {
    // A copy, since the parameter is const and CleanPage changes its argument. ReadPage is not
    // used here because it expects Today's layout.
    std::wstring page = GetParam().page;
    CleanPage(page);
    const LoweredPage cleaned(page);
    AuctionItem item;
    ASSERT_TRUE(ReadItemDetails(cleaned, item));
    const TitleMarkers markers = TitleMarkersOf(SiteTable[GetParam().site]);
    // Runs second, on the same item. The older layouts carry the name in the title element, while
    // Today's pages here have no title, so the name read from their details must survive this
    // step.
    ParseTitleAndEndTime(false, markers, cleaned, item);
    EXPECT_EQ(item.ItemName, L"Collector's 'Caf\u00e9' lamp & shade");
}

// The two title pages give the same moment in their site's own form: 13:45:00 PST is eight hours
// behind 21:45:00 GMT. In the last page the name is a JSON string inside a script, where HTML
// references must be decoded as well.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NameReferences,
    testing::Values(
        EntityPage{"Classic",
                   L"<title>" + CodedName +
                       L" - eBay (item 110123456789 end time Dec-14-08 13:45:00 PST)</title>",
                   UnitedStatesSite},
        EntityPage{"Current",
                   L"<title>" + CodedName +
                       L" on eBay, (end time 14-Dec-08 21:45:00 GMT)</title><div id=\"v4-1\">"
                       L"</div>",
                   UnitedKingdomSite},
        EntityPage{"TodayHeading",
                   L"<h1 class=x-item-title__mainTitle><span class=\"ux-textspans "
                   L"ux-textspans--BOLD\">" +
                       CodedName + L"</span></h1>",
                   UnitedKingdomSite},
        EntityPage{"TodayProductData",
                   L"<script type=application/ld+json>{\"@type\":\"Product\",\"name\":\"" +
                       CodedName + L"\"}</script>",
                   UnitedKingdomSite}));

}  // namespace
}  // namespace gavelon
