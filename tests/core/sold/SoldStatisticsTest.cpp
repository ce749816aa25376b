// What sold listings went for: quartiles as NumPy and QUARTILE.INC give them, worked by hand,
// and the figures of a real sold-items page.
#include "core/sold/SoldStatistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../parse/PageFiles.h"
#include "base/SiteTable.h"
#include "parse/SearchPage.h"

namespace gavelon {
namespace {

struct QuantileCase {
    std::vector<double> sorted;
    double p;
    double expected;
};

// rank = (n - 1) * p; the value there, interpolated between its two neighbours.
const QuantileCase QuantileCases[] = {
    {{1, 2, 3, 4}, 0.25, 1.75},        // rank 0.75: 1 + 0.75 * (2 - 1)
    {{1, 2, 3, 4}, 0.5, 2.5},          // rank 1.5
    {{1, 2, 3, 4}, 0.75, 3.25},        // rank 2.25
    {{10, 20, 30, 40, 50}, 0.25, 20},  // rank 1, on a value
    {{10, 20, 30, 40, 50}, 0.75, 40},  // rank 3
    {{7}, 0.25, 7},                    // one value is every quantile
    {{7}, 0.75, 7},
    {{2, 9}, 0.5, 5.5},  // rank 0.5
    {{2, 9}, 0.0, 2},
    {{2, 9}, 1.0, 9},
    {{1, 1, 2, 3, 5, 8, 13}, 0.75, 6.5},  // rank 4.5: 5 + 0.5 * 3
};

class QuantileTest : public testing::TestWithParam<QuantileCase> {};

TEST_P(QuantileTest, InterpolatesBetweenTheClosestRanks) {
    EXPECT_DOUBLE_EQ(QuantileOfSorted(GetParam().sorted, GetParam().p), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, QuantileTest, testing::ValuesIn(QuantileCases));

SearchMatch Card(ListingOutcome outcome, double price, const wchar_t* currency = L"EUR",
                 double shipping = -1.0, CalendarDay day = {}) {
    SearchMatch match;
    match.Outcome = outcome;
    match.Bid = price;
    match.Currency = currency;
    match.Shipping = shipping;
    match.EndedOn = day;
    return match;
}

constexpr auto Sold = ListingOutcome::Sold;
constexpr auto NotSold = ListingOutcome::NotSold;
constexpr auto Live = ListingOutcome::Live;

struct StatisticsCase {
    const char* name;
    std::vector<SearchMatch> cards;
    SoldStatistics expected;
};

const StatisticsCase StatisticsCases[] = {
    {"NoCards", {}, {}},
    {"OnlyUnsold", {Card(NotSold, 5), Card(NotSold, 6)}, {.NotSold = 2, .Currency = L"EUR"}},
    // Prices 10, 20, 30, 40: ranks 0.75, 1.5, 2.25; with shipping 14, 20, 33 (the 40 shows
    // none): ranks 0.5, 1, 1.5.
    {"FourSoldShippingOnThree",
     {Card(Sold, 30, L"EUR", 3, {2026, 7, 9}), Card(Sold, 10, L"EUR", 4, {2026, 6, 30}),
      Card(Sold, 20, L"EUR", 0, {2026, 7, 1}), Card(Sold, 40, L"EUR", -1, {2026, 7, 2}),
      Card(NotSold, 9)},
     {.Sold = 4,
      .NotSold = 1,
      .Currency = L"EUR",
      .Prices = PriceSpread{4, 25, 17.5, 32.5, 10, 40},
      .WithShipping = PriceSpread{3, 20, 17, 26.5, 14, 33},
      .From = {2026, 6, 30},
      .To = {2026, 7, 9}}},
    // Three EUR cards against two in GBP: the GBP ones are left out whether sold or not, and
    // so is a card whose currency could not be told; live cards count nowhere.
    {"OtherCurrencyLeftOut",
     {Card(Sold, 1000, L"GBP"), Card(Sold, 8), Card(NotSold, 7, L"GBP"), Card(Sold, 12),
      Card(NotSold, 3), Card(Sold, 5, L""), Card(Live, 2), Card(Live, 2), Card(Live, 2)},
     {.Sold = 2,
      .NotSold = 1,
      .OtherCurrency = 3,
      .Currency = L"EUR",
      .Prices = PriceSpread{2, 10, 9, 11, 8, 12}}},
    // A tie between currencies goes to the first card's.
    {"TieGoesToTheFirst",
     {Card(Sold, 4, L"USD"), Card(Sold, 6, L"CAD")},
     {.Sold = 1, .OtherCurrency = 1, .Currency = L"USD", .Prices = PriceSpread{1, 4, 4, 4, 4, 4}}},
    // A sold card without its price counts as sold and gives no price.
    {"SoldWithoutPrice",
     {Card(Sold, -1, L"USD", -1, {2026, 1, 2}), Card(Sold, 3, L"USD")},
     {.Sold = 2,
      .Currency = L"USD",
      .Prices = PriceSpread{1, 3, 3, 3, 3, 3},
      .From = {2026, 1, 2},
      .To = {2026, 1, 2}}},
};

class SoldStatisticsTest : public testing::TestWithParam<StatisticsCase> {};

TEST_P(SoldStatisticsTest, CountsAndSpreadsTheSoldCards) {
    EXPECT_EQ(SoldStatisticsOf(GetParam().cards), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cards, SoldStatisticsTest, testing::ValuesIn(StatisticsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The real sold page of one seller's auctions (tests/fixtures/README.md). By hand from its
// cards: 28 captions say "Sold" and 32 "Ended"; the 28 sold prices in order are 8.00 ten times,
// 8.50, 8.50, 9.50, 10.50, 11.00, 13.50, 13.50, 14.50, 15.50, 16.50, 17.50, 18.50, 22.00, 22.49,
// 23.50, 36.67, 46.09, 72.00. Q1 at rank 27 * 0.25 = 6.75 lies between two 8.00s; the median
// at rank 13.5 between 10.50 and 11.00; Q3 at rank 20.25 between 17.50 and 18.50. Every card
// shows "+$7.00 delivery", which moves each figure by 7. Every one ended on 20 July 2026.
TEST(SoldStatisticsPageTest, RealSoldPageGivesTheFiguresWorkedByHand) {
    const SearchPageReading reading =
        ReadSearchPage(testing_support::ReadFixturePage("us-2026-search-sold-seller-auctions.html"),
                       UnitedStatesSite, 1784662680);
    const SoldStatistics statistics = SoldStatisticsOf(reading.Matches);
    EXPECT_EQ(statistics.Sold, 28);
    EXPECT_EQ(statistics.NotSold, 32);
    EXPECT_EQ(statistics.OtherCurrency, 0);
    EXPECT_EQ(statistics.Currency, L"USD");
    ASSERT_TRUE(statistics.Prices);
    EXPECT_EQ(statistics.Prices->Count, 28);
    EXPECT_DOUBLE_EQ(statistics.Prices->Q1, 8.00);
    EXPECT_DOUBLE_EQ(statistics.Prices->Median, 10.75);
    EXPECT_DOUBLE_EQ(statistics.Prices->Q3, 17.75);
    EXPECT_DOUBLE_EQ(statistics.Prices->Min, 8.00);
    EXPECT_DOUBLE_EQ(statistics.Prices->Max, 72.00);
    ASSERT_TRUE(statistics.WithShipping);
    EXPECT_EQ(statistics.WithShipping->Count, 28);
    EXPECT_DOUBLE_EQ(statistics.WithShipping->Q1, 15.00);
    EXPECT_DOUBLE_EQ(statistics.WithShipping->Median, 17.75);
    EXPECT_DOUBLE_EQ(statistics.WithShipping->Q3, 24.75);
    EXPECT_DOUBLE_EQ(statistics.WithShipping->Min, 15.00);
    EXPECT_DOUBLE_EQ(statistics.WithShipping->Max, 79.00);
    EXPECT_EQ(statistics.From, (CalendarDay{2026, 7, 20}));
    EXPECT_EQ(statistics.To, (CalendarDay{2026, 7, 20}));
    // The answer keeps every ended card, the 32 unsold ones marked so.
    const std::vector<SoldListing> listings = EndedListingsOf(reading.Matches);
    ASSERT_EQ(listings.size(), 60u);
    EXPECT_EQ(std::count_if(listings.begin(), listings.end(),
                            [](const SoldListing& listing) { return listing.Sold; }),
              28);
    EXPECT_EQ(listings.front().ItemNumber, reading.Matches.front().ItemNumber);
    EXPECT_EQ(listings.front().EndedOn, (CalendarDay{2026, 7, 20}));
}

// Live cards are no part of what an answer keeps; an ended card keeps what it showed.
TEST(EndedListingsTest, KeepsTheEndedCardsInThePagesOrder) {
    SearchMatch sold = Card(Sold, 12, L"GBP", 2.5, {2026, 3, 4});
    sold.ItemNumber = L"1";
    sold.Name = L"Tin Robot";
    sold.Bids = 3;
    SearchMatch unsold = Card(NotSold, 8);
    unsold.ItemNumber = L"3";
    const std::vector<SearchMatch> cards = {sold, Card(Live, 5), unsold};
    EXPECT_EQ(EndedListingsOf(cards), (std::vector<SoldListing>{
                                          {.ItemNumber = L"1",
                                           .Title = L"Tin Robot",
                                           .Price = 12,
                                           .Currency = L"GBP",
                                           .Shipping = 2.5,
                                           .Bids = 3,
                                           .EndedOn = {2026, 3, 4},
                                           .Sold = true},
                                          {.ItemNumber = L"3", .Price = 8, .Currency = L"EUR"},
                                      }));
}

}  // namespace
}  // namespace gavelon
