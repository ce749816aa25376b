/*
 * Drives the clock through its whole life: it starts from the computer's time, counts seconds,
 * downloads eBay's time page through a local proxy and takes over the time found there. The page's
 * two lines also give HourOffset, a value shared by the program, which the fixture resets around
 * its tests. Most tests make the clock with manual ticks and a fixed computer time, so that time
 * moves only when they call OnClockTick; those for the timer and for destruction let it tick by
 * itself. The last groups compare the clock with end times read from titles, in several computer
 * zones.
 */
#include "core/EbayClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <string>
#include <thread>

#include "SampleEbayProxy.h"
#include "TimeZone.h"
#include "WallClock.h"
#include "base/TimeZones.h"
#include "core/TimeLeft.h"
#include "parse/DateTime.h"
#include "parse/HourOffset.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

using sample::UtcSeconds;

const std::string TimeHost = "cgi.ebay.co.uk";
const std::string TimeTarget = "/ws/eBayISAPI.dll?EbayTime";

// Builds the page from up to two rows, a label in bold and then its time. An empty label leaves
// its row out, which is how the tests get a page with one line or none.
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

// Both examples name one instant, 13:45:00 UTC, as clocks eight hours apart show it. The clock
// should take the instant and HourOffset the difference between the readings.
const std::string ExampleUs = "Sunday, 14 December, 2008 05:45:00 PST";
const std::string ExampleUk = "Sunday, 14 December, 2008 13:45:00 GMT";
// The computer's clock in these tests: a few minutes before the example's time.
const std::int64_t ComputerTime = UtcSeconds(2008, 12, 14, 13, 41, 30);
// Returns the same instant at each call, so any movement of the clock comes from its ticks or from
// a synchronisation.
const ComputerClock Computer = [] { return ComputerTime; };

// HourOffset outlives a test, so it is put back to 8 both before and after. Otherwise a page that
// sets it to 7 or 0 would change the start of the next test.
class EbayClockTest : public ::testing::Test {
protected:
    void SetUp() override { HourOffset = 8; }
    void TearDown() override { HourOffset = 8; }

    // The delay holds back the answer, which gives a test time to act while a download is under
    // way.
    void ServeTimePage(std::string page,
                       std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        proxy.Pages().SetPage(TimeHost, TimeTarget, {.body = std::move(page), .delay = delay});
    }
    // Counts only requests for exactly this host and target, so other traffic through the proxy
    // would not change the number.
    int TimePageRequests() const {
        int count = 0;
        for (const std::string& request : proxy.Requests()) {
            count += request == TimeHost + TimeTarget ? 1 : 0;
        }
        return count;
    }

    SampleEbayProxy proxy;
};

// Each time page, and the clock and hour offset it leaves. A time of 0 stands for the
// clock's own reading before the synchronisation.
struct TimePageCase {
    const char* name;
    std::string page;
    // What FetchEbayTime returns: true when the page held both times.
    bool bothLines;
    std::int64_t expectedNow;
    // The difference of the two readings in whole hours, with the rest dropped. 13:44 against
    // 05:45 is 28740 seconds and gives 7, not 8; 05:15 against 05:45 is -1800 seconds and gives 0,
    // not -1.
    int expectedHourOffset;
};

void PrintTo(const TimePageCase& test, std::ostream* out) {
    *out << test.name;
}

class TimePageTest : public EbayClockTest, public ::testing::WithParamInterface<TimePageCase> {};

