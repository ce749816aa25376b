// Start-up, the timer's refresh schedule, the count-down and the ending alert.
#include <gtest/gtest.h>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::RaisedAlert;
using testing::WatchListHarness;

// Start reads the store, syncs the clock once and starts the timer, but asks eBay for nothing:
// refreshing is left to the first tick.
TEST(WatchListStartUp, LoadsTheStoredItemsAndStartsTheTimer) {
    WatchListHarness h;
    h.Store.Settings->CountryIndex = 7;
    h.Watch(L"111");
    h.Watch(L"222", 754);
    h.Start();
    EXPECT_EQ(h.ClockSyncs, 1);
    EXPECT_EQ(h.Form.ShownSite, 7);
    ASSERT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222"}));
    // Rows count from 1, so index 2 is the second stored item, which also has id 2.
    const testing::FakeRow& second = h.Rows.Rows[2];
    EXPECT_EQ(second.ItemId, 2);
    EXPECT_EQ(second.Facts.ItemName, L"Item 222");
    EXPECT_EQ(second.TimeLeft, (TimeLeftValue{.Kind = TimeLeftKind::Counting, .SecondsLeft = 754}));
    EXPECT_EQ(UrgencyOf(second.TimeLeft), Urgency::LastHour);
    EXPECT_FALSE(second.NoFacts);
    // The item keeps an absolute end time while its row is given the seconds left, so the same 754
    // appears here added to the clock.
    EXPECT_EQ(h.List.Items().Find(2)->Facts.TimeInSeconds, h.Now + 754);
    EXPECT_EQ(h.Rows.Layouts, 1);
    EXPECT_TRUE(h.Timer.Running);
    EXPECT_TRUE(h.Ebay.Calls.empty());
    EXPECT_TRUE(h.Messages.Shown.empty());
}

TEST(WatchListStartUp, ADatabaseThatCannotBeCreatedIsReportedAndTheDefaultsApply) {
    WatchListHarness h;
    h.Store.Opens = false;
    // No stored settings stands for a database that could not be read; start-up must go on with
    // default settings, site 0 and a running timer.
    h.Store.Settings.reset();
    h.Start();
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{CanNotCreateDatabase{}});
    EXPECT_EQ(h.List.Settings(), WatchListSettings{});
    EXPECT_EQ(h.Form.ShownSite, 0);
    EXPECT_TRUE(h.Timer.Running);
}

// The fallback must reach the refresh as well as the form: site 0 is shown, and the first tick
// asks ebay.com.
TEST(WatchListStartUp, AStoredSiteOutsideTheTableIsTheUnitedStates) {
    for (const int stored : {-1, 15, 99}) {
        WatchListHarness h;
        h.Store.Settings->CountryIndex = stored;
        h.Watch(L"111");
        h.Start();
        h.Ticks(1);
        EXPECT_EQ(h.Form.ShownSite, 0) << stored;
        ASSERT_EQ(h.Ebay.Calls.size(), 1u);
        EXPECT_EQ(h.Ebay.Calls[0].Domain, L"ebay.com") << stored;
    }
}

// A notice is shown once, with the timer running: the count-down goes on while it is open.
TEST(WatchListTimer, NoticesAreToldOnceWhileTheTimerRuns) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Start();
    h.Ticks(2);
    EXPECT_TRUE(h.Messages.Notices.empty());
    std::vector<bool> timerRunning;
    // Notes the timer's state at the moment each notice is shown, which could not be told after
    // the ticks have returned.
    h.Messages.WhileNoticing = [&] { timerRunning.push_back(h.Timer.Running); };
    h.Store.ReplacedFile = true;
    h.KeysRejected = true;
    // Both conditions are already true at the first of these three ticks, so a notice repeated on
    // each tick would show up as extra entries. The rejected keys are told first, and neither goes
    // through Shown.
    h.Ticks(3);
    EXPECT_EQ(h.Messages.Notices, (std::vector<Notice>{KeysRejected{}, ReplacedFile{}}));
    EXPECT_EQ(timerRunning, (std::vector<bool>{true, true}));
    EXPECT_TRUE(h.Messages.Shown.empty());
}

