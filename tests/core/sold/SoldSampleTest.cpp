// Sold-items searches through the real download path against the sample eBay, which answers
// them with sold and unsold cards in each site's language and currency.
#include <gtest/gtest.h>

#include "../SampleEbayProxy.h"
#include "base/CivilTime.h"
#include "core/sold/SoldPrices.h"
#include "core/sold/SoldStatistics.h"

namespace gavelon {
namespace {

struct SampleCase {
    const char* name;
    std::size_t site;
    const wchar_t* words;
    bool auctionsOnly;
    const wchar_t* currency;
    PriceSpread prices;
    std::optional<PriceSpread> withShipping;
    int daysBackFirst;
};

// The sample's lamps: sold auctions at 45.50 (+8.50, a day ago), 30.00 (+5.00, two days) and
// 62.00 (no shipping shown, four days), one at 20.00 ended unsold, and a fixed-price sale at
// 40.00 (+7.00, six days). The auctions: ranks 0.5, 1 and 1.5 of 30, 45.50, 62; with shipping
// 35 and 54 alone. Every listing: ranks 0.75, 1.5, 2.25 of 30, 40, 45.50, 62; with shipping
// 35, 47, 54.
const PriceSpread AuctionPrices{3, 45.5, 37.75, 53.75, 30, 62};
const PriceSpread AuctionsShipped{2, 44.5, 39.75, 49.25, 35, 54};
const SampleCase SampleCases[] = {
    {"UnitedStates", 0, L"lamp", true, L"USD", AuctionPrices, AuctionsShipped, 4},
    {"Germany", 7, L"Messinglampe", true, L"EUR", AuctionPrices, AuctionsShipped, 4},
    {"France", 6, L"laiton", true, L"EUR", AuctionPrices, AuctionsShipped, 4},
    {"Netherlands", 10, L"koperen", true, L"EUR", AuctionPrices, AuctionsShipped, 4},
    {"Spain", 12, L"lat\u00f3n", true, L"EUR", AuctionPrices, AuctionsShipped, 4},
    {"EveryListing", 0, L"lamp", false, L"USD", PriceSpread{4, 42.75, 37.5, 49.625, 30, 62},
     PriceSpread{3, 47, 41, 50.5, 35, 54}, 6},
};

class SoldSampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SoldSampleTest, ReadsTheSitesSoldPage) {
    const SampleCase& c = GetParam();
    SampleEbayProxy proxy;
    const std::int64_t now = proxy.Pages().Moments().Now();
    const FoundMatches found = ReadSoldSearchPage(
        {.Keywords = c.words, .Site = c.site, .AuctionsOnly = c.auctionsOnly}, now);
    ASSERT_EQ(found.Outcome, SearchOutcome::Found);
    const SoldStatistics statistics = SoldStatisticsOf(found.Matches);
    EXPECT_EQ(statistics.Sold, c.prices.Count);
    EXPECT_EQ(statistics.NotSold, 1);
    EXPECT_EQ(statistics.OtherCurrency, 0);
    EXPECT_EQ(statistics.Currency, c.currency);
    EXPECT_EQ(statistics.Prices, c.prices);
    EXPECT_EQ(statistics.WithShipping, c.withShipping);
    const auto dayBefore = [now](int days) {
        const CivilTime civil = CivilFromWallSeconds(now - days * 86400);
        return CalendarDay{static_cast<int>(civil.Year), civil.Month, civil.Day};
    };
    EXPECT_EQ(statistics.From, dayBefore(c.daysBackFirst));
    EXPECT_EQ(statistics.To, dayBefore(1));
}

INSTANTIATE_TEST_SUITE_P(Sites, SoldSampleTest, testing::ValuesIn(SampleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