TEST_P(TimePageTest, SetsClockAndHourOffset) {
    const TimePageCase& test = GetParam();
    ServeTimePage(test.page);
    EbayClock clock(ClockTicks::Manual, Computer);
    const std::int64_t before = clock.GetNow();

    // The two times go in with starting values, eight hours apart like the usual offset, and are
    // passed by reference for the page's times to replace.
    std::int64_t usTime = before;
    std::int64_t ukTime = before + 8 * 3600;
    EXPECT_EQ(clock.FetchEbayTime(usTime, ukTime), test.bothLines);

    // Downloads the page again for itself; the direct call above served only to check its return
    // value.
    clock.SyncEbayClock();
    EXPECT_EQ(clock.GetNow(), test.expectedNow == 0 ? before : test.expectedNow);
    EXPECT_EQ(HourOffset, test.expectedHourOffset);
    // Holds for the page with neither line too: a failed attempt must not stop the clock.
    EXPECT_TRUE(clock.TimerRunning());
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
        TimePageCase{"ThirtyMinutesBehind",
                     TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK",
                              "Sunday, 14 December, 2008 05:15:00 GMT"),
                     true, UtcSeconds(2008, 12, 14, 13, 45, 0), 0},
        TimePageCase{"NeitherLine", TimePage("", "", "", ""), false, 0, 8}),
    [](const auto& info) { return info.param.name; });

// Without the United Kingdom line there is nothing to measure the offset against: the
// computer's own clock would make it up.
TEST_F(EbayClockTest, OnlyTheUnitedStatesLineSetsTheClockAndLeavesTheOffset) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "", ""));
    EbayClock clock(ClockTicks::Manual, Computer);
    clock.SyncEbayClock();
    EXPECT_EQ(clock.GetNow(), UtcSeconds(2008, 12, 14, 13, 45, 0));
    // The United States line alone is enough for the instant, because it names its zone: 05:45 PST
    // is 13:45 UTC.
    EXPECT_EQ(HourOffset, 8);
}

TEST_F(EbayClockTest, TenTicksAfterTheExampleAreTenSecondsLater) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk));
    EbayClock clock(ClockTicks::Manual, Computer);
    clock.SyncEbayClock();
    for (int tick = 0; tick < 10; ++tick) {
        // One call stands for one second, so the test needs no real waiting.
        clock.OnClockTick();
    }
    EXPECT_EQ(clock.GetNow(), UtcSeconds(2008, 12, 14, 13, 45, 10));
}

// Before any synchronisation the clock is the computer's, and it counts from its first second.
TEST_F(EbayClockTest, CountsFromItsFirstSecondThenFromEbaysTime) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk));
    // This clock ticks from its own timer, so the test has to wait for real seconds to pass.
    EbayClock clock(ClockTicks::Automatic, Computer);
    const std::int64_t start = clock.GetNow();
    EXPECT_EQ(start, ComputerTime);
    EXPECT_FALSE(clock.Synchronised());
    // One limit of five seconds covers both waits below and the synchronisation between them. It
    // keeps a clock that stands still from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (clock.GetNow() == start && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Polling every 10 milliseconds normally sees the first change well before the next tick, so
    // the clock should be exactly one second on.
    EXPECT_EQ(clock.GetNow(), start + 1);

    clock.SyncEbayClock();
    EXPECT_TRUE(clock.Synchronised());
    const std::int64_t synchronised = UtcSeconds(2008, 12, 14, 13, 45, 0);
    // The second wait starts from eBay's time, which shows that the timer goes on after the clock
    // was set and counts from the new value.
    while (clock.GetNow() == synchronised && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(clock.GetNow(), synchronised + 1);
}

// A time page that gives nothing after a long wait must not set the clock back to where it
// stood when the attempt began.
TEST_F(EbayClockTest, AFailedSynchronisationLeavesTheClockRunning) {
    ServeTimePage(TimePage("", "", "", ""), std::chrono::milliseconds(300));
    EbayClock clock(ClockTicks::Manual, Computer);
    // Has to be read before the thread starts, since it is the base the three ticks are counted
    // from.
    const std::int64_t before = clock.GetNow();
    // Runs on its own thread so that the ticks can fall within the 300 millisecond wait. If the
    // clock were put back to its time at the start of the attempt, those ticks would be lost and
    // the result would be less than before + 3.
    std::thread attempt([&] { clock.SyncEbayClock(); });
    for (int tick = 0; tick < 3; ++tick) {
        clock.OnClockTick();
    }
    // The attempt must have ended before the clock is read, or a late reset would go unnoticed.
    attempt.join();
    EXPECT_EQ(clock.GetNow(), before + 3);
    EXPECT_EQ(HourOffset, 8);
    // True after a failed attempt as well, so it tells that a synchronisation has finished, not
    // that eBay's time was found.
    EXPECT_TRUE(clock.Synchronised());
}

