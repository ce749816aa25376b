// eBay's official time page is gone: the clock falls back to the Date header of the answer.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "FakeClocks.h"
#include "SampleEbayProxy.h"
#include "TimeZone.h"
#include "core/clock/EbayClock.h"
#include "core/list/TimeLeft.h"
#include "parse/HourOffset.h"
#include "parse/ItemPage.h"

namespace gavelon {
namespace {

const std::string TimeHost = "cgi.ebay.co.uk";
const std::string TimeTarget = "/ws/eBayISAPI.dll?EbayTime";
const std::string GonePage = "<html><head><title>Error Page | eBay</title></head></html>";
// The same instant as ServerDateUtc in text: the first is what the server sends, the second what
// the clock must make of it.
constexpr const char* ServerDate = "Tue, 14 Apr 2026 12:47:01 GMT";
constexpr std::int64_t ServerDateUtc = 1776170821;
constexpr std::int64_t LegoEndUtc = 1776174604;  // the German fixture's end, 2026-04-14T13:50:04Z
constexpr std::int64_t FiveYears = 1827 * 86400;

using testing_support::ComputerAt;
using testing_support::FakeBootClock;

// Serves one prepared answer for the time page and gives the clock a boot clock that moves when
// told to. None of these tests advances it, so the clock's reading after a sync can be compared to
// the second.
class ClockFallbackTest : public ::testing::Test {
protected:
    // HourOffset is a global that a sync may write. Starting from 5, a case that still expects 5
    // proves the sync left it alone, and one that expects 8 proves it was set. TearDown puts 8
    // there for the tests that follow in the same process.
    void SetUp() override { HourOffset = 5; }
    void TearDown() override { HourOffset = 8; }

    // Must come before SyncEbayClock, which asks for this page.
    void ServeTimePage(sample::SampleResponse answer) {
        proxy.Pages().SetPage(TimeHost, TimeTarget, std::move(answer));
    }

    SampleEbayProxy proxy;
    FakeBootClock boot;
};

struct FallbackCase {
    const char* name;
    sample::SampleResponse answer;
    ClockSource source;
    std::int64_t expectedUtc;  // 0: the computer's own time
    int expectedHourOffset;
    // Two seconds slow unless a case says otherwise: close enough for a single source to be taken,
    // yet different enough to show whether it was.
    std::int64_t computerUtc = ServerDateUtc - 2;
    // What the status bar is told of the reading.
    std::optional<EbayTimeReading> reading = std::nullopt;
};

// GoogleTest finds this by its name and prints the case's name in failures, in place of the bytes
// of the struct.
void PrintTo(const FallbackCase& c, std::ostream* out) {
    *out << c.name;
}

class FallbackSourceTest : public ClockFallbackTest,
                           public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackSourceTest, TimePageFirstThenTheDateHeader) {
    const FallbackCase& c = GetParam();
    const testing_support::ScopedTimeZone zone("UTC");
    ServeTimePage(c.answer);
    EbayClock clock(ComputerAt(c.computerUtc), boot.Clock());
    // Read before the sync. As the boot clock stands still, a sync that takes nothing must give
    // exactly this value again, which is what an expectedUtc of 0 stands for.
    const std::int64_t before = clock.GetNow();
    EXPECT_EQ(clock.Source(), ClockSource::Computer);

    clock.SyncEbayClock();
    EXPECT_EQ(clock.Source(), c.source);
    EXPECT_EQ(clock.GetNow(), c.expectedUtc == 0 ? before : c.expectedUtc);
    EXPECT_EQ(HourOffset, c.expectedHourOffset);
    // A case without a reading leaves this unchecked; it doesn't claim that there is none.
    if (c.reading) {
        EXPECT_EQ(clock.Reading(), c.reading);
    }
}

// Builds the two lines of the page, US time first and UK time second. A case can make them agree
// or contradict each other, as each is passed in as text with its own zone.
std::string TimePageLines(const std::string& usTime, const std::string& ukTime) {
    return "<b>eBay.com (eBay Time)</b><br><font size=\"2\">" + usTime +
           "</font><b>eBay UK</b><br><font size=\"2\">" + ukTime + "</font>";
}

// Both lines tell one instant: 05:47:01 PDT is seven hours behind UTC and 13:47:01 BST one hour
// ahead, so each is 12:47:01 UTC, the same as ServerDate.
const std::string RightTimePage =
    TimePageLines("Tuesday, 14 April, 2026 05:47:01 PDT", "Tuesday, 14 April, 2026 13:47:01 BST");

// The Date header counts even on a 404 or an empty page, also in the older form with a full
// weekday. Difference is eBay's time less the computer's, so a computer 1800 seconds fast gives
// -1800. Lines of 13:47:01 PDT and 21:47:01 BST agree on 20:47:01 UTC and fail by their distance
// from the computer; 13:47:01 PDT with 13:47:01 BST gives 20:47:01 against 12:47:01 and fails by
// itself. The case names become part of the test names, so they must be unique and hold no spaces
// or punctuation.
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
            "GonePageWithoutDate", {.status = 404, .body = GonePage}, ClockSource::Computer, 0, 5},
        // A single eBay source far from the computer's clock is not taken.
        FallbackCase{"DateFiveYearsBack",
                     {.status = 404, .body = GonePage, .date = "Wed, 14 Apr 2021 12:47:01 GMT"},
                     ClockSource::Computer,
                     0,
                     5,
                     ServerDateUtc,
                     // Its server's date read 12:47, 1826 days behind this computer's clock.
                     EbayTimeReading{.Taken = ClockSource::Computer,
                                     .ReadFrom = ClockSource::DateHeader,
                                     .ReadAt = ServerDateUtc - 1826 * 86400,
                                     .Difference = -1826 * 86400}},
        FallbackCase{"TimePageEightHoursAheadAlone",
                     {.body = TimePageLines("Tuesday, 14 April, 2026 13:47:01 PDT",
                                            "Tuesday, 14 April, 2026 21:47:01 BST")},
                     ClockSource::Computer,
                     0,
                     5,
                     ServerDateUtc,
                     // Its time page read 20:47, 480 min ahead of this computer's clock.
                     EbayTimeReading{.Taken = ClockSource::Computer,
                                     .ReadFrom = ClockSource::TimePage,
                                     .ReadAt = ServerDateUtc + 8 * 3600,
                                     .Difference = 8 * 3600}},
        // Two eBay sources that agree are taken, however far the computer's clock is off.
        FallbackCase{"ConfirmedTimeFiveYearsFromTheComputer",
                     {.body = RightTimePage, .date = ServerDate},
                     ClockSource::TimePage,
                     ServerDateUtc,
                     8,
                     ServerDateUtc - FiveYears,
                     EbayTimeReading{.Taken = ClockSource::TimePage,
                                     .ReadFrom = ClockSource::TimePage,
                                     .ReadAt = ServerDateUtc,
                                     .Difference = FiveYears,
                                     .Confirmed = true}},
        // UK wall time labelled PST: the lines tell instants eight hours apart.
        FallbackCase{"ContradictingPageAndARightDate",
                     {.body = TimePageLines("Tuesday, 14 April, 2026 13:47:01 PDT",
                                            "Tuesday, 14 April, 2026 13:47:01 BST"),
                      .date = ServerDate},
                     ClockSource::DateHeader,
                     ServerDateUtc,
                     5,
                     ServerDateUtc + 1800,
                     EbayTimeReading{.Taken = ClockSource::DateHeader,
                                     .ReadFrom = ClockSource::DateHeader,
                                     .ReadAt = ServerDateUtc,
                                     .Difference = -1800,
                                     .TimePageContradicts = true}},
        FallbackCase{"ContradictingPageAlone",
                     {.body = TimePageLines("Tuesday, 14 April, 2026 13:47:01 PDT",
                                            "Tuesday, 14 April, 2026 13:47:01 BST")},
                     ClockSource::Computer,
                     0,
                     5,
                     ServerDateUtc,
                     // The time page's two times disagree, and nothing else told eBay's time.
                     EbayTimeReading{.Taken = ClockSource::Computer,
                                     .ReadFrom = ClockSource::Computer,
                                     .TimePageContradicts = true}}),
    [](const auto& info) { return info.param.name; });

