/*
 * Checks which items belong to a list view at a given moment, and how many items each view counts.
 * ListViewTest is built from a view and the time now, then asked about single items;
 * CountListViews goes over a whole WatchListItems at once. The second test runs both over the same
 * rows, so the membership answers and the totals have to agree. The end of "today" depends on the
 * computer's time zone, so a zone is set before any local time is turned into seconds.
 */
#include "core/list/ListViews.h"

#include <gtest/gtest.h>

#include "TimeZone.h"

namespace gavelon {
namespace {

using testing_support::LocalSeconds;
using testing_support::ScopedTimeZone;

// An end of 0 means the end was never read, a result of 0 means none is known, and group 0 is used
// here for an item in no tested group.
WatchedItem Item(std::int64_t end, int result = 0, int groupId = 0) {
    WatchedItem record;
    record.Facts.TimeInSeconds = end;
    record.Facts.Result = result;
    record.Choices.GroupID = groupId;
    return record;
}

// Each case: the local time now and the local end; whether it ends today.
TEST(ListViews, EndingTodayStopsAtTheComputersNextLocalMidnight) {
    struct Wall {
        int year, month, day, hour, minute;
    };
    // In the London autumn case, 00:30 summer time to 23:30 winter time is 24 hours, yet still the
    // same day. Adding a fixed 86400 seconds to the day's start would put midnight an hour early;
    // on the spring day in Los Angeles it would be an hour late.
    const struct {
        const char* zone;
        Wall now;
        Wall end;
        bool today;
    } cases[] = {
        {"Asia/Tokyo", {2026, 3, 10, 23, 0}, {2026, 3, 10, 23, 59}, true},
        {"Asia/Tokyo", {2026, 3, 10, 23, 0}, {2026, 3, 11, 0, 0}, false},
        {"Asia/Tokyo", {2026, 3, 11, 0, 1}, {2026, 3, 11, 0, 30}, true},
        // The night the clocks go forward: midnight is still midnight.
        {"America/Los_Angeles", {2026, 3, 7, 22, 0}, {2026, 3, 7, 23, 59}, true},
        {"America/Los_Angeles", {2026, 3, 7, 22, 0}, {2026, 3, 8, 0, 30}, false},
        {"America/Los_Angeles", {2026, 3, 8, 0, 30}, {2026, 3, 8, 23, 30}, true},
        // The night they go back: a day of 25 hours.
        {"Europe/London", {2026, 10, 25, 0, 30}, {2026, 10, 25, 23, 30}, true},
        {"Europe/London", {2026, 10, 25, 0, 30}, {2026, 10, 26, 0, 10}, false},
        // Ended a minute ago: not "ending today" any more.
        {"Europe/London", {2026, 10, 25, 12, 0}, {2026, 10, 25, 11, 59}, false},
    };
    for (const auto& c : cases) {
        // The zone has to be in force before LocalSeconds runs, and stay so while Shows works out
        // the next midnight, so it lives for the whole turn of the loop.
        const ScopedTimeZone zone(c.zone);
        const std::int64_t now =
            LocalSeconds(c.now.year, c.now.month, c.now.day, c.now.hour, c.now.minute, 0);
        const std::int64_t end =
            LocalSeconds(c.end.year, c.end.month, c.end.day, c.end.hour, c.end.minute, 0);
        EXPECT_EQ(ListViewTest({ListViewKind::EndingToday}, now).Shows(Item(end)), c.today)
            << c.zone << " now " << c.now.day << ' ' << c.now.hour << ':' << c.now.minute << " end "
            << c.end.day << ' ' << c.end.hour << ':' << c.end.minute;
    }
}

TEST(ListViews, EachViewAndItsCount) {
    const ScopedTimeZone zone("UTC");
    const std::int64_t now = LocalSeconds(2026, 5, 1, 12, 0, 0);
    WatchListItems items;
    // Now is noon UTC: 3600 seconds on is 13:00 the same day, while 86400 seconds on is noon
    // tomorrow and so outside "ending today".
    const struct {
        WatchedItem record;
        bool endingToday, ended;
    } rows[] = {
        {Item(now + 3600, 0, 1), true, false},
        {Item(now + 86400, 0, 1), false, false},
        {Item(now - 60, 0, 2), false, true},
        // Read as sold before its end time came on this computer's clock.
        {Item(now + 60, 1), false, true},
        // Never read: no end yet.
        {Item(0), false, false},
    };
    for (const auto& row : rows) {
        WatchedItem& added = items.Add(row.record.Facts);
        // Add is given the facts alone, so the choices are set afterwards; without this the group
        // checks and counts below would not see the group numbers.
        added.Choices = row.record.Choices;
        EXPECT_EQ(ListViewTest({ListViewKind::EndingToday}, now).Shows(added), row.endingToday);
        EXPECT_EQ(ListViewTest({ListViewKind::Ended}, now).Shows(added), row.ended);
        EXPECT_TRUE(ListViewTest({ListViewKind::AllItems}, now).Shows(added));
        EXPECT_EQ(ListViewTest({ListViewKind::Group, 1}, now).Shows(added),
                  row.record.Choices.GroupID == 1);
    }
    // Ended is 2: the item a minute past its end, and the one with a result whose end is still
    // ahead. That second item is left out of EndingToday, which leaves 1. A group that no item is
    // in counts 0.
    const ListViewCounts counts = CountListViews(items, now);
    EXPECT_EQ(counts.AllItems, 5);
    EXPECT_EQ(counts.EndingToday, 1);
    EXPECT_EQ(counts.Ended, 2);
    EXPECT_EQ(counts.InGroup(1), 2);
    EXPECT_EQ(counts.InGroup(2), 1);
    EXPECT_EQ(counts.InGroup(7), 0);
}

}  // namespace
}  // namespace gavelon
