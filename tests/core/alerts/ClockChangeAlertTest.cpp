// The watch list running for two days across a change of clocks, counting on eBay's clock from
// the computer's: the ending alert comes five minutes before the end and the row says "Ended"
// at the end, in every zone of the computer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "FakeClocks.h"
#include "TimeZone.h"
#include "WatchListFakes.h"
#include "base/CivilTime.h"
#include "core/clock/EbayClock.h"
#include "parse/Title.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

struct ChangeCase {
    const char* what;
    CivilTime start;  // two days and ten minutes before the end, UTC
    std::size_t site;
    std::wstring title;
};

const ChangeCase Cases[] = {
    {"US spring",
     {2026, 3, 7, 12, 0, 0},
     UnitedStatesSite,
     L"Lamp - eBay (item 111 end time Mar-09-26 05:10:00 PDT)"},
    {"US autumn",
     {2026, 10, 31, 12, 0, 0},
     UnitedStatesSite,
     L"Lamp - eBay (item 111 end time Nov-02-26 04:10:00 PST)"},
    {"European spring",
     {2026, 3, 28, 12, 0, 0},
     UnitedKingdomSite,
     L"Lamp on eBay, (end time 30-Mar-26 13:10:00 BST)"},
    {"European autumn",
     {2026, 10, 24, 12, 0, 0},
     UnitedKingdomSite,
     L"Lamp on eBay, (end time 26-Oct-26 12:10:00 GMT)"},
};

// Runs the clock `seconds` on, the watch list ticking once a simulated minute.
void RunFor(testing_support::FakeBootClock& boot, const EbayClock& clock, WatchListHarness& h,
            int seconds) {
    while (seconds > 0) {
        const int step = std::min(seconds, 60);
        boot.Advance(std::chrono::seconds(step));
        seconds -= step;
        h.Now = clock.GetNow();
        h.List.Tick();
    }
}

TEST(ClockChangeAlert, AlertsFiveMinutesBeforeTheEndAcrossEveryChangeInEveryZone) {
    for (const char* zone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone computerZone(zone);
        for (const ChangeCase& c : Cases) {
            SCOPED_TRACE(std::string(zone) + ", " + c.what);
            const std::int64_t start = WallSeconds(c.start);
            testing_support::FakeBootClock boot;
            EbayClock clock(testing_support::ComputerAt(start), boot.Clock());
            WatchListHarness h;
            h.Now = clock.GetNow();
            AuctionItem item = h.Item(L"111");
            ASSERT_TRUE(ParseTitleAndEndTime(true, TitleMarkersOf(SiteTable[c.site]),
                                             L"<title>" + c.title + L"</title>", item));
            h.Store.Put(item);
            h.Ebay.Pages[L"111"] = item;
            h.Start();

            RunFor(boot, clock, h, 2 * 86400 + 600 - 301);
            EXPECT_TRUE(h.Alerts.Raised.empty());
            RunFor(boot, clock, h, 2);
            EXPECT_EQ(h.Alerts.Raised.size(), 1u);
            EXPECT_EQ(h.Rows.Rows[1].TimeLeft, testing::Counting(299));
            RunFor(boot, clock, h, 298);
            EXPECT_EQ(h.Rows.Rows[1].TimeLeft, testing::Counting(1));
            RunFor(boot, clock, h, 1);
            EXPECT_EQ(h.Rows.Rows[1].TimeLeft.Kind, TimeLeftKind::Ended);
            EXPECT_EQ(h.Alerts.Raised.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace gavelon
