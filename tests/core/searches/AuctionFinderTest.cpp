// A search takes the API while keys are set and the day's calls allow, the search pages
// otherwise, and gives the same matches either way.
#include "core/searches/AuctionFinder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../SampleEbayProxy.h"
#include "BrowseApi.h"

namespace gavelon {
namespace {

// One set of conditions and the source expected to answer under them.
struct FinderCase {
    const char* name;
    bool keys;
    sample::ApiFault fault;
    SampleSource source;
};

class AuctionFinderTest : public testing::TestWithParam<FinderCase> {
protected:
    // The address is set before each test body runs and removed afterwards, so that it does not
    // leak into other tests of the same process.
    AuctionFinderTest() { setenv("GAVELON_EBAY_API", "http://localhost", 1); }
    ~AuctionFinderTest() override { unsetenv("GAVELON_EBAY_API"); }

    SampleEbayProxy proxy;
};

TEST_P(AuctionFinderTest, TakesTheSourceThatServes) {
    const FinderCase& c = GetParam();
    proxy.Pages().Api().SetFault(c.fault);
    // The reader and the search share the sample site's own clock, so the seven-day window is
    // measured from the same moment as the sample's auctions.
    const std::int64_t now = proxy.Pages().Moments().Now();
    ItemReader reader([now] { return now; });
    if (c.keys) {
        reader.SetKeys(
            {std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    }
    const FoundMatches found = FindAuctions(
        {.Keywords = L"tin", .MaxPrice = 10, .EndingWithinHours = 24 * 7}, now, reader.Access());
    // These expectations are the same for every case: falling back to the page must not change
    // which auction is found or its bid.
    EXPECT_EQ(found.Outcome, SearchOutcome::Found);
    EXPECT_EQ(found.Source, c.source);
    ASSERT_EQ(found.Matches.size(), 1u);
    EXPECT_EQ(found.Matches[0].ItemNumber, L"200000000013");
    EXPECT_EQ(found.Matches[0].Bid, 7.0);
    // A search answered by the API costs one call of the day's budget. The count is not checked
    // when the page served.
    if (c.source == SampleSource::Api) {
        EXPECT_EQ(reader.BudgetFigures()->Remaining, ApiBudget::DefaultDailyCalls - 1);
    }
}

// Missing keys, spent calls and a failing API each lead to the page; only working keys with calls
// left lead to the API.
INSTANTIATE_TEST_SUITE_P(
    Sources, AuctionFinderTest,
    testing::Values(
        FinderCase{"NoKeys", false, sample::ApiFault::None, SampleSource::Page},
        FinderCase{"Keys", true, sample::ApiFault::None, SampleSource::Api},
        // getRateLimits says the day's calls are spent: the page serves.
        FinderCase{"CallsSpent", true, sample::ApiFault::RateLimited, SampleSource::Page},
        FinderCase{"ApiFailing", true, sample::ApiFault::ServerError, SampleSource::Page}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AuctionFinderPageTest, APageThatIsNotASearchResultSaysSo) {
    SampleEbayProxy proxy;
    const SearchQuery query{.Keywords = L"tin"};
    // The page is placed at the address this query is expected to ask for, and FindAuctionsOnPage
    // is called directly, so the API plays no part. A page without search results must count as
    // unreadable, not as a search with no matches; the 503 below counts as unreachable.
    proxy.Pages().SetPage("www.ebay.com", "/sch/i.html?_nkw=tin&LH_Auction=1&_sop=1",
                          {.body = "<html><body>Please verify yourself</body></html>"});
    EXPECT_EQ(FindAuctionsOnPage(query, 0).Outcome, SearchOutcome::Unreadable);
    proxy.Pages().SetPage("www.ebay.com", "/sch/i.html?_nkw=tin&LH_Auction=1&_sop=1",
                          {.status = 503, .body = "busy"});
    EXPECT_EQ(FindAuctionsOnPage(query, 0).Outcome, SearchOutcome::Unreachable);
}

}  // namespace
}  // namespace gavelon
