// Each item's history in the real database: one row per change, deleted with its item, and
// added to files made before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::RunSqlite3;
using test::TempFolder;
using testing::WatchListHarness;

// Runs the history through a real database file in a temporary folder. Most tests record samples
// through TableWatchListStore and compare what Rows reads back, while RunSqlite3 and QueryRows
// prepare or inspect the same file from outside the store. The last two reach the table through
// the background store's queue and through the whole watch list. Throughout, a read that changes
// nothing moves SeenUntil of the newest row, and a changed or final read starts a new row.
constexpr std::int64_t Day = 86400;
// The SQL in AHistoryWithoutTheFinalColumnGainsIt writes this number out as 1300000000, so the two
// must change together.
constexpr std::int64_t Start = 1'300'000'000;

// The folder is captured by reference and read when the store opens, so it must outlive the store.
// Each test declares it first for that reason.
TableWatchListStore::Startup StartupIn(const TempFolder& folder) {
    return [&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    };
}

// Only time, bid and the final mark vary, so the bid alone decides whether a sample that is not
// final counts as a change. The currency is a character outside ASCII, to show that text comes
// back from the file intact.
PriceSample Sample(std::int64_t time, double bid, bool final = false) {
    AuctionItem item;
    item.CurrentBid = bid;
    item.CurrencyUnit = L"\u00a3";
    item.NumberOfBids = 1;
    return SampleOf(item, time, SampleSource::Page, final);
}

// Read and seen-until times, the bid and the final mark of each row.
struct Row {
    std::int64_t ReadTime;
    std::int64_t SeenUntil;
    double CurrentBid;
    // The default lets expected rows leave the mark out unless the read was final.
    bool Final = false;
    bool operator==(const Row&) const = default;
};

// Keeps the order of ReadHistory and drops the other fields; tests that check currency or source
// call ReadHistory themselves.
std::vector<Row> Rows(TableWatchListStore& store, ItemId itemId) {
    std::vector<Row> rows;
    for (const PriceSample& sample : store.ReadHistory(itemId)) {
        rows.push_back({sample.ReadTime, sample.SeenUntil, sample.CurrentBid, sample.Final});
    }
    return rows;
}

// The caller picks the id, and the item number follows from it: id 1 gets "101". A failed insert
// is reported but does not stop the test, since ASSERT_TRUE cannot be used in a function that
// returns a value.
ItemId Add(TableWatchListStore& store, ItemId itemId) {
    AuctionItem item;
    item.ItemID = itemId;
    item.eBayItemNumber = std::to_wstring(100 + itemId);
    EXPECT_TRUE(store.InsertItem(item));
    return itemId;
}

TEST(HistoryStore, AQuietWeekCostsOneRowAndTheFirstAndFinalReadsAreKept) {
    TempFolder folder;
    TableWatchListStore store(StartupIn(folder));
    ASSERT_TRUE(store.Open());
    const int item = Add(store, 1);
    // Eight equal reads, on days 0 to 7, must end as one row with ReadTime at Start and SeenUntil
    // at Start + 7 * Day.
    for (int day = 0; day <= 7; ++day) {
        ASSERT_TRUE(store.RecordSample(item, Sample(Start + day * Day, 5.0)));
    }
    ASSERT_TRUE(store.RecordSample(item, Sample(Start + 8 * Day, 6.0)));
    // The final read finds nothing new and is kept all the same; a read after it extends it.
    ASSERT_TRUE(store.RecordSample(item, Sample(Start + 9 * Day, 6.0, true)));
    ASSERT_TRUE(store.RecordSample(item, Sample(Start + 10 * Day, 6.0)));

    // Eleven samples become three rows. The second and third have the same bid and are separate
    // only because the third began with a final read; the plain read on day 10 moves its SeenUntil
    // and leaves the mark set.
    EXPECT_EQ(Rows(store, item),
              (std::vector<Row>{{Start, Start + 7 * Day, 5.0},
                                {Start + 8 * Day, Start + 8 * Day, 6.0},
                                {Start + 9 * Day, Start + 10 * Day, 6.0, true}}));
    const PriceSample stored = store.ReadHistory(item).front();
    EXPECT_EQ(stored.CurrencyUnit, L"\u00a3");
    EXPECT_EQ(stored.Source, SampleSource::Page);
}

