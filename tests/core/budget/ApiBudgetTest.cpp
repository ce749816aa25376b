// The day's calls of eBay's Browse API: what may be spent, and when the day begins again.
#include "core/budget/ApiBudget.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

// 2026-12-16 18:00 UTC; the day ends at 2026-12-17 08:00 UTC, midnight in California.
constexpr std::int64_t Now = 1'797'444'000;
// The span from Now is 50,400 seconds, 14 hours, so moving the clock from one to the other crosses
// exactly one reset.
constexpr std::int64_t Midnight = 1'797'494'400;

// The budget reads its clock through the lambda, so a test moves time by assigning now. That
// member is declared before budget and is therefore set before the budget can ask for it.
class ApiBudgetTest : public testing::Test {
protected:
    // Counts the calls granted before the first refusal, so it uses up whatever this kind of use
    // may still take.
    int SpendAll(ApiUse use) {
        int spent = 0;
        while (budget.TrySpend(use)) {
            ++spent;
        }
        return spent;
    }

    std::int64_t now = Now;
    ApiBudget budget{[this] { return now; }};
};

// A tenth of the limit of 100 is 10, so helpful calls stop with 10 of the 30 left, after 20.
// Counting down to zero does not set the spent flag.
TEST_F(ApiBudgetTest, HelpfulCallsLeaveTheLastTenthToVitalOnes) {
    budget.Learn({.Limit = 100, .Remaining = 30, .ResetUtc = Midnight});
    EXPECT_EQ(SpendAll(ApiUse::Helpful), 20);
    EXPECT_EQ(SpendAll(ApiUse::Vital), 10);
    EXPECT_EQ(budget.Figures(), (ApiBudgetFigures{100, 0, Midnight, false}));
}

TEST_F(ApiBudgetTest, CountsDownFromEbaysDefaultUntilTheFirstFigures) {
    EXPECT_EQ(budget.Figures(), (ApiBudgetFigures{ApiBudget::DefaultDailyCalls,
                                                  ApiBudget::DefaultDailyCalls, Midnight, false}));
    ASSERT_TRUE(budget.TrySpend(ApiUse::Vital));
    EXPECT_EQ(budget.Figures().Remaining, ApiBudget::DefaultDailyCalls - 1);
}

// Once marked spent, even vital calls are refused until the clock reaches the reset itself; one
// second before is still the old day. The first call afterwards leaves the default less one, and
// the next reset lies 86,400 seconds later.
TEST_F(ApiBudgetTest, SpentDayEndsAtMidnightInCalifornia) {
    budget.MarkSpent();
    EXPECT_FALSE(budget.TrySpend(ApiUse::Vital));
    EXPECT_TRUE(budget.Figures().Spent);
    now = Midnight - 1;
    EXPECT_FALSE(budget.TrySpend(ApiUse::Vital));
    now = Midnight;
    EXPECT_TRUE(budget.TrySpend(ApiUse::Vital));
    EXPECT_EQ(budget.Figures(),
              (ApiBudgetFigures{ApiBudget::DefaultDailyCalls, ApiBudget::DefaultDailyCalls - 1,
                                Midnight + 86400, false}));
}

struct FiguresCase {
    const char* name;
    ApiQuota quota;
    ApiBudgetFigures figures;
};

class ApiBudgetFiguresTest : public ApiBudgetTest,
                             public testing::WithParamInterface<FiguresCase> {};

// One call is spent first, so a refused quota shows as Default - 1 and cannot be mistaken for a
// fresh count.
TEST_P(ApiBudgetFiguresTest, EbaysFiguresReplaceTheCount) {
    ASSERT_TRUE(budget.TrySpend(ApiUse::Vital));
    budget.Learn(GetParam().quota);
    EXPECT_EQ(budget.Figures(), GetParam().figures);
}

constexpr int Default = ApiBudget::DefaultDailyCalls;

INSTANTIATE_TEST_SUITE_P(
    Answers, ApiBudgetFiguresTest,
    testing::Values(
        FiguresCase{"Taken", {5000, 3210, Midnight}, {5000, 3210, Midnight, false}},
        FiguresCase{"AGreaterLimit", {25000, 24000, Midnight}, {25000, 24000, Midnight, false}},
        FiguresCase{"NoneLeftIsSpent", {5000, 0, Midnight}, {5000, 0, Midnight, true}},
        // A reset already past tells nothing about today.
        FiguresCase{"ResetPast", {5000, 0, Now - 1}, {Default, Default - 1, Midnight, false}},
        FiguresCase{"NoLimit", {0, 0, Midnight}, {Default, Default - 1, Midnight, false}}),
    [](const testing::TestParamInfo<FiguresCase>& info) { return info.param.name; });

TEST_F(ApiBudgetTest, EbayIsAskedAtFirstAndThenEveryHalfHour) {
    EXPECT_TRUE(budget.ClaimFiguresAsk());
    EXPECT_FALSE(budget.ClaimFiguresAsk());
    // One second short of the interval is still too early; the next second allows it.
    now += ApiBudget::FiguresAskedEvery - 1;
    EXPECT_FALSE(budget.ClaimFiguresAsk());
    now += 1;
    EXPECT_TRUE(budget.ClaimFiguresAsk());
    // A clock set back does not silence the asking.
    now -= 3600;
    EXPECT_TRUE(budget.ClaimFiguresAsk());
}

}  // namespace
}  // namespace gavelon
