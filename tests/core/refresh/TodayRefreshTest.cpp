// The real pages of today's layout read through the refresh itself, served by the sample eBay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include "SampleEbayProxy.h"
#include "SampleItems.h"
#include "SampleServer.h"
#include "TestCertificates.h"
#include "WallClock.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "core/refresh/ItemRefresh.h"
#include "net/HttpAgent.h"
#include "parse/HourOffset.h"

namespace gavelon {
namespace {

using ::testing::ElementsAre;

constexpr std::size_t Germany = 7;

std::string FixtureBytes(const std::string& name) {
    std::ifstream file(std::string(GAVELON_FIXTURE_DIR) + "/" + name, std::ios::binary);
    if (!file) {
        throw std::runtime_error("missing fixture " + name);
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ItemTarget(const std::string& number) {
    return "/ws/eBayISAPI.dll?ViewItem&item=" + number + "&rd=1";
}

class TodayRefreshTest : public ::testing::Test {
protected:
    void SetUp() override { HourOffset = 8; }

    // A stored name and end time that only a title pass could write over.
    AuctionItem RefreshFrom(const std::string& host, const std::string& file,
                            const std::string& number, std::size_t site) {
        proxy.Pages().SetPage(host, ItemTarget(number), {.body = FixtureBytes(file)});
        AuctionItem item;
        item.eBayItemNumber = std::wstring(number.begin(), number.end());
        item.ItemName = L"Stored";
        item.AuctionEndTime = L"Stored end";
        EXPECT_EQ(RefreshItem(item, SiteTable[site]), RefreshOutcome::Read);
        return item;
    }

    SampleEbayProxy proxy;
};

TEST_F(TodayRefreshTest, UnitedStatesPageGivesEveryFactOfItsTable) {
    const AuctionItem item = RefreshFrom("cgi.ebay.com", "us-2025-fixed-price-226771798286.html",
                                         "226771798286", UnitedStatesSite);
    EXPECT_EQ(item.ItemName, L"NVIDIA GeForce RTX 5090 FE Founders Edition");
    EXPECT_EQ(item.BuyItNowPrice, 3500);
    EXPECT_EQ(item.CurrencyUnit, L"EUR");
    EXPECT_EQ(item.CurrentBid, -1);
    EXPECT_EQ(item.NumberOfBids, -1);
    EXPECT_EQ(item.Shipping, 150);
    EXPECT_EQ(item.Seller, L"salomon0651");
    EXPECT_EQ(item.SellerReputation, L"113 | 100%");
    // The page shows no end time: the title's "| eBay" must not make one up either.
    EXPECT_EQ(item.AuctionEndTime, L"Stored end");
}

// For Germany the German page in today's layout is the only download: its name, prices and
// exact end time stand, the end told in the German site's time.
TEST_F(TodayRefreshTest, GermanSiteNeedsNoSecondPage) {
    const AuctionItem item = RefreshFrom(
        "cgi.ebay.de", "de-2026-fixed-price-offer-198187151691.html", "198187151691", Germany);
    EXPECT_THAT(proxy.Requests(), ElementsAre("cgi.ebay.de" + ItemTarget("198187151691")));
    EXPECT_EQ(item.ItemName, L"LEGO 4 Juniors: Gro\u00dfes Piratenschiff (7075)");
    EXPECT_EQ(item.AuctionEndTime, L"14.04.26 15:50:04 MESZ");
    EXPECT_EQ(item.TimeInSeconds, 1776174604);
    EXPECT_EQ(item.BuyItNowPrice, 164);
    EXPECT_EQ(item.CurrencyUnit, L"EUR");
    EXPECT_EQ(item.Shipping, 6.19);
    EXPECT_EQ(item.Seller, L"richiengel");
    EXPECT_EQ(item.SellerReputation, L"397 | 100%");
}

TEST_F(TodayRefreshTest, ErrorPageIsAFailedDownload) {
    proxy.Pages().SetPage("cgi.ebay.co.uk", ItemTarget("110123456789"),
                          {.body = "<html><head><title>Error Page | eBay</title></head><body>"
                                   "Reference 110123456789</body></html>"});
    AuctionItem item;
    item.eBayItemNumber = L"110123456789";
    item.ItemName = L"Stored";
    const AuctionItem stored = item;
    EXPECT_NE(RefreshItem(item, SiteTable[UnitedKingdomSite]), RefreshOutcome::Read);
    EXPECT_EQ(item, stored);
}

// The real item pages of every layout, served whole, then cut on the way as a connection that
// closes without a length cuts them (the length sent matches what came): each whole page reads,
// and no cut one is taken for a page with facts missing.
struct RealPageCase {
    const char* file;
    const char* host;
    const char* number;
    std::size_t site;
};

void PrintTo(const RealPageCase& c, std::ostream* out) {
    *out << c.file;
}

class RealPageRefreshTest : public TodayRefreshTest,
                            public ::testing::WithParamInterface<RealPageCase> {};

TEST_P(RealPageRefreshTest, ReadsWholeAndRefusesCut) {
    const RealPageCase& c = GetParam();
    const std::string whole = FixtureBytes(c.file);
    for (const int percent : {50, 60, 95}) {
        proxy.Pages().SetPage(c.host, ItemTarget(c.number),
                              {.body = whole.substr(0, whole.size() * percent / 100)});
        AuctionItem item;
        item.eBayItemNumber = std::wstring(c.number, c.number + std::strlen(c.number));
        item.ItemName = L"Stored";
        item.Seller = L"stored_seller";
        item.CurrentBid = 12.5;
        const AuctionItem stored = item;
        EXPECT_EQ(RefreshItem(item, SiteTable[c.site]), RefreshOutcome::Unreadable) << percent;
        EXPECT_EQ(item, stored) << percent;
    }
    const AuctionItem item = RefreshFrom(c.host, c.file, c.number, c.site);
    EXPECT_NE(item.ItemName, L"Stored");
    EXPECT_FALSE(item.Seller.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RealPageRefreshTest,
    ::testing::Values(RealPageCase{"us-2008-auction-sold-290261011803.html", "cgi.ebay.com",
                                   "290261011803", UnitedStatesSite},
                      RealPageCase{"us-2008-fixed-price-offer-180290514231.html", "cgi.ebay.com",
                                   "180290514231", UnitedStatesSite},
                      RealPageCase{"us-2008-auction-reserve-not-met-320301049330.html",
                                   "cgi.ebay.com", "320301049330", UnitedStatesSite},
                      RealPageCase{"us-2025-fixed-price-226771798286.html", "cgi.ebay.com",
                                   "226771798286", UnitedStatesSite},
                      RealPageCase{"de-2026-fixed-price-offer-198187151691.html", "cgi.ebay.co.uk",
                                   "198187151691", Germany},
                      RealPageCase{"uk-2026-auction-live-336671046336.excerpt.html",
                                   "cgi.ebay.co.uk", "336671046336", UnitedKingdomSite}));

// The sample eBay's items in today's layout, read as the program reads them.
TEST_F(TodayRefreshTest, SampleAuctionWithBidsAndBuyItNow) {
    AuctionItem item;
    item.eBayItemNumber = L"200000000101";
    ASSERT_EQ(RefreshItem(item, SiteTable[Germany]), RefreshOutcome::Read);
    EXPECT_THAT(proxy.Requests(), ElementsAre("cgi.ebay.de" + ItemTarget("200000000101")));
    EXPECT_EQ(item.ItemName, L"Mantel Clock");
    EXPECT_EQ(item.CurrentBid, 87.5);
    EXPECT_EQ(item.BuyItNowPrice, 199);
    // Priced as the German site prices.
    EXPECT_EQ(item.CurrencyUnit, L"EUR");
    EXPECT_EQ(item.NumberOfBids, 6);
    EXPECT_EQ(item.ReserveMet, 1);
    EXPECT_EQ(item.Shipping, 12.5);
    EXPECT_EQ(item.Seller, L"clockwork_hall");
    EXPECT_EQ(item.SellerReputation, L"2044 | 99.6%");
    const std::int64_t end =
        sample::ItemEndTime(*sample::FindSampleItem("200000000101"), proxy.StartTime());
    EXPECT_EQ(item.TimeInSeconds, end);
    EXPECT_EQ(item.AuctionEndTime, SiteTimeText(end, Germany));
}

TEST_F(TodayRefreshTest, SampleFixedPriceWithFreeShipping) {
    AuctionItem item;
    item.eBayItemNumber = L"200000000102";
    ASSERT_EQ(RefreshItem(item, SiteTable[UnitedStatesSite]), RefreshOutcome::Read);
    EXPECT_EQ(item.ItemName, L"Wool Blanket");
    EXPECT_EQ(item.CurrentBid, -1);
    EXPECT_EQ(item.BuyItNowPrice, 45);
    EXPECT_EQ(item.CurrencyUnit, L"US $");
    EXPECT_EQ(item.NumberOfBids, -1);
    EXPECT_EQ(item.Quantity, 7);
    EXPECT_EQ(item.Shipping, 0);
}

TEST_F(TodayRefreshTest, SampleEndedAuction) {
    AuctionItem item;
    item.eBayItemNumber = L"200000000103";
    ASSERT_EQ(RefreshItem(item, SiteTable[UnitedKingdomSite]), RefreshOutcome::Read);
    EXPECT_EQ(item.NumberOfBids, 11);
    EXPECT_LT(item.TimeInSeconds, proxy.Pages().Moments().Now());
}

// As on eBay today, the old address redirects to the item's https page; the download follows it
// and trusts the sample's test authority only because this test says so.
TEST_F(TodayRefreshTest, FollowsTheRedirectToTheHttpsItemPage) {
    const sample::TestCertificates certificates({"www.ebay.co.uk.localhost"});
    sample::SampleServer httpsServer(proxy.Pages(), certificates);
    const int httpsPort = httpsServer.Start();
    ASSERT_GT(httpsPort, 0);
    proxy.Pages().RedirectTodayItemsToHttps(httpsPort);
    SetTrustedCaFileForTesting(certificates.CaFile());
    // The https page is reached directly, never through a proxy the machine may name.
    setenv("no_proxy", "localhost", 1);

    AuctionItem item;
    item.eBayItemNumber = L"200000000101";
    const bool read = RefreshItem(item, SiteTable[UnitedKingdomSite]) == RefreshOutcome::Read;
    unsetenv("no_proxy");
    SetTrustedCaFileForTesting("");
    httpsServer.Stop();
    ASSERT_TRUE(read);
    EXPECT_EQ(item.ItemName, L"Mantel Clock");
    EXPECT_EQ(item.CurrentBid, 87.5);
}

}  // namespace
}  // namespace gavelon
