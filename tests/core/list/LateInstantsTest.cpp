// Instants past January 2038, where 32 bits of seconds end, through the watch list and its
// database: ends, read times, history and saved searches keep every second.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "TimeZone.h"
#include "WatchListFakes.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::TempFolder;
using testing::WatchListHarness;
using testing_support::LocalSeconds;
using testing_support::ScopedTimeZone;

constexpr std::int64_t Day = 86400;

// The returned function holds the folder by reference, so the folder must outlive the store. The
// tests declare it before their stores, and it is therefore destroyed after them.
TableWatchListStore::Startup StartupIn(const TempFolder& folder) {
    return [&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    };
}

struct LateCase {
    const char* name;
    std::int64_t instant;
};

class LateInstantStore : public ::testing::TestWithParam<LateCase> {};

// Writes an item, its samples and a saved search through one store and reads them back through a
// second, so the values compared have been through the file.
TEST_P(LateInstantStore, ComesBackFromTheFileUnchanged) {
    const std::int64_t end = GetParam().instant;
    TempFolder folder;
    AuctionItem item;
    item.ItemID = 1;
    item.eBayItemNumber = L"111";
    item.TimeInSeconds = end;
    // The read time lies a day before the end. For FirstPast32Bits that is 2147397248, so the same
    // row holds one value below the 32-bit limit and one above it.
    item.LastReadTime = end - Day;
    SavedSearch search{.SearchID = 1, .Name = L"lamps", .LastRunUtc = end - 2 * Day};
    {
        // The block ends the first store before the second one opens the same file.
        TableWatchListStore store(StartupIn(folder));
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(store.InsertItem(item));
        AuctionItem bid = item;
        bid.CurrentBid = 2.0;
        ASSERT_TRUE(store.RecordSample(1, SampleOf(item, end - Day, SampleSource::Page, false)));
        // The same facts again only move the row's SeenUntil.
        ASSERT_TRUE(store.RecordSample(1, SampleOf(item, end - 60, SampleSource::Page, false)));
        // The final flag alone is enough to start a new row; the changed bid is a second reason.
        ASSERT_TRUE(store.RecordSample(1, SampleOf(bid, end, SampleSource::Page, true)));
        ASSERT_TRUE(store.SaveSearch(search));
    }
    TableWatchListStore store(StartupIn(folder));
    const StoredList list = store.Load();
    ASSERT_EQ(list.Items.size(), 1u);
    // The loaded item still equals the one inserted, although a sample with a bid of 2.0 was
    // recorded after it: samples go to the history and leave the item's own row alone.
    EXPECT_EQ(list.Items[0], item);
    ASSERT_EQ(list.Choices.Searches.size(), 1u);
    EXPECT_EQ(list.Choices.Searches[0].LastRunUtc, search.LastRunUtc);
    const std::vector<PriceSample> history = store.ReadHistory(1);
    // Three samples make two rows: the first runs from end - Day to end - 60, and the final one
    // starts and stops at end.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].ReadTime, end - Day);
    EXPECT_EQ(history[0].SeenUntil, end - 60);
    EXPECT_EQ(history[1].ReadTime, end);
    EXPECT_EQ(history[1].SeenUntil, end);
    // The columns are the INTEGER ones older files have; SQLite keeps 64 bits in them.
    EXPECT_EQ(QueryRows(folder / "Gavelon.db",
                        "SELECT typeof(TimeInSeconds), TimeInSeconds, LastReadTime FROM Item"),
              std::vector<std::string>{"integer|" + std::to_string(end) + "|" +
                                       std::to_string(end - Day)});
}

// The first two values are 2^31 - 1 and 2^31, the last second a signed 32-bit count can hold and
// the one after it.
INSTANTIATE_TEST_SUITE_P(Instants, LateInstantStore,
                         ::testing::Values(LateCase{"LastOf32Bits", 2'147'483'647},
                                           LateCase{"FirstPast32Bits", 2'147'483'648},
                                           LateCase{"Year2040",
                                                    2'208'988'800},  // 2040-01-01 00:00 UTC
                                           LateCase{"Year2100", 4'102'444'800}),
                         [](const auto& info) { return info.param.name; });

class LateEndRows : public ::testing::TestWithParam<const char*> {};

// Each row's Time Left, read back from a second watch list on the same file.
TEST_P(LateEndRows, CountDownPast2038AndTellTheLocalYear2037Indefinite) {
    // The zone has to be set before the rows below are built, since LocalSeconds works out their
    // ends in local time.
    const ScopedTimeZone zone(GetParam());
    TempFolder folder;
    const std::int64_t now = 1'300'000'000;  // March 2011
    // Four of the ends lie half an hour inside or outside the local year 2037, so judging the year
    // in UTC would fail in some zones. In Kiritimati, at UTC+14, 00:30 on 1 January 2037 is still
    // 10:30 on 31 December 2036 in UTC. The first row ends at 2215847380, beyond 32 bits.
    const struct {
        const wchar_t* number;
        std::int64_t end;
        TimeLeftKind timeLeft;
    } rows[] = {
        {L"111", now + 10'600 * Day + 2 * 3600 + 3 * 60, TimeLeftKind::Counting},  // March 2040
        {L"222", LocalSeconds(2037, 1, 1, 0, 30, 0), TimeLeftKind::Indefinite},
        {L"333", LocalSeconds(2037, 12, 31, 23, 30, 0), TimeLeftKind::Indefinite},
        {L"444", LocalSeconds(2036, 12, 31, 23, 30, 0), TimeLeftKind::Counting},
        {L"555", LocalSeconds(2038, 1, 1, 0, 30, 0), TimeLeftKind::Counting},
    };
    {
        TableWatchListStore store(StartupIn(folder));
        WatchListHarness h(&store);
        h.Now = now;
        h.Start();
        for (const auto& row : rows) {
            // The harness takes the seconds left and not the end itself, hence the subtraction.
            h.Ebay.Pages[row.number] = h.Item(row.number, row.end - now);
            h.List.AddEntered(row.number);
        }
        h.Ticks(1);
    }
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    // This harness is given no eBay pages, so the ends it counts down to come from the file. Its
    // clock starts at the same instant as the first one's.
    h.Now = now;
    h.Start();
    h.Ticks(1);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        const int shown = h.Rows.RowOf(row.number);
        // RowOf gives 0 for a number that is not listed, so the row is checked before it is used
        // as an index.
        ASSERT_GT(shown, 0);
        const TimeLeftValue& left = h.Rows.Rows[shown].TimeLeft;
        EXPECT_EQ(left.Kind, row.timeLeft);
        if (row.timeLeft == TimeLeftKind::Counting) {
            // Measured from h.Now and not from now, so the figure stays right if the tick has
            // moved the clock.
            EXPECT_EQ(left.SecondsLeft, row.end - h.Now);
            EXPECT_GE(left.SecondsLeft, Day) << "counts down in days";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, LateEndRows,
                         ::testing::Values("UTC", "America/Los_Angeles", "Pacific/Kiritimati",
                                           "Pacific/Pago_Pago"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so America/Los_Angeles becomes America_Los_Angeles.
                             std::string name = info.param;
                             for (char& c : name) {
                                 c = c == '/' ? '_' : c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace gavelon