TEST(WatchListTimer, TheFirstTickRefreshesEveryItemInTheBackground) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Watch(L"222");
    h.Start();
    h.Ticks(1);
    // Each call holds the item number, the item id and the domain, in list order.
    EXPECT_EQ(h.Ebay.Calls, (std::vector<testing::FakeEbay::Call>{{L"111", 1, L"ebay.com"},
                                                                  {L"222", 2, L"ebay.com"}}));
    EXPECT_TRUE(h.Timer.Running);
    EXPECT_EQ(h.RefreshCycles(), 1);
}

struct RefreshScheduleCase {
    const char* name;
    // In minutes; zero or less leaves just the refresh of the first tick.
    int refreshRate;
    // Of the clock after the first tick.
    int seconds;
    // Includes the first tick's own cycle: 120 seconds at a rate of one minute give 1 + 2 = 3.
    int cycles;
};

// The 59 and 60 second cases pin the boundary: a refresh is due once the full interval has passed,
// not before.
const RefreshScheduleCase RefreshScheduleCases[] = {
    {"OffRefreshesOnlyAtTheFirstTick", 0, 2000, 1},
    {"NegativeIsOff", -3, 2000, 1},
    {"EveryMinuteNotBeforeAMinute", 1, 59, 1},
    {"EveryMinuteAtAMinute", 1, 60, 2},
    {"EveryMinuteTwice", 1, 120, 3},
    {"EveryFifteenMinutes", 15, 900, 2},
};

class WatchListRefreshSchedule : public ::testing::TestWithParam<RefreshScheduleCase> {};

TEST_P(WatchListRefreshSchedule, FollowsTheClockAfterTheFirstTick) {
    WatchListHarness h;
    h.Store.Settings->Timing.RefreshRate = GetParam().refreshRate;
    h.Watch(L"111");
    h.Start();
    h.Ticks(1);
    h.TicksFor(GetParam().seconds);
    EXPECT_EQ(h.RefreshCycles(), GetParam().cycles);
    // With a single watched item each cycle makes one call, so the calls must equal the cycles.
    EXPECT_EQ(h.Ebay.Calls.size(), static_cast<std::size_t>(GetParam().cycles));
}

// GoogleTest accepts only letters, digits and underscores in these generated names, and they must
// be unique, so case names are written without spaces.
INSTANTIATE_TEST_SUITE_P(Rates, WatchListRefreshSchedule, ::testing::ValuesIn(RefreshScheduleCases),
                         [](const auto& info) { return info.param.name; });

// The clock's first synchronisation moves eBay's time from the computer's to eBay's, hours
// apart on a computer set wrong: that jump is no time passing, so it neither starts a second
// refresh of the whole list at once nor puts the next one off.
TEST(WatchListTimer, TheClocksFirstSettingNeitherBringsNorPutsOffTheNextRefresh) {
    const struct {
        const char* name;
        std::int64_t jump;
    } cases[] = {{"forward hours", 7200}, {"forward a minute", 61}, {"back hours", -7200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WatchListHarness h;
        h.Store.Settings->Timing.RefreshRate = 15;
        h.ClockSettled = false;
        h.Watch(L"111");
        h.Start();
        h.Ticks(1);
        h.TicksFor(5);
        // Taken as elapsed time, 7200 seconds would be eight intervals of 900 and bring a refresh
        // at once, while -7200 would hold the next one back for two hours more.
        h.Now += c.jump;
        h.ClockSettled = true;
        // This tick sees the settled clock without any time passing. The full 900 seconds count
        // from here: the 5 seconds before the jump are not credited, so 899 bring nothing and one
        // more brings the second cycle.
        h.Ticks(1);
        h.TicksFor(899);
        EXPECT_EQ(h.RefreshCycles(), 1);
        h.TicksFor(1);
        EXPECT_EQ(h.RefreshCycles(), 2);
    }
}

TEST(WatchListTimer, RefreshCommandRunsACycleWithoutMovingTheSchedule) {
    WatchListHarness h;
    h.Store.Settings->Timing.RefreshRate = 1;
    h.Watch(L"111");
    h.Start();
    h.Ticks(1);
    h.TicksFor(40);
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.RefreshCycles(), 2);
    // The scheduled refresh still falls 60 seconds after the first tick, 20 after the command. Had
    // the command restarted the interval, it would come at 100.
    h.TicksFor(20);
    EXPECT_EQ(h.RefreshCycles(), 3);
}

