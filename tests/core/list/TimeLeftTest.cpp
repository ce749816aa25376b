#include "core/list/TimeLeft.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "FakeClocks.h"
#include "core/clock/EbayClock.h"
#include "core/refresh/ViewTimer.h"

namespace gavelon {
namespace {

constexpr std::int64_t Now = 1'300'000'000;  // March 2011
constexpr std::int64_t Mid2037 = 2'130'019'200;
constexpr std::int64_t Start2037Utc = 2'114'380'800;

TimeLeftValue Counting(std::int64_t secondsLeft) {
    return {.Kind = TimeLeftKind::Counting, .SecondsLeft = secondsLeft};
}

struct TimeLeftCase {
    const char* name;
    std::int64_t endTime;
    TimeLeftValue left;
    Urgency urgency;
};

const TimeLeftCase TimeLeftCases[] = {
    {"OneDay", Now + 86400, Counting(86400), Urgency::Calm},
    {"HundredDays", Now + 100 * 86400 + 59, Counting(100 * 86400 + 59), Urgency::Calm},
    {"OneHour", Now + 3600, Counting(3600), Urgency::Calm},
    {"JustUnderAnHour", Now + 3599, Counting(3599), Urgency::LastHour},
    {"OneSecond", Now + 1, Counting(1), Urgency::LastHour},
    {"EndsNow", Now, {.Kind = TimeLeftKind::Ended}, Urgency::Over},
    {"Past", Now - 500, {.Kind = TimeLeftKind::Ended}, Urgency::Over},
    {"NeverRead", 0, {.Kind = TimeLeftKind::NoEnd}, Urgency::Over},
    {"Year2037",
     Mid2037,
     {.Kind = TimeLeftKind::Indefinite, .SecondsLeft = Mid2037 - Now},
     Urgency::Indefinite},
    {"Year2038", Mid2037 + 366 * 86400, Counting(Mid2037 + 366 * 86400 - Now), Urgency::Calm},
};

class TimeLeftAtTest : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(TimeLeftAtTest, FollowsTheThresholds) {
    const TimeLeftValue left = TimeLeftAt(GetParam().endTime, Now);
    EXPECT_EQ(left, GetParam().left);
    EXPECT_EQ(UrgencyOf(left), GetParam().urgency);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TimeLeftAtTest, ::testing::ValuesIn(TimeLeftCases),
                         [](const auto& info) { return info.param.name; });

TEST(TimeLeftAt, IndefiniteStaysOnceTheClockPassesIt) {
    const TimeLeftValue left = TimeLeftAt(Mid2037, Mid2037 + 10);
    EXPECT_EQ(left.Kind, TimeLeftKind::Indefinite);
    EXPECT_EQ(left.SecondsLeft, 0);
}

TEST(TimeLeftAt, AnEndKeepsTheItemsResult) {
    EXPECT_EQ(TimeLeftAt(Now - 1, Now, 2),
              (TimeLeftValue{.Kind = TimeLeftKind::Ended, .Result = 2}));
    // A running item's result is no matter.
    EXPECT_EQ(TimeLeftAt(Now + 1, Now, 2), Counting(1));
}

// Two times left that a cell shows alike are one; two that it shows otherwise are not.
TEST(AsShown, AnHourOrMoreShowsWholeMinutesTheLastHourSeconds) {
    const struct {
        TimeLeftValue a;
        TimeLeftValue b;
        bool alike;
    } cases[] = {
        {Counting(86400 + 61), Counting(86400 + 119), true},
        {Counting(86400 + 59), Counting(86400 + 60), false},
        {Counting(3600), Counting(3659), true},
        {Counting(3599), Counting(3598), false},
        {{.Kind = TimeLeftKind::Indefinite, .SecondsLeft = 9},
         {.Kind = TimeLeftKind::Indefinite},
         true},
        {{.Kind = TimeLeftKind::Ended, .Result = 1}, {.Kind = TimeLeftKind::Ended}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AsShown(c.a) == AsShown(c.b), c.alike)
            << c.a.SecondsLeft << " and " << c.b.SecondsLeft;
    }
}

// Sets the time zone for one test and restores the previous one.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            m_previous = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (m_previous) {
            setenv("TZ", m_previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_previous;
};

TEST(TimeLeftAt, Year2037IsTheLocalYear) {
    // 2036-12-31 14:00 UTC is already 2037 fourteen hours east of Greenwich.
    const std::int64_t endTime = Start2037Utc - 10 * 3600;
    {
        const ZoneScope zone("KIR-14");
        EXPECT_EQ(TimeLeftAt(endTime, Now).Kind, TimeLeftKind::Indefinite);
    }
    {
        const ZoneScope zone("UTC0");
        EXPECT_EQ(TimeLeftAt(endTime, Now).Kind, TimeLeftKind::Counting);
    }
}

// Sixteen looks at the cell, each at another fraction of eBay's second, as the view's ticks
// fall: every tick shows the whole seconds left as of that instant, rounded up, and a tick
// falls on each of eBay's whole seconds, so the cell changes as the second does.
TEST(TimeLeftAt, CountsOnEbaysMillisecondsAndTicksOnItsSeconds) {
    constexpr std::int64_t EndMilliseconds = Now * 1000;
    for (int look = 0; look < 16; ++look) {
        SCOPED_TRACE(look);
        const std::int64_t startLeft = 312'700 - look * 62;
        testing_support::FakeBootClock boot;
        const EbayClock clock(testing_support::ComputerAtMilliseconds(EndMilliseconds - startLeft),
                              boot.Clock());
        EXPECT_EQ(TimeLeftAt(Now, clock.GetNow()).SecondsLeft, look * 62 <= 700 ? 313 : 312);
        int secondsTicked = 0;
        for (int tick = 0; tick < 10; ++tick) {
            const int wait = MillisecondsToNextViewTick(clock.NowMilliseconds());
            ASSERT_GT(wait, 0);
            ASSERT_LE(wait, ViewTimerMilliseconds);
            boot.Advance(std::chrono::milliseconds(wait));
            const std::int64_t leftMilliseconds = EndMilliseconds - clock.NowMilliseconds();
            secondsTicked += leftMilliseconds % 1000 == 0 ? 1 : 0;
            EXPECT_EQ(TimeLeftAt(Now, clock.GetNow()).SecondsLeft, (leftMilliseconds + 999) / 1000);
        }
        EXPECT_EQ(secondsTicked, 2);  // two seconds' worth of ticks
    }
}

}  // namespace
}  // namespace gavelon
