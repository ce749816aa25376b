#include "core/clock/EbayClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>
#include <thread>

#include "FakeClocks.h"
#include "SampleEbayProxy.h"
#include "TimeZone.h"
#include "WallClock.h"
#include "base/TimeZones.h"
#include "core/list/TimeLeft.h"
#include "parse/DateTime.h"
#include "parse/HourOffset.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

using sample::UtcSeconds;
using testing_support::ComputerAt;
using testing_support::FakeBootClock;

const std::string TimeHost = "cgi.ebay.co.uk";
const std::string TimeTarget = "/ws/eBayISAPI.dll?EbayTime";

std::string TimePage(const std::string& usLabel, const std::string& usTime,
                     const std::string& ukLabel, const std::string& ukTime) {
    std::string page = "<html><body>\r\n<table>\r\n";
    if (!usLabel.empty()) {
        page += "\t<tr><td><b>" + usLabel + "</b><br>\r\n<font size=\"2\">" + usTime +
                "</font></td></tr>\r\n";
    }
    if (!ukLabel.empty()) {
        page += "\t<tr><td><b>" + ukLabel + "</b><br>\r\n<font size=\"2\">" + ukTime +
                "</font></td></tr>\r\n";
    }
    return page + "</table></body></html>";
}

const std::string ExampleUs = "Sunday, 14 December, 2008 05:45:00 PST";
const std::string ExampleUk = "Sunday, 14 December, 2008 13:45:00 GMT";
const std::int64_t ExampleUtc = UtcSeconds(2008, 12, 14, 13, 45, 0);
// The computer's clock a few seconds from the example's time: near enough to take it.
const std::int64_t ComputerNearExample = ExampleUtc - 7;

class EbayClockTest : public ::testing::Test {
protected:
    void SetUp() override { HourOffset = 8; }
    void TearDown() override { HourOffset = 8; }

    void ServeTimePage(std::string page,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        proxy.Pages().SetPage(TimeHost, TimeTarget, {.body = std::move(page), .delay = delay});
    }
    int TimePageRequests() const {
        int count = 0;
        for (const std::string& request : proxy.Requests()) {
            count += request == TimeHost + TimeTarget ? 1 : 0;
        }
        return count;
    }

    SampleEbayProxy proxy;
    FakeBootClock boot;
};

// Each time page, and the clock and hour offset it leaves. A time of 0 stands for the
// clock's own reading before the synchronisation.
struct TimePageCase {
    const char* name;
    std::string page;
    bool bothLines;
    std::int64_t expectedNow;
    int expectedHourOffset;
};

void PrintTo(const TimePageCase& test, std::ostream* out) {
    *out << test.name;
}

class TimePageTest : public EbayClockTest, public ::testing::WithParamInterface<TimePageCase> {};

TEST_P(TimePageTest, SetsClockAndHourOffset) {
    const TimePageCase& test = GetParam();
    ServeTimePage(test.page);
    EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
    const std::int64_t before = clock.GetNow();

    std::int64_t usTime = before;
    std::int64_t ukTime = before + 8 * 3600;
    EXPECT_EQ(clock.FetchEbayTime(usTime, ukTime), test.bothLines);

    clock.SyncEbayClock();
    EXPECT_EQ(clock.GetNow(), test.expectedNow == 0 ? before : test.expectedNow);
    EXPECT_EQ(HourOffset, test.expectedHourOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TimePageTest,
    ::testing::Values(
        TimePageCase{"Example", TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk),
                     true, UtcSeconds(2008, 12, 14, 13, 45, 0), 8},
        TimePageCase{"MixedCaseLabels",
                     TimePage("EBAY.com (eBay TIME)", ExampleUs, "Ebay Uk", ExampleUk), true,
                     UtcSeconds(2008, 12, 14, 13, 45, 0), 8},
        TimePageCase{"SevenHoursFiftyNineMinutesAhead",
                     TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK",
                              "Sunday, 14 December, 2008 13:44:00 GMT"),
                     true, UtcSeconds(2008, 12, 14, 13, 45, 0), 7},
        // The lines name their zones; read so, two lines eight and a half hours apart
        // contradict each other, and neither is taken.
        TimePageCase{"ThirtyMinutesBehind",
                     TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK",
                              "Sunday, 14 December, 2008 05:15:00 GMT"),
                     true, 0, 8},
        TimePageCase{"UnitedKingdomWallTimeLabelledPst",
                     TimePage("eBay.com (eBay Time)", "Sunday, 14 December, 2008 13:45:00 PST",
                              "eBay UK", ExampleUk),
                     true, 0, 8},
        TimePageCase{"NeitherLine", TimePage("", "", "", ""), false, 0, 8}),
    [](const auto& info) { return info.param.name; });

// Without the United Kingdom line there is nothing to measure the offset against: the
// computer's own clock would make it up.
TEST_F(EbayClockTest, OnlyTheUnitedStatesLineSetsTheClockAndLeavesTheOffset) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "", ""));
    EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
    clock.SyncEbayClock();
    EXPECT_EQ(clock.GetNow(), ExampleUtc);
    EXPECT_EQ(HourOffset, 8);
}