TEST(HistoryStore, DeletingItemsDeletesTheirHistoryInTheSameTransaction) {
    TempFolder folder;
    TableWatchListStore store(StartupIn(folder));
    ASSERT_TRUE(store.Open());
    const int gone = Add(store, 1);
    const int kept = Add(store, 2);
    ASSERT_TRUE(store.RecordSample(gone, Sample(Start, 5.0)));
    ASSERT_TRUE(store.RecordSample(kept, Sample(Start, 7.0)));
    ASSERT_TRUE(store.DeleteItems({gone}));
    EXPECT_TRUE(store.ReadHistory(gone).empty());
    EXPECT_EQ(Rows(store, kept), (std::vector<Row>{{Start, Start, 7.0}}));

    // A history the file will not delete keeps its item too: both or neither.
    const auto file = folder / "Gavelon.db";
    // The trigger makes any delete from History fail, which forces the second DeleteItems to stop
    // partway.
    ASSERT_EQ(RunSqlite3(file,
                         "CREATE TRIGGER Refuse BEFORE DELETE ON History "
                         "BEGIN SELECT RAISE(ABORT, 'full'); END;"),
              0);
    EXPECT_FALSE(store.DeleteItems({kept}));
    // Read from the file rather than through the store, so this shows what was really committed:
    // item 1 went with the first delete, and item 2 is still there with its history.
    EXPECT_EQ(QueryRows(file, "SELECT ItemID FROM Item"), std::vector<std::string>{"2"});
    EXPECT_EQ(QueryRows(file, "SELECT ItemID FROM History"), std::vector<std::string>{"2"});
}

TEST(HistoryStore, AnOlderFileGainsTheTableAndTheResultColumn) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    // The Item table has no Result column and there is no History table, so the store has to add
    // both when it opens the file.
    ASSERT_EQ(RunSqlite3(file,
                         "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "eBayItemNumber TEXT, ItemName TEXT, NumberOfBids INTEGER);"
                         "CREATE TABLE Setting (SettingID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "CountryIndex INTEGER, RefreshRate INTEGER, NotifyMinutes INTEGER);"
                         "INSERT INTO Item VALUES (1, '111', 'Old lamp', 4);"
                         "INSERT INTO Setting VALUES (1, 0, 15, 5);"),
              0);
    TableWatchListStore store(StartupIn(folder));
    // There is no call to Open before this: Load is the first use of the store, and the file is
    // brought up to date by the time it returns.
    const StoredList list = store.Load();
    ASSERT_EQ(list.Items.size(), 1u);
    EXPECT_EQ(list.Items[0].Result, 0);
    // The table and its index are found by tbl_name. The trigger is asked for by name, because
    // sqlite_master lists a trigger under the table it fires on.
    EXPECT_EQ(QueryRows(file,
                        "SELECT type, name FROM sqlite_master WHERE tbl_name = 'History' "
                        "OR name = 'ItemDeletesHistory' ORDER BY type, name"),
              (std::vector<std::string>{"index|HistoryItemID", "table|History",
                                        "trigger|ItemDeletesHistory"}));
    ASSERT_TRUE(store.RecordSample(1, Sample(Start, 5.0)));
    EXPECT_EQ(Rows(store, 1), (std::vector<Row>{{Start, Start, 5.0}}));
}

// A History table written before the final mark was kept: its rows read as not final, and
// the reads from then on are marked.
TEST(HistoryStore, AHistoryWithoutTheFinalColumnGainsIt) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    ASSERT_EQ(RunSqlite3(file,
                         "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "eBayItemNumber TEXT);"
                         "CREATE TABLE History (HistoryID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "ItemID INTEGER, ReadTime INTEGER, SeenUntil INTEGER, Source INTEGER, "
                         "CurrentBid DOUBLE, CurrencyUnit TEXT, NumberOfBids INTEGER, "
                         "BuyItNowPrice DOUBLE, Shipping DOUBLE, ReserveMet INTEGER, "
                         "Quantity INTEGER);"
                         "INSERT INTO Item VALUES (1, '111');"
                         "INSERT INTO History VALUES (1, 1, 1300000000, 1300000000, 1, 5.0, "
                         "'GBP', 1, -1, 0, -1, 1);"),
              0);
    TableWatchListStore store(StartupIn(folder));
    ASSERT_EQ(store.Load().Items.size(), 1u);
    ASSERT_TRUE(store.RecordSample(1, Sample(Start + Day, 6.0, true)));
    // The old row keeps its values and reads as not final, while the new row carries the mark, so
    // the added column is both read and written.
    EXPECT_EQ(Rows(store, 1), (std::vector<Row>{{Start, Start, 5.0, false},
                                                {Start + Day, Start + Day, 6.0, true}}));
}