// A time page near the computer's clock is taken, though a Date header far from both disagrees.
TEST_F(ClockFallbackTest, TimePageWinsOverTheDateHeader) {
    // The page is two seconds from the computer's clock and the header more than two years away.
    // The header must neither veto the page nor pull the result towards itself.
    ServeTimePage({.body = RightTimePage, .date = "Mon, 01 Jan 2024 00:00:00 GMT"});
    EbayClock clock(ComputerAt(ServerDateUtc - 2), boot.Clock());
    clock.SyncEbayClock();
    EXPECT_EQ(clock.Source(), ClockSource::TimePage);
    EXPECT_EQ(clock.GetNow(), ServerDateUtc);
    EXPECT_EQ(HourOffset, 8);
}

// Widens each byte by itself without decoding UTF-8, so letters outside ASCII come out wrong. That
// is enough for reading the end time, but not for checking a title. CleanPage changes the page in
// place before it is handed on.
std::wstring LegoPage() {
    std::ifstream file(
        std::string(GAVELON_FIXTURE_DIR) + "/de-2026-fixed-price-offer-198187151691.html",
        std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    std::wstring page(bytes.begin(), bytes.end());  // the markers are ASCII
    CleanPage(page);
    return page;
}

// Runs the same countdown once for each zone of the computer, as neither the page's end time nor
// the Date header may be read as local time.
class TimeLeftZoneTest : public ClockFallbackTest,
                         public ::testing::WithParamInterface<const char*> {};

// A today's page item and a clock from a Date header: the time left is the true one.
TEST_P(TimeLeftZoneTest, TodayItemCountsDownFromTheServersDate) {
    // Set before the page is read and the clock is made, so that both work under the zone being
    // tested.
    const testing_support::ScopedTimeZone zone(GetParam());
    const std::wstring page = LegoPage();
    AuctionItem item;
    item.eBayItemNumber = L"198187151691";
    ASSERT_TRUE(ReadItemDetails(LoweredPage(page), item));

    ServeTimePage({.status = 404, .body = GonePage, .date = ServerDate});
    // The computer is 30 seconds fast. The true time left is 1776174604 - 1776170821 = 3783
    // seconds, or 1h 3m 3s; counting from the computer's own time would give 3753 and fail.
    EbayClock clock(ComputerAt(ServerDateUtc + 30), boot.Clock());
    clock.SyncEbayClock();

    EXPECT_EQ(TimeLeftAt(item.TimeInSeconds, clock.GetNow()).SecondsLeft,
              LegoEndUtc - ServerDateUtc);
}

INSTANTIATE_TEST_SUITE_P(Zones, TimeLeftZoneTest,
                         ::testing::ValuesIn(testing_support::EveryComputerZone));

}  // namespace
}  // namespace gavelon