TEST(WatchListTimer, ALowerRateTakesEffectEvenPastItsThreshold) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Start();
    h.Ticks(1);
    h.TicksFor(80);
    // The new threshold of 60 seconds already lies 20 in the past, so a test for exactly 60 would
    // miss it; the next tick, at 81, must refresh.
    h.Editor.Result = Preferences{.RefreshRate = 1, .NotifyMinutes = 5};
    h.List.EditPreferences();
    h.TicksFor(1);
    EXPECT_EQ(h.RefreshCycles(), 2);
}

TEST(WatchListTimer, EachTickCountsDownEveryRow) {
    WatchListHarness h;
    // The count-down alone: no refresh in the hour reads the item's end.
    h.Store.Settings->Timing.RefreshRate = 0;
    h.Watch(L"111", 3600);
    h.Watch(L"222", 86400);
    h.Start();
    h.Ticks(1);
    h.Now += 1;
    h.Ticks(1);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft, testing::Counting(3599));
    EXPECT_EQ(h.Rows.Rows[2].TimeLeft, testing::Counting(86399));
    // The clock is now 3601 seconds on, one past the first row's end, so the row turns to Ended
    // instead of counting below zero.
    h.Now += 3600;
    h.Ticks(1);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft, (TimeLeftValue{.Kind = TimeLeftKind::Ended}));
}

// A tick tells a row only a time left it does not show yet: on a long list most rows show
// the same text for many ticks.
TEST(WatchListTimer, ATickLeavesAnUnchangedTimeLeftAlone) {
    WatchListHarness h;
    h.Watch(L"111", 3600);
    h.Watch(L"222", 86400);
    h.Start();
    h.Ticks(1);
    // Counted after the first tick, because its refresh fills the rows again. The three ticks that
    // follow leave the clock where it is, so no row has anything new to show.
    const int minutes = h.Rows.Rows[1].TimeLeftsGiven;
    const int hours = h.Rows.Rows[2].TimeLeftsGiven;
    h.Ticks(3);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeftsGiven, minutes);
    EXPECT_EQ(h.Rows.Rows[2].TimeLeftsGiven, hours);
    h.Now += 1;
    h.Ticks(1);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeftsGiven, minutes + 1);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft, testing::Counting(3599));
}

const std::wstring ItemPage111 = L"https://www.ebay.com/itm/111";

TEST(WatchListAlert, JustInsideTheNoticePeriodAlertsOnceAtLoad) {
    WatchListHarness h;
    // The period in force is 5 minutes, 300 seconds, so 299 is inside by one and the alert is
    // raised during Start, before any tick.
    h.Watch(L"111", 299);
    h.Start();
    EXPECT_EQ(h.Alerts.Raised, (std::vector<RaisedAlert>{{L"111", L"Item 111", ItemPage111}}));
    EXPECT_EQ(h.List.Items().Find(1)->AlertedLead, 5);
    EXPECT_EQ(h.Alerts.Why, std::vector<testing::AlertWhy>{testing::LeadAlert(5)});
    h.Ticks(1);   // refresh cycle fills the row again
    h.Ticks(50);  // count-down
    // The mark of a given alert is on the item, so sorting the rows or refreshing them must not
    // raise it again.
    h.Rows.SortByItemNumber(true);
    h.List.RequestRefreshAll();
    h.Ticks(5);
    EXPECT_EQ(h.Alerts.Raised.size(), 1u);
}

TEST(WatchListAlert, JustOutsideTheNoticePeriodAlertsWhenATickFindsItInside) {
    WatchListHarness h;
    h.Watch(L"111", 301);
    h.Start();
    h.Ticks(3);
    EXPECT_TRUE(h.Alerts.Raised.empty());
    // 301 less 2 leaves 299, just inside the 300 second period. The ticks before this did not move
    // the clock, so they could not bring the alert.
    h.Now += 2;
    h.Ticks(1);
    EXPECT_EQ(h.Alerts.Raised.size(), 1u);
    h.Now += 100;
    h.Ticks(10);
    EXPECT_EQ(h.Alerts.Raised.size(), 1u);
}

TEST(WatchListAlert, EachRowAlertsOnItsOwn) {
    WatchListHarness h;
    h.Watch(L"111", 100);
    h.Watch(L"222", 200);
    // 1000 seconds is outside the 300 second period, so this row stays silent while the other two
    // alert in list order.
    h.Watch(L"333", 1000);
    h.Start();
    h.Ticks(20);
    ASSERT_EQ(h.Alerts.Raised.size(), 2u);
    EXPECT_EQ(h.Alerts.Raised[0].ItemNumber, L"111");
    EXPECT_EQ(h.Alerts.Raised[1].ItemNumber, L"222");
}