TEST(HistoryStore, SamplesAreWrittenOnTheDatabaseThreadInOrder) {
    TempFolder folder;
    BackgroundWatchListStore store(std::make_unique<TableWatchListStore>(StartupIn(folder)));
    ASSERT_TRUE(store.Open());
    AuctionItem item;
    item.ItemID = 1;
    item.eBayItemNumber = L"101";
    store.InsertItem(item);
    // Three samples, two rows: the second has the same bid and extends the first row by a day, and
    // the third starts a new one. Written in another order, they would not give these times.
    store.RecordSample(1, Sample(Start, 5.0));
    store.RecordSample(1, Sample(Start + Day, 5.0));
    store.RecordSample(1, Sample(Start + 2 * Day, 6.0));
    // Answered after the writes queued before it.
    const std::vector<PriceSample> history = store.ReadHistory(1);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].SeenUntil, Start + Day);
    EXPECT_EQ(history[1].CurrentBid, 6.0);
    EXPECT_TRUE(store.Close().Empty());
}

// The watch list on the real database: one item's bid rises while watched, another ends.
TEST(HistoryStore, TheWatchListKeepsEachReadAndTheResult) {
    TempFolder folder;
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"111"].ReadSource = SampleSource::Page;
    AuctionItem ending = h.Item(L"222", 300);
    ending.NumberOfBids = 2;
    ending.ReserveMet = 1;
    h.Ebay.Pages[L"222"] = ending;
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    // The clock moves only where the test moves h.Now, so both first reads carry this time and
    // later rows can be given as offsets from it.
    const std::int64_t added = h.Now;
    // Nothing has changed since the items were added, so this tick must leave no extra row.
    h.Ticks(1);
    h.Now += 60;
    h.Ebay.Pages[L"111"].CurrentBid = 2.0;
    h.Ebay.Pages[L"111"].ReadSource = SampleSource::Api;
    h.Ebay.Pages[L"222"].CurrentBid = 9.0;
    h.List.RequestRefreshAll();
    // 60 + 250 puts the clock at added + 310, while 222 was set to end after 300 seconds. The tick
    // below makes the final read without a refresh being asked for.
    h.Now += 250;  // ten seconds past the end: the final read
    h.Ebay.Pages[L"222"].CurrentBid = 12.0;
    h.Ebay.Pages[L"222"].NumberOfBids = 3;
    h.Ticks(1);
    h.Ebay.Pages.erase(L"222");  // a later failed read loses nothing
    h.Now += 60;
    // 111 is read again with its bid still 2.0, so its history must stay at two rows.
    h.List.RequestRefreshAll();

    const ItemId rising = h.Rows.Rows[h.Rows.RowOf(L"111")].ItemId;
    const ItemId ended = h.Rows.Rows[h.Rows.RowOf(L"222")].ItemId;
    const std::vector<Row> risingRows = Rows(store, rising);
    ASSERT_EQ(risingRows.size(), 2u);
    EXPECT_EQ(risingRows[0].CurrentBid, 1.0);
    EXPECT_EQ(risingRows[1].CurrentBid, 2.0);
    const std::vector<PriceSample> risingSamples = store.ReadHistory(rising);
    ASSERT_EQ(risingSamples.size(), 2u);
    EXPECT_EQ(risingSamples[0].Source, SampleSource::Page);
    EXPECT_EQ(risingSamples[1].Source, SampleSource::Api);
    // One row for each bid seen: 1.0 when added, 9.0 at the refresh and 12.0 at the final read.
    // The failed read at added + 370 neither adds a row nor moves the last SeenUntil.
    EXPECT_EQ(Rows(store, ended), (std::vector<Row>{{added, added, 1.0},
                                                    {added + 60, added + 60, 9.0},
                                                    {added + 310, added + 310, 12.0, true}}));
    const std::vector<AuctionItem> stored = store.Load().Items;
    ASSERT_EQ(stored.size(), 2u);
    // The second stored item is 222, added after 111. It ended with bids and its reserve met, so
    // it is stored as sold, and the failed read changes neither that nor the final bid.
    EXPECT_EQ(stored[1].Result, static_cast<int>(AuctionResult::Sold));
    EXPECT_EQ(stored[1].CurrentBid, 12.0);
    EXPECT_EQ(h.Rows.Of(L"222").TimeLeft, testing::EndedWith(AuctionResult::Sold));
}

}  // namespace
}  // namespace gavelon