TEST_F(EbayClockTest, SynchronisationsDuringOneAnotherMakeOneDownload) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk),
                  std::chrono::milliseconds(300));
    EbayClock clock(ClockTicks::Manual, Computer);
    // Returns while the download is still running. The pause after it is shorter than the page's
    // delay, 100 against 300 milliseconds, so the next call meets a synchronisation in progress.
    clock.StartSync();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(clock.SyncEbayClock(), 0);  // returns at once: one runs
    EXPECT_FALSE(clock.Synchronised());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // StartSync gives nothing to wait on here, so the test polls the flag until the background
    // attempt has finished or the limit is reached.
    while (!clock.Synchronised() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(clock.GetNow(), UtcSeconds(2008, 12, 14, 13, 45, 0));
    // Shows that the second call was dropped, not queued to run after the first.
    EXPECT_EQ(TimePageRequests(), 1);
}

// The time left is the true time left wherever the computer is: the clock from the time page
// and the end time from a title are both instants.
TEST_F(EbayClockTest, TimeLeftFromTheTimePageIsRightInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        // Changes the computer's zone before the clock is made and the title's time is parsed, and
        // restores it at the end of the round.
        const testing_support::ScopedTimeZone timeZone(zone);
        ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk));
        EbayClock clock(ClockTicks::Manual, Computer);
        clock.SyncEbayClock();
        std::int64_t endTime = 0;
        ASSERT_TRUE(ParseDateTime(L"Dec-14-08 06:00:00 PST", L"mmm-dd-yy HH:MM:SS Z", MonthNames,
                                  PacificZone, endTime));
        std::wstring text;
        const TimeLeftLook look = DescribeTimeLeft(endTime, clock.GetNow(), text);
        // The end, 06:00 PST, is 14:00 UTC and the clock stands at 13:45 UTC, which leaves 900
        // seconds.
        EXPECT_EQ(look.SecondsLeft, 15 * 60) << zone;
        EXPECT_EQ(text, L"15m 00s") << zone;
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

// In the first case the clock starts on 7 March at 12:00 UTC and two days later shows 12:00 UTC on
// the 9th. The title's 05:10 PDT is 12:10 UTC, so 600 seconds remain. Reading the end with the
// offset of the starting day, -8 hours, would give 13:10 UTC and an hour too much.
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
            // The function refers to the case instead of copying it, which works because the clock
            // is destroyed at the end of the same round.
            EbayClock clock(ClockTicks::Manual, [&c] { return c.start; });
            AuctionItem item;
            // Uses the markers of the case's own site, since the wording and date order of titles
            // differ between sites. It fills in the end time that the last step needs.
            ASSERT_TRUE(ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[c.site]),
                                             L"<title>" + c.title + L"</title>", item));
            // Two days are 172800 ticks, made by hand so that they take no real time. The change
            // of clocks falls within them and must not add or drop an hour.
            for (int second = 0; second < 2 * 86400; ++second) {
                clock.OnClockTick();
            }
            std::wstring text;
            EXPECT_EQ(DescribeTimeLeft(item.TimeInSeconds, clock.GetNow(), text).SecondsLeft, 600);
            EXPECT_EQ(text, L"10m 00s");
        }
    }
}

TEST_F(EbayClockTest, DestructionWaitsForARunningSynchronisation) {
    ServeTimePage(TimePage("eBay.com (eBay Time)", ExampleUs, "eBay UK", ExampleUk),
                  std::chrono::milliseconds(500));
    {
        // The inner scope destroys the clock straight after StartSync, while the answer is still
        // held back for half a second. The proxy belongs to the fixture and so outlives the clock.
        EbayClock clock(ClockTicks::Automatic, Computer);
        clock.StartSync();
    }
    // The request is counted after the destructor has returned. A clock that dropped its
    // synchronisation before the download began would leave 0 here.
    EXPECT_EQ(TimePageRequests(), 1);
}

}  // namespace
}  // namespace gavelon
