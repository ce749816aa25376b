// A real ebay.com page from 2011 (see tests/fixtures/README.md): its layout is neither of the
// two the readers know, so they must stay well-behaved on it and report facts as missing.
#include <gtest/gtest.h>

#include "PageFiles.h"
#include "TimeZone.h"
#include "base/SiteTable.h"
#include "parse/Details.h"
#include "parse/ItemPage.h"
#include "parse/Text.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

std::wstring CleanedRealPage() {
    std::wstring page = testing_support::ReadFixturePage("us-2011-fixed-price-130496077314.html");
    CleanPage(page);
    return page;
}

AuctionItem ReadAsRefresh(std::wstring_view page, std::size_t site) {
    const std::wstring lowered = LowerAscii(page);
    const LoweredPage cleaned(page, lowered);
    AuctionItem item;
    item.eBayItemNumber = L"130496077314";
    const bool unitedStates = site == UnitedStatesSite;
    if (ReadItemDetails(cleaned, unitedStates, item)) {
        const TitleMarkers first =
            TitleMarkersOf(SiteTable[unitedStates ? UnitedStatesSite : UnitedKingdomSite]);
        ParseTitleAndEndTime(true, first, cleaned, item);
        ParseTitleAndEndTime(false, TitleMarkersOf(SiteTable[site]), cleaned, item);
    }
    return item;
}

TEST(RealPage, UnitedStatesReadingFindsNoClassicFacts) {
    const AuctionItem item = ReadAsRefresh(CleanedRealPage(), UnitedStatesSite);
    EXPECT_EQ(item.CurrentBid, -1);
    EXPECT_EQ(item.BuyItNowPrice, -1);
    EXPECT_EQ(item.NumberOfBids, 0);
    EXPECT_EQ(item.SellerReputation, L"N/A");
    EXPECT_EQ(item.Quantity, 1);
    EXPECT_EQ(item.Shipping, -1);
    EXPECT_EQ(item.Seller, L"");
    // The 2011 title ("... | eBay") has no end time, so name and time stay as they were.
    EXPECT_EQ(item.ItemName, L"");
    EXPECT_EQ(item.TimeInSeconds, 0);
}

TEST(RealPage, CurrentReaderTakesItsV4PageButFindsFewFacts) {
    const AuctionItem item = ReadAsRefresh(CleanedRealPage(), UnitedKingdomSite);
    EXPECT_EQ(item.CurrentBid, -1);
    EXPECT_EQ(item.NumberOfBids, -1);
    EXPECT_EQ(item.SellerReputation, L"N/A");  // score present, percentage not
    EXPECT_EQ(item.Quantity, 1);
    EXPECT_EQ(item.Shipping, -1);  // its shipping span has "vi-is1-" classes
    // Its "seller=" link ends with a quotation mark, not "&": the cut runs on to the next "&".
    EXPECT_TRUE(item.Seller.starts_with(L"larrys_records\""));
}

// Pages cut short anywhere (an interrupted download) must not upset the readers.
TEST(RealPage, EveryTruncationReadsSafely) {
    const testing_support::ScopedTimeZone zone("UTC");
    const std::wstring page = CleanedRealPage();
    for (std::size_t length = 0; length <= page.size(); length += 1009) {
        const std::wstring_view cut = std::wstring_view(page).substr(0, length);
        for (std::size_t site : {UnitedStatesSite, std::size_t{7}, UnitedKingdomSite}) {
            const AuctionItem item = ReadAsRefresh(cut, site);
            EXPECT_GE(item.Quantity, length == 0 ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace gavelon