// The clock runs on the boot clock, to the millisecond, sleep included. eBay's seconds are cut
// short: the reading stands for the middle of its second.
TEST_F(EbayClockTest, RunsOnTheBootClockToTheMillisecond) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk));
    EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
    EXPECT_EQ(clock.NowMilliseconds(), ComputerNearExample * 1000);
    boot.Advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(clock.GetNow(), ComputerNearExample + 1);
    EXPECT_FALSE(clock.Synchronised());

    clock.SyncEbayClock();
    EXPECT_TRUE(clock.Synchronised());
    // What passed between the headers and now is real time, not the boot clock's.
    EXPECT_NEAR(clock.NowMilliseconds(), ExampleUtc * 1000 + 500, 100);
    const std::int64_t synchronised = clock.NowMilliseconds();
    struct Step {
        std::chrono::milliseconds by;
        std::int64_t now;
    };
    for (const Step step : {Step{std::chrono::milliseconds(312), synchronised + 312},
                            Step{std::chrono::hours(9), synchronised + 312 + 9 * 3600'000}}) {
        boot.Advance(step.by);
        EXPECT_EQ(clock.NowMilliseconds(), step.now);
        EXPECT_EQ(clock.GetNow(), step.now / 1000);
    }
}

// A time page that gives nothing after a long wait must not set the clock back to where it
// stood when the attempt began.
TEST_F(EbayClockTest, AFailedSynchronisationLeavesTheClockRunning) {
    ServeTimePage(TimePage("", "", "", ""), std::chrono::milliseconds(300));
    EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
    const std::int64_t before = clock.GetNow();
    std::thread attempt([&] { clock.SyncEbayClock(); });
    boot.Advance(std::chrono::seconds(3));
    attempt.join();
    EXPECT_EQ(clock.GetNow(), before + 3);
    EXPECT_EQ(HourOffset, 8);
    EXPECT_TRUE(clock.Synchronised());
}

TEST_F(EbayClockTest, SynchronisationsDuringOneAnotherMakeOneDownload) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk),
                  std::chrono::milliseconds(300));
    EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
    clock.StartSync();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(clock.SyncEbayClock(), 0);  // returns at once: one runs
    EXPECT_FALSE(clock.Synchronised());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!clock.Synchronised() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(clock.GetNow(), ExampleUtc);
    EXPECT_EQ(TimePageRequests(), 1);
}

// The time left is the true time left wherever the computer is: the clock from the time page
// and the end time from a title are both instants.
TEST_F(EbayClockTest, TimeLeftFromTheTimePageIsRightInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone timeZone(zone);
        ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk));
        EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
        clock.SyncEbayClock();
        std::int64_t endTime = 0;
        ASSERT_TRUE(ParseDateTime(L"Dec-14-08 06:00:00 PST", L"mmm-dd-yy HH:MM:SS Z", MonthNames,
                                  PacificZone, endTime));
        EXPECT_EQ(TimeLeftAt(endTime, clock.GetNow()),
                  (TimeLeftValue{.Kind = TimeLeftKind::Counting, .SecondsLeft = 15 * 60}))
            << zone;
    }
}

// The program runs for two days across a change of clocks, counting from the computer's clock;
// an item whose title gives its end in its site's words then has exactly ten minutes left.
struct ClockChangeCase {
    const char* what;
    std::int64_t start;  // two days before the end's date, 12:00 UTC
    std::size_t site;
    std::wstring title;
};

TEST(ClockChangeTest, TimeLeftIsRightAcrossEveryChangeInEveryZone) {
    const ClockChangeCase cases[] = {
        {"US spring", UtcSeconds(2026, 3, 7, 12, 0, 0), UnitedStatesSite,
         L"Lamp - eBay (item 1 end time Mar-09-26 05:10:00 PDT)"},
        {"US autumn", UtcSeconds(2026, 10, 31, 12, 0, 0), UnitedStatesSite,
         L"Lamp - eBay (item 1 end time Nov-02-26 04:10:00 PST)"},
        {"European spring", UtcSeconds(2026, 3, 28, 12, 0, 0), UnitedKingdomSite,
         L"Lamp on eBay, (end time 30-Mar-26 13:10:00 BST)"},
        {"European autumn", UtcSeconds(2026, 10, 24, 12, 0, 0), UnitedKingdomSite,
         L"Lamp on eBay, (end time 26-Oct-26 12:10:00 GMT)"},
        {"European spring, Australian site", UtcSeconds(2026, 3, 28, 12, 0, 0), 1,
         L"Lamp - eBay (End time 30-Mar-26 23:10:00 AEDT)"},
    };
    for (const char* zone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone timeZone(zone);
        for (const ClockChangeCase& c : cases) {
            SCOPED_TRACE(std::string(zone) + ", " + c.what);
            FakeBootClock boot;
            EbayClock clock(ComputerAt(c.start), boot.Clock());
            AuctionItem item;
            ASSERT_TRUE(ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[c.site]),
                                             L"<title>" + c.title + L"</title>", item));
            boot.Advance(std::chrono::hours(48));
            EXPECT_EQ(TimeLeftAt(item.TimeInSeconds, clock.GetNow()),
                      (TimeLeftValue{.Kind = TimeLeftKind::Counting, .SecondsLeft = 600}));
        }
    }
}

TEST_F(EbayClockTest, DestructionWaitsForARunningSynchronisation) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk),
                  std::chrono::milliseconds(500));
    {
        EbayClock clock(ComputerAt(ComputerNearExample), boot.Clock());
        clock.StartSync();
    }
    EXPECT_EQ(TimePageRequests(), 1);
}

}  // namespace
}  // namespace gavelon
