// The list's refresh by the clock's instants, and the near-end checks' cadence.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/refresh/RefreshSchedule.h"

namespace gavelon {
namespace {

constexpr std::int64_t Start = 1'300'000'000;

// One tick: the clock's reading, the rate in force and whether a refresh falls due on it.
struct TickStep {
    std::int64_t at;
    int rate;
    bool due;
};

struct ScheduleCase {
    const char* name;
    std::vector<TickStep> ticks;
};

const ScheduleCase ScheduleCases[] = {
    {"TheFirstTickRefreshesWhateverTheRate", {{Start, 0, true}, {Start + 7200, 0, false}}},
    {"NegativeIsOff", {{Start, -3, true}, {Start + 86400, -3, false}}},
    {"DueAtTheRateNotASecondBefore",
     {{Start, 1, true},
      {Start + 59, 1, false},
      {Start + 60, 1, true},
      {Start + 119, 1, false},
      {Start + 120, 1, true}}},
    {"EveryFifteenMinutes", {{Start, 15, true}, {Start + 899, 15, false}, {Start + 900, 15, true}}},
    // The timer fired 3 s late: the refresh runs on it, and the ticks after it, in the same
    // second and the next, start no second one.
    {"ALateTickRefreshesOnce",
     {{Start, 15, true},
      {Start + 903, 15, true},
      {Start + 903, 15, false},
      {Start + 904, 15, false},
      {Start + 1802, 15, false},
      {Start + 1803, 15, true}}},
    // A timer that skipped ticks for an hour refreshes once when it comes back.
    {"SkippedTicksRefreshOnce",
     {{Start, 15, true}, {Start + 3600, 15, true}, {Start + 3601, 15, false}}},
    {"ALowerRateAppliesToTheWaitUnderWay",
     {{Start, 15, true},
      {Start + 80, 15, false},
      {Start + 81, 1, true},
      {Start + 140, 1, false},
      {Start + 141, 1, true}}},
    {"AHigherRateAppliesToTheWaitUnderWay",
     {{Start, 1, true},
      {Start + 30, 30, false},
      {Start + 1799, 30, false},
      {Start + 1800, 30, true}}},
    {"SwitchedOffAndOnAgainPlansFromTheLastStart",
     {{Start, 15, true},
      {Start + 600, 0, false},
      {Start + 1000, 0, false},
      {Start + 1001, 15, true}}},
    // Set back two hours: the next refresh comes a rate after the new time, not two hours on.
    {"AClockSetBackWaitsNoLongerThanTheRate",
     {{Start, 15, true},
      {Start - 7200, 15, false},
      {Start - 7200 + 899, 15, false},
      {Start - 7200 + 900, 15, true}}},
    {"AClockSetForwardRefreshesAtOnce",
     {{Start, 15, true},
      {Start + 10, 15, false},
      {Start + 7200, 15, true},
      {Start + 7201, 15, false}}},
};

class RefreshScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(RefreshScheduleTest, RefreshesOnTheFirstTickAtOrAfterEachDeadline) {
    std::int64_t now = 0;
    RefreshSchedule schedule([&now] { return now; });
    for (std::size_t i = 0; i < GetParam().ticks.size(); ++i) {
        const TickStep& tick = GetParam().ticks[i];
        now = tick.at;
        EXPECT_EQ(schedule.TakeRefreshDue(tick.rate), tick.due) << "tick " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, RefreshScheduleTest, ::testing::ValuesIn(ScheduleCases),
                         [](const auto& info) { return info.param.name; });

// Five ticks a second: the near-end reads are planned once for each second the clock shows,
// also for a second it shows again after being set back.
TEST(RefreshScheduleNearEnd, ChecksOnceForEachSecondTheClockShows) {
    std::int64_t now = Start;
    RefreshSchedule schedule([&now] { return now; });
    const std::int64_t readings[] = {Start,     Start,     Start + 1, Start + 1,
                                     Start + 1, Start + 4, Start - 60};
    std::vector<std::int64_t> checks;
    for (const std::int64_t reading : readings) {
        now = reading;
        if (const std::optional<std::int64_t> check = schedule.TakeNearEndCheck()) {
            checks.push_back(*check);
        }
    }
    EXPECT_EQ(checks, (std::vector<std::int64_t>{Start, Start + 1, Start + 4, Start - 60}));
}

TEST(RefreshScheduleNearEnd, TheClocksZeroIsASecondLikeAnyOther) {
    std::int64_t now = 0;
    RefreshSchedule schedule([&now] { return now; });
    EXPECT_EQ(schedule.TakeNearEndCheck(), std::optional<std::int64_t>(0));
    EXPECT_EQ(schedule.TakeNearEndCheck(), std::nullopt);
}

}  // namespace
}  // namespace gavelon
