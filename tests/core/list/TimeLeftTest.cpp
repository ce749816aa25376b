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

struct TimeLeftCase {
    const char* name;
    std::int64_t endTime;
    std::wstring text;
    Rgb colour;
};

const TimeLeftCase TimeLeftCases[] = {
    {"OneDay", Now + 86400, L"1d 00h 00m", BlackText},
    {"DaysHoursMinutes", Now + 93784, L"1d 02h 03m", BlackText},
    {"HundredDays", Now + 100 * 86400 + 59, L"100d 00h 00m", BlackText},
    {"JustUnderADay", Now + 86399, L"23h 59m", BlackText},
    {"HoursMinutes", Now + 5025, L"01h 23m", BlackText},
    {"OneHour", Now + 3600, L"01h 00m", BlackText},
    {"JustUnderAnHour", Now + 3599, L"59m 59s", RedText},
    {"MinutesSeconds", Now + 754, L"12m 34s", RedText},
    {"OneSecond", Now + 1, L"00m 01s", RedText},
    {"EndsNow", Now, L"Ended", GreyText},
    {"Past", Now - 500, L"Ended", GreyText},
    {"NeverRead", 0, L"N/A", GreyText},
    {"Year2037", Mid2037, L"Indefinite", DarkBlueText},
    {"Year2038", Mid2037 + 366 * 86400, L"9972d 16h 53m", BlackText},
};

class TimeLeftText : public ::testing::TestWithParam<TimeLeftCase> {};

TEST_P(TimeLeftText, FollowsTheThresholds) {
    std::wstring text = L"left over from the last row";
    const TimeLeftLook look = DescribeTimeLeft(GetParam().endTime, Now, text);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(look.Colour, GetParam().colour);
    EXPECT_EQ(look.SecondsLeft, std::max<std::int64_t>(GetParam().endTime - Now, 0));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, TimeLeftText, ::testing::ValuesIn(TimeLeftCases),
                         [](const auto& info) { return info.param.name; });

TEST(TimeLeftText, IndefiniteStaysOnceTheClockPassesIt) {
    std::wstring text;
    const TimeLeftLook look = DescribeTimeLeft(Mid2037, Mid2037 + 10, text);
    EXPECT_EQ(text, L"Indefinite");
    EXPECT_EQ(look.SecondsLeft, 0);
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

TEST(TimeLeftText, Year2037IsTheLocalYear) {
    // 2036-12-31 14:00 UTC is already 2037 fourteen hours east of Greenwich.
    const std::int64_t endTime = Start2037Utc - 10 * 3600;
    std::wstring text;
    {
        const ZoneScope zone("KIR-14");
        DescribeTimeLeft(endTime, Now, text);
        EXPECT_EQ(text, L"Indefinite");
    }
    {
        const ZoneScope zone("UTC0");
        DescribeTimeLeft(endTime, Now, text);
        EXPECT_NE(text, L"Indefinite");
    }
}

// Sixteen looks at the cell, each at another fraction of eBay's second, as the view's ticks
// fall: every tick shows the whole seconds left as of that instant, rounded up, and a tick
// falls on each of eBay's whole seconds, so the cell changes as the second does.
TEST(TimeLeftText, CountsOnEbaysMillisecondsAndTicksOnItsSeconds) {
    constexpr std::int64_t EndMilliseconds = Now * 1000;
    for (int look = 0; look < 16; ++look) {
        SCOPED_TRACE(look);
        const std::int64_t startLeft = 312'700 - look * 62;
        testing_support::FakeBootClock boot;
        const EbayClock clock(testing_support::ComputerAtMilliseconds(EndMilliseconds - startLeft),
                              boot.Clock());
        std::wstring text;
        DescribeTimeLeft(Now, clock.GetNow(), text);
        EXPECT_EQ(text, look * 62 <= 700 ? L"05m 13s" : L"05m 12s");
        int secondsTicked = 0;
        for (int tick = 0; tick < 10; ++tick) {
            const int wait = MillisecondsToNextViewTick(clock.NowMilliseconds());
            ASSERT_GT(wait, 0);
            ASSERT_LE(wait, ViewTimerMilliseconds);
            boot.Advance(std::chrono::milliseconds(wait));
            const std::int64_t leftMilliseconds = EndMilliseconds - clock.NowMilliseconds();
            secondsTicked += leftMilliseconds % 1000 == 0 ? 1 : 0;
            const TimeLeftLook shown = DescribeTimeLeft(Now, clock.GetNow(), text);
            EXPECT_EQ(shown.SecondsLeft, (leftMilliseconds + 999) / 1000);
        }
        EXPECT_EQ(secondsTicked, 2);  // two seconds' worth of ticks
    }
}

}  // namespace
}  // namespace gavelon