TEST(WatchListAlert, AlertsAgainAfterARestart) {
    WatchListHarness first;
    first.Watch(L"111", 299);
    first.Start();
    first.Ticks(5);
    WatchListHarness second;
    // Only the stored items pass to the second harness, and they carry no memory of the alert, so
    // a restart inside the period alerts again.
    second.Store.Items = first.Store.Items;
    second.Start();
    EXPECT_EQ(first.Alerts.Raised.size(), 1u);
    EXPECT_EQ(second.Alerts.Raised.size(), 1u);
}

TEST(WatchListAlert, NoneWhenSwitchedOffEndedOrIndefinite) {
    WatchListHarness off;
    // Zero minutes switches alerts off, even for an item with one second left.
    off.Store.Settings->Timing.NotifyMinutes = 0;
    off.Watch(L"111", 1);
    off.Start();
    off.Ticks(3);
    EXPECT_TRUE(off.Alerts.Raised.empty());

    WatchListHarness ended;
    // An item ending this very second counts as ended, as does one 30 seconds past its end.
    ended.Watch(L"111", 0);
    ended.Watch(L"222", -30);
    ended.Start();
    ended.Ticks(3);
    EXPECT_TRUE(ended.Alerts.Raised.empty());

    WatchListHarness indefinite;
    AuctionItem item = indefinite.Item(L"111");
    // An end this far off is shown as Indefinite rather than counted down, and such a row gets no
    // alert.
    item.TimeInSeconds = 2'130'019'200;  // mid-2037
    indefinite.Store.Put(item);
    indefinite.Start();
    EXPECT_EQ(indefinite.Rows.Rows[1].TimeLeft.Kind, TimeLeftKind::Indefinite);
    EXPECT_TRUE(indefinite.Alerts.Raised.empty());
}

TEST(WatchListAlert, LinksToTheItemsOwnSiteWhateverIsSelected) {
    WatchListHarness h;
    AuctionItem german = h.Item(L"111", 400);
    german.Domain = L"ebay.de";
    h.Store.Put(german);
    // The page served to the refresh carries the same German domain as the stored item.
    h.Ebay.Pages[L"111"] = german;
    h.Start();
    h.List.SelectSite(UnitedKingdomSite);
    // 400 seconds kept the item outside the period at load, so the alert comes after the site was
    // switched: 400 - 200 = 200 is inside 300.
    h.Now += 200;
    h.Ticks(2);
    ASSERT_EQ(h.Alerts.Raised.size(), 1u);
    EXPECT_EQ(h.Alerts.Raised[0].Url, L"https://www.ebay.de/itm/111");
}

TEST(WatchListAlert, ANewNoticePeriodAndStyleApplyAtTheNextTick) {
    WatchListHarness h;
    h.Watch(L"111", 600);
    h.Start();
    h.Ticks(2);
    EXPECT_TRUE(h.Alerts.Raised.empty());
    // 600 seconds is outside 5 minutes but inside 11, which is 660. The clock stands still here,
    // so the alert comes from the new setting alone.
    h.Editor.Result =
        Preferences{.RefreshRate = 15, .NotifyMinutes = 11, .Alerts = AlertStyle::Popup};
    h.List.EditPreferences();
    h.Ticks(1);
    ASSERT_EQ(h.Alerts.Raised.size(), 1u);
    EXPECT_EQ(h.Alerts.Raised[0].Style, AlertStyle::Popup);
}

// Until the clock has asked eBay, its time is only the computer's: an alert decided on it
// could be hours off, and would use up the row's one alert.
TEST(WatchListAlert, NoneBeforeTheClocksFirstSynchronisationThenAsUsual) {
    WatchListHarness h;
    h.ClockSettled = false;
    h.Watch(L"111", 299);
    h.Start();
    h.Ticks(3);
    EXPECT_TRUE(h.Alerts.Raised.empty());
    // The count-down does not wait for the synchronisation; just the alert is held back.
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft, testing::Counting(299));

    h.ClockSettled = true;
    h.Ticks(1);
    EXPECT_EQ(h.Alerts.Raised.size(), 1u);
    h.Ticks(5);
    EXPECT_EQ(h.Alerts.Raised.size(), 1u);
}

}  // namespace
}  // namespace gavelon
