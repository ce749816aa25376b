// Real ebay.com pages (see tests/fixtures/README.md), read the way an item refresh reads them:
// cleaned, given to the reader of their layout, then both title passes.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <tuple>

#include "PageFiles.h"
#include "TimeZone.h"
#include "base/CivilTime.h"
#include "base/SiteTable.h"
#include "parse/ItemPage.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

std::wstring CleanedPage(const std::string& file) {
    std::wstring page = testing_support::ReadFixturePage(file);
    CleanPage(page);
    return page;
}

// The refresh's steps for a United States or United Kingdom item: one page for everything.
AuctionItem ReadAsRefresh(std::wstring_view page, std::wstring_view itemNumber, std::size_t site) {
    const LoweredPage cleaned(page);
    AuctionItem item;
    item.eBayItemNumber = itemNumber;
    if (ReadItemDetails(cleaned, item)) {
        const TitleMarkers markers = TitleMarkersOf(SiteTable[site]);
        ParseTitleAndEndTime(true, markers, cleaned, item);
        ParseTitleAndEndTime(false, markers, cleaned, item);
    }
    return item;
}

// What a person reads on each 2008 page (the fixtures README's table).
struct RealPageCase {
    const char* file;
    const wchar_t* itemNumber;
    std::wstring itemName;
    std::wstring endTime;
    int endFields[6];  // year, month, day, hour, minute, second: Pacific daylight time
    double currentBid;
    int numberOfBids;
    int reserveMet;
    double buyItNow;
    double shipping;
    std::wstring seller;
    std::wstring reputation;
};

void PrintTo(const RealPageCase& c, std::ostream* out) {
    *out << c.file;
}

const RealPageCase RealPages[] = {
    {"us-2008-auction-sold-290261011803.html",
     L"290261011803",
     L"Auth Gucci Duffle Bag Tote w/ Dust bag original receipt",
     L"Sep-20-08 20:00:00 PDT",
     {2008, 9, 20, 20, 0, 0},
     305,
     28,
     -1,
     -1,
     15,
     L"spammisubi",
     L"53 | 100%"},
    // No bidding: the history link counts an offer, so the bids keep their missing value.
    {"us-2008-fixed-price-offer-180290514231.html",
     L"180290514231",
     L"AUTHENTIC LOUIS VUITTON MULTICOLOR BLACK WALLET CLUTCH",
     L"Oct-17-08 14:37:13 PDT",
     {2008, 10, 17, 14, 37, 13},
     -1,
     0,
     -1,
     565,
     0,
     L"ciao*bella!",
     L"940 | 100%"},
    {"us-2008-auction-reserve-not-met-320301049330.html",
     L"320301049330",
     L"Gucci Brown Monogram Luggage Bag Handbag Purse",
     L"Sep-25-08 00:02:06 PDT",
     {2008, 9, 25, 0, 2, 6},
     300,
     15,
     0,
     629,
     20,
     L"highfashionx",
     L"949 | 99.5%"},
};

class RealPageFacts : public testing::TestWithParam<std::tuple<RealPageCase, const char*>> {};

TEST_P(RealPageFacts, ReadsWhatAPersonReads) {
    const auto& [c, zone] = GetParam();
    const testing_support::ScopedTimeZone timeZone(zone);
    const AuctionItem item = ReadAsRefresh(CleanedPage(c.file), c.itemNumber, UnitedStatesSite);

    EXPECT_EQ(item.ItemName, c.itemName);
    EXPECT_EQ(item.AuctionEndTime, c.endTime);
    const int* f = c.endFields;
    EXPECT_EQ(item.TimeInSeconds, WallSeconds({f[0], f[1], f[2], f[3], f[4], f[5]}) + 7 * 3600);
    EXPECT_EQ(item.CurrencyUnit, L"US $");
    EXPECT_EQ(item.CurrentBid, c.currentBid);
    EXPECT_EQ(item.NumberOfBids, c.numberOfBids);
    EXPECT_EQ(item.ReserveMet, c.reserveMet);
    EXPECT_EQ(item.BuyItNowPrice, c.buyItNow);
    EXPECT_EQ(item.Shipping, c.shipping);
    EXPECT_EQ(item.Quantity, 1);
    EXPECT_EQ(item.Seller, c.seller);
    EXPECT_EQ(item.SellerReputation, c.reputation);
}

INSTANTIATE_TEST_SUITE_P(Pages2008, RealPageFacts,
                         testing::Combine(testing::ValuesIn(RealPages),
                                          testing::ValuesIn(testing_support::EveryComputerZone)));

// The 2011 page is in the "v4" layout, so the current reader takes it on either site. Its
// item-summary classes are not the ones it knows: only the seller is read. The title ("... |
// eBay") has neither name marker nor end time, so name and time stay as they were.
class Page2011 : public testing::TestWithParam<std::size_t> {};

TEST_P(Page2011, ReadsTheSellerAndNoOtherFact) {
    const AuctionItem item = ReadAsRefresh(CleanedPage("us-2011-fixed-price-130496077314.html"),
                                           L"130496077314", GetParam());
    EXPECT_EQ(item.Seller, L"larrys_records");
    EXPECT_EQ(item.CurrentBid, -1);
    EXPECT_EQ(item.BuyItNowPrice, -1);
    EXPECT_EQ(item.NumberOfBids, -1);
    EXPECT_EQ(item.SellerReputation, L"N/A");  // score present, percentage not
    EXPECT_EQ(item.Quantity, 1);
    EXPECT_EQ(item.Shipping, -1);  // its shipping span has "vi-is1-" classes
    EXPECT_EQ(item.ItemName, L"");
    EXPECT_EQ(item.AuctionEndTime, L"");
    EXPECT_EQ(item.TimeInSeconds, 0);
}

INSTANTIATE_TEST_SUITE_P(Sites, Page2011, testing::Values(UnitedStatesSite, UnitedKingdomSite));

// Pages cut short anywhere (an interrupted download) must not upset the readers.
TEST(RealPage, EveryTruncationReadsSafely) {
    const testing_support::ScopedTimeZone zone("UTC");
    for (const char* file :
         {"us-2011-fixed-price-130496077314.html", "us-2008-auction-sold-290261011803.html"}) {
        const std::wstring page = CleanedPage(file);
        for (std::size_t length = 0; length <= page.size(); length += 1009) {
            const std::wstring_view cut = std::wstring_view(page).substr(0, length);
            for (std::size_t site : {UnitedStatesSite, UnitedKingdomSite}) {
                const AuctionItem item = ReadAsRefresh(cut, L"130496077314", site);
                EXPECT_GE(item.Quantity, length == 0 ? 0 : 1);
            }
        }
    }
}

}  // namespace
}  // namespace gavelon
