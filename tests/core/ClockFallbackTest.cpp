// eBay's official time page is gone: the clock falls back to the Date header of the answer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "SampleEbayProxy.h"
#include "TimeZone.h"
#include "core/EbayClock.h"
#include "core/TimeLeft.h"
#include "parse/HourOffset.h"
#include "parse/ItemPage.h"

namespace gavelon {
namespace {

const std::string TimeHost = "cgi.ebay.co.uk";
const std::string TimeTarget = "/ws/eBayISAPI.dll?EbayTime";
const std::string GonePage = "<html><head><title>Error Page | eBay</title></head></html>";
// The header's text and the number below it are the same instant, so the tests can compare the
// clock with the number directly.
constexpr const char* ServerDate = "Tue, 14 Apr 2026 12:47:01 GMT";
constexpr std::int64_t ServerDateUtc = 1776170821;
// The computer's clock in these tests: half a minute behind the server's.
const ComputerClock Computer = [] { return ServerDateUtc - 30; };
constexpr std::int64_t LegoEndUtc = 1776174604;  // the German fixture's end, 2026-04-14T13:50:04Z

// HourOffset is shared by the whole program. It starts here at 5, a value the time page's lines
// would not produce, so a test can tell an offset left alone from one set to 8. Afterwards it goes
// back to 8 for the tests that follow.
class ClockFallbackTest : public ::testing::Test {
protected:
    void SetUp() override { HourOffset = 5; }
    void TearDown() override { HourOffset = 8; }

    // Must run before the clock synchronises, since the answer set here is the one the download
    // will get.
    void ServeTimePage(sample::SampleResponse answer) {
        proxy.Pages().SetPage(TimeHost, TimeTarget, std::move(answer));
    }

    SampleEbayProxy proxy;
};

struct FallbackCase {
    const char* name;
    sample::SampleResponse answer;
    // Which of the three sources the clock ends with: the page's own lines, the Date header, or
    // the computer when neither can be read.
    ClockSource source;
    std::int64_t expectedUtc;  // 0: the computer's own time
    int expectedHourOffset;
};

void PrintTo(const FallbackCase& c, std::ostream* out) {
    *out << c.name;
}

class FallbackSourceTest : public ClockFallbackTest,
                           public ::testing::WithParamInterface<FallbackCase> {};

// The Date header gives one instant and no United Kingdom time to compare it with, so it can set
// the clock but not HourOffset, which stays at 5 in these cases.
TEST_P(FallbackSourceTest, TimePageFirstThenTheDateHeader) {
    const FallbackCase& c = GetParam();
    ServeTimePage(c.answer);
    EbayClock clock(ClockTicks::Manual, Computer);
    // Read before the synchronisation, as the value a failed attempt must leave. With manual ticks
    // no second passes in between, so the comparison can be exact: 1776170821 - 30 = 1776170791.
    const std::int64_t before = clock.GetNow();
    EXPECT_EQ(clock.Source(), ClockSource::Computer);

    clock.SyncEbayClock();
    EXPECT_EQ(clock.Source(), c.source);
    EXPECT_EQ(clock.GetNow(), c.expectedUtc == 0 ? before : c.expectedUtc);
    EXPECT_EQ(HourOffset, c.expectedHourOffset);
    // The clock goes on counting whichever source it ended with, even after an attempt that found
    // no time.
    EXPECT_TRUE(clock.TimerRunning());
}

const std::string TimePageLines =
    "<b>eBay.com (eBay Time)</b><br><font size=\"2\">Tuesday, 14 April, 2026 05:47:01 PDT</font>"
    "<b>eBay UK</b><br><font size=\"2\">Tuesday, 14 April, 2026 13:47:01 BST</font>";

INSTANTIATE_TEST_SUITE_P(
    Answers, FallbackSourceTest,
    ::testing::Values(
        FallbackCase{"GonePageWithDate",
                     {.status = 404, .body = GonePage, .date = ServerDate},
                     ClockSource::DateHeader,
                     ServerDateUtc,
                     5},
        FallbackCase{"EmptyPageWithObsoleteDate",
                     {.body = "", .date = "Tuesday, 14-Apr-26 12:47:01 GMT"},
                     ClockSource::DateHeader,
                     ServerDateUtc,
                     5},
        FallbackCase{"GonePageWithUnreadableDate",
                     {.status = 404, .body = GonePage, .date = "yesterday"},
                     ClockSource::Computer,
                     0,
                     5},
        FallbackCase{
            "GonePageWithoutDate", {.status = 404, .body = GonePage}, ClockSource::Computer, 0, 5}),
    [](const auto& info) { return info.param.name; });

// Where the time page answers it is used as before; its Date header is not.
TEST_F(ClockFallbackTest, TimePageWinsOverTheDateHeader) {
    // The header is more than two years off, so taking it would be plain to see. The page's lines
    // read 05:47:01 and 13:47:01, which moves the offset from 5 to 8.
    ServeTimePage({.body = TimePageLines, .date = "Mon, 01 Jan 2024 00:00:00 GMT"});
    EbayClock clock(ClockTicks::Manual, Computer);
    clock.SyncEbayClock();
    EXPECT_EQ(clock.Source(), ClockSource::TimePage);
    EXPECT_EQ(HourOffset, 8);
}

std::wstring LegoPage() {
    // Binary mode keeps the bytes as they are stored. They are then widened one by one without
    // decoding.
    std::ifstream file(
        std::string(GAVELON_FIXTURE_DIR) + "/de-2026-fixed-price-offer-198187151691.html",
        std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    std::wstring page(bytes.begin(), bytes.end());  // the markers are ASCII
    CleanPage(page);
    return page;
}

class TimeLeftZoneTest : public ClockFallbackTest,
                         public ::testing::WithParamInterface<const char*> {};

// A today's page item and a clock from a Date header: the time left is the true one.
TEST_P(TimeLeftZoneTest, TodayItemCountsDownFromTheServersDate) {
    // Set before the page is read and the clock is made, so both do their work under the computer
    // zone being tried. The old zone comes back when this object goes out of scope.
    const testing_support::ScopedTimeZone zone(GetParam());
    const std::wstring page = LegoPage();
    AuctionItem item;
    item.eBayItemNumber = L"198187151691";
    // Must succeed before the time left means anything, as it fills in the end time used below.
    ASSERT_TRUE(ReadItemDetails(LoweredPage(page), item));

    ServeTimePage({.status = 404, .body = GonePage, .date = ServerDate});
    EbayClock clock(ClockTicks::Manual, Computer);
    clock.SyncEbayClock();

    std::wstring text;
    // 1776174604 - 1776170821 = 3783 seconds, or 1 hour, 3 minutes and 3 seconds. Both are UTC
    // instants, so the computer's zone must not alter the difference.
    EXPECT_EQ(DescribeTimeLeft(item.TimeInSeconds, clock.GetNow(), text).SecondsLeft,
              LegoEndUtc - ServerDateUtc);
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeLeftZoneTest,
                         ::testing::ValuesIn(testing_support::EveryComputerZone));

}  // namespace
}  // namespace gavelon
