// Sold-items pages: at most 30 in any hour, never two within 20 seconds.
#include "core/sold/SoldPageBudget.h"

#include <gtest/gtest.h>

#include <vector>

namespace gavelon {
namespace {

constexpr std::int64_t Start = 1'800'000'000;

struct Ask {
    std::int64_t at;  // seconds after Start
    bool taken;
};

struct BudgetCase {
    const char* name;
    std::vector<Ask> asks;
};

std::vector<Ask> EveryTwoMinutesFor(int pages) {
    std::vector<Ask> asks;
    for (int page = 0; page < pages; ++page) {
        asks.push_back({page * 120, true});
    }
    return asks;
}

std::vector<Ask> ThirtyThenMore() {
    std::vector<Ask> asks;
    for (int page = 0; page < 30; ++page) {
        asks.push_back({page * 20, true});  // the 30th at 580 s
    }
    asks.push_back({600, false});   // 31 within the hour
    asks.push_back({3599, false});  // the first is still within the hour
    asks.push_back({3600, true});   // the first has left it
    asks.push_back({3610, false});  // too soon after the last
    asks.push_back({3620, true});   // the second has left the hour
    return asks;
}

const BudgetCase BudgetCases[] = {
    {"FirstPageAtOnce", {{0, true}}},
    // A burst: the second and third within the gap are refused, the fourth is past it.
    {"NoBurst", {{0, true}, {1, false}, {19, false}, {20, true}, {25, false}}},
    {"SteadyPagesAllTaken", EveryTwoMinutesFor(40)},
    {"ThirtyAnHour", ThirtyThenMore()},
    // A refused ask spends nothing.
    {"RefusedSpendsNothing", {{0, true}, {10, false}, {10, false}, {20, true}}},
    // The clock set back an hour: the last page counts as taken at the first ask since.
    {"ClockSetBack", {{0, true}, {-3600, false}, {-3580, true}}},
};

class SoldPageBudgetTest : public testing::TestWithParam<BudgetCase> {};

TEST_P(SoldPageBudgetTest, TakesPagesWithinTheBudget) {
    std::int64_t now = Start;
    SoldPageBudget budget([&now] { return now; });
    for (const Ask& ask : GetParam().asks) {
        now = Start + ask.at;
        SCOPED_TRACE(ask.at);
        const std::int64_t next = budget.NextAllowedAt();
        EXPECT_EQ(next <= now, ask.taken);
        EXPECT_EQ(budget.TryTake(), ask.taken);
    }
}

INSTANTIATE_TEST_SUITE_P(Asks, SoldPageBudgetTest, testing::ValuesIn(BudgetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoldPageBudgetWaitTest, TellsWhenTheNextPageMayGo) {
    std::int64_t now = Start;
    SoldPageBudget budget([&now] { return now; });
    EXPECT_EQ(budget.NextAllowedAt(), Start);
    for (int page = 0; page < 30; ++page) {
        now = Start + page * 20;
        ASSERT_TRUE(budget.TryTake());
    }
    EXPECT_EQ(budget.NextAllowedAt(), Start + 3600);
}

}  // namespace
}  // namespace gavelon
