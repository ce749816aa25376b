// The watch list on the real database in a temporary folder: what the commands did is what
// the file holds, and what the next start shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using testing::WatchListHarness;

// These tests give commands to a watch list whose store is a real SQLite file, then open the file
// a second time and compare its rows with what the commands should have left. The store is used
// directly, without a background queue, so the file can be read as soon as a command returns.
// Restarts are played by building a second harness on the same folder. The folder is declared
// before the harnesses, so it is removed only after they have closed the file.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "gavelon-watchlist-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a writable string.
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code error;
        fs::remove_all(m_path, error);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

struct DatabaseContents {
    std::optional<WatchListSettings> settings;
    std::vector<AuctionItem> items;
};

// Opens tables of its own, so it sees what reached the file and not what a running list holds in
// memory. The settings stay empty when there is no row with id 1, which lets a test tell a missing
// row from one with default values.
DatabaseContents ReadDatabase(const fs::path& folder) {
    CItemTbl items;
    CSettingTbl settings;
    EXPECT_FALSE(OpenDatabase(folder, items, settings).CanNotCreate);
    DatabaseContents contents;
    settings.SetFilter("[SettingID]=1");
    if (settings.Requery() && !settings.IsEOF()) {
        contents.settings = WatchListSettings{settings.CountryIndex,
                                              {settings.RefreshRate, settings.NotifyMinutes,
                                               AlertStyleFromCode(settings.AlertStyle)}};
    }
    items.SetFilter("");
    items.Requery();
    for (; !items.IsEOF(); items.MoveNext()) {
        contents.items.push_back(items.RowToItem());
    }
    return contents;
}

// A watch list on the database in `folder`, with the fakes around it.
struct DatabaseHarness {
    explicit DatabaseHarness(const fs::path& folder)
        : Database([folder](CItemTbl& items, CSettingTbl& settings) {
              return OpenDatabase(folder, items, settings);
          }),
          Window(&Database) {}
    // The order of these two members matters: Window is given a pointer to Database, so Database
    // must be built first and destroyed last.
    TableWatchListStore Database;
    WatchListHarness Window;
};

TEST(WatchListDatabase, HoldsWhatTheCommandsDid) {
    TemporaryFolder folder;
    DatabaseHarness first(folder.Path());
    WatchListHarness& h = first.Window;
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    h.List.AddEntered(L"333");  // no page: stored without facts
    h.List.AddEntered(L"111");  // refused
    h.List.SelectSite(UnitedKingdomSite);
    h.Editor.Result = Preferences{.RefreshRate = 7, .NotifyMinutes = 9, .Alerts = AlertStyle::Both};
    h.List.EditPreferences();
    // Accents, Japanese, quotes, a semicolon and square brackets must all pass through the SQL
    // unchanged.
    h.Ebay.Pages[L"111"].ItemName = L"Lamp \u00e9\u65e5 \"quoted\"; [x]";
    h.Ebay.Pages[L"111"].CurrentBid = 42.5;
    h.Ticks(1);  // the first tick refreshes every item
    h.Rows.Rows[h.Rows.RowOf(L"222")].Selected = true;
    h.List.DeleteSelected();

    // Only the repeated 111 is told to the user. The failed read of 333 shows no notice and is
    // kept as the item's outcome instead.
    ASSERT_EQ(h.Messages.Shown, std::vector<Notice>{DuplicateItem{}});
    const DatabaseContents stored = ReadDatabase(folder.Path());
    EXPECT_EQ(stored.settings, (WatchListSettings{UnitedKingdomSite, {7, 9, AlertStyle::Both}}));
    // Three items went in, since the second 111 was refused, and 222 was deleted again.
    ASSERT_EQ(stored.items.size(), 2u);
    AuctionItem expected111 = h.Ebay.Pages[L"111"];
    // Row 0 is not an item, so 111 is at row 1 and, with 222 gone, 333 is at row 2.
    expected111.ItemID = h.Rows.Rows[1].ItemId;
    expected111.LastReadTime = h.Now;
    expected111.LastOutcome = OutcomeCode(RefreshOutcome::Read);
    // Added while the United States was selected: the later change does not move it.
    expected111.Domain = L"ebay.com";
    EXPECT_EQ(stored.items[0], expected111);
    // Never read: no read time, and why its reads failed.
    AuctionItem expected333;
    expected333.eBayItemNumber = L"333";
    expected333.ItemID = h.Rows.Rows[2].ItemId;
    expected333.LastOutcome = OutcomeCode(RefreshOutcome::Unreachable);
    expected333.Domain = L"ebay.com";
    EXPECT_EQ(stored.items[1], expected333);
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"333"}));

    // The new harness has no pages and gets no ticks, so the facts it shows must come from the
    // file.
    DatabaseHarness restarted(folder.Path());
    restarted.Window.Start();
    EXPECT_EQ(restarted.Window.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"333"}));
    EXPECT_EQ(restarted.Window.Rows.Rows[1].Facts, h.Rows.Rows[1].Facts);
    EXPECT_EQ(restarted.Window.Rows.Rows[1].Choices, h.Rows.Rows[1].Choices);
    EXPECT_EQ(restarted.Window.Form.ShownSite, UnitedKingdomSite);
    EXPECT_EQ(restarted.Window.List.Settings().Timing, (Preferences{7, 9, AlertStyle::Both}));
}

TEST(WatchListDatabase, AnInsertTheDatabaseRefusesAddsNoRow) {
    TemporaryFolder folder;
    DatabaseHarness harness(folder.Path());
    WatchListHarness& h = harness.Window;
    h.Start();
    {
        // A second set of tables plants the trigger while the list is running, so the refusal
        // first appears when the list tries to insert.
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        ASSERT_TRUE(items.Execute(
            "CREATE TRIGGER Refuse BEFORE INSERT ON Item BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    h.List.AddEntered(L"111");
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{ItemNotSaved{}});
    // One row is an empty list, since row 0 is not an item. The refused item must be neither shown
    // nor stored.
    EXPECT_EQ(h.Rows.RowCount(), 1);
    EXPECT_TRUE(ReadDatabase(folder.Path()).items.empty());
}

TEST(WatchListDatabase, ASiteChangeWithoutAPreferencesRowKeepsThePreferences) {
    TemporaryFolder folder;
    DatabaseHarness harness(folder.Path());
    WatchListHarness& h = harness.Window;
    h.Start();
    {
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        // With the row gone, there is nothing to update. The site change has to write a new row
        // that also carries the preferences still in memory, 15 and 5, and it must have id 1 for
        // ReadDatabase to find it.
        ASSERT_TRUE(settings.Execute("DELETE FROM Setting"));
    }
    h.List.SelectSite(7);
    EXPECT_EQ(ReadDatabase(folder.Path()).settings, (WatchListSettings{7, {15, 5}}));
}

// The last item deleted, then a new start: the new item does not take the deleted one's id.
TEST(WatchListDatabase, AnIdOnceGivenIsNotGivenAgain) {
    TemporaryFolder folder;
    {
        DatabaseHarness first(folder.Path());
        first.Window.Start();
        first.Window.List.AddEntered(L"111");
        first.Window.List.AddEntered(L"222");
        // Row 2 is the second item, 222, which has the highest id so far.
        first.Window.Rows.Rows[2].Selected = true;
        first.Window.List.DeleteSelected();
    }
    DatabaseHarness restarted(folder.Path());
    restarted.Window.Start();
    restarted.Window.List.AddEntered(L"333");
    const DatabaseContents stored = ReadDatabase(folder.Path());
    ASSERT_EQ(stored.items.size(), 2u);
    EXPECT_EQ(stored.items[1].eBayItemNumber, L"333");
    // Ids 1 and 2 were given and only 1 is left in the table. Counting on from the highest
    // remaining id would give 2 again, so 3 shows that the file remembers ids already used.
    EXPECT_EQ(stored.items[1].ItemID, 3);
}

// A file whose ids outgrew 32 bits, as SQLite allows: the list shows, refreshes, keeps the
// history and choices of, and deletes its items by those ids, and gives the next id above them.
TEST(WatchListDatabase, IdsBeyondThirtyTwoBitsRunThroughTheListAndTheFile) {
    // Above 4,294,967,296, so an id cut to 32 bits anywhere on the way would turn into 705,032,704
    // and miss its row.
    constexpr ItemId FarId = 5'000'000'000;
    TemporaryFolder folder;
    {
        DatabaseHarness first(folder.Path());
        first.Window.Start();
        first.Window.List.AddEntered(L"111");
    }
    // The first harness has made the tables and closed the file by now. This row then raises the
    // highest id given from 1 to 5,000,000,000.
    ASSERT_EQ(test::RunSqlite3(folder.Path() / DatabaseFileName,
                               "INSERT INTO Item (ItemID, eBayItemNumber, ItemName) "
                               "VALUES (5000000000, '222', 'Far lamp');"),
              0);
    DatabaseHarness restarted(folder.Path());
    WatchListHarness& h = restarted.Window;
    // Only 222 has a page, so the tick below can bring new facts for it alone.
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Ebay.Pages[L"222"].CurrentBid = 12.5;
    h.Start();
    ASSERT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222"}));
    EXPECT_EQ(h.Rows.Rows[h.Rows.RowOf(L"222")].ItemId, FarId);
    h.Ticks(1);  // the first tick refreshes every item
    ASSERT_EQ(ReadDatabase(folder.Path()).items.size(), 2u);
    EXPECT_EQ(ReadDatabase(folder.Path()).items[1].CurrentBid, 12.5);
    // One tick read the item once, which leaves one sample in its history.
    EXPECT_EQ(restarted.Database.ReadHistory(FarId).size(), 1u);
    // This goes straight to the store, past the list, to check that the id survives both the write
    // and the read of the choices.
    ASSERT_TRUE(restarted.Database.SaveChoices(FarId, {.Note = L"far"}));
    EXPECT_EQ(restarted.Database.ReadChoices().Items,
              (std::vector<std::pair<ItemId, ItemChoices>>{{FarId, {.Note = L"far"}}}));
    h.List.AddEntered(L"333");
    h.Rows.Rows[h.Rows.RowOf(L"222")].Selected = true;
    h.List.DeleteSelected();

    const DatabaseContents stored = ReadDatabase(folder.Path());
    ASSERT_EQ(stored.items.size(), 2u);
    EXPECT_EQ(stored.items[1].eBayItemNumber, L"333");
    // 333 was added while 222 was still there, so its id is 5,000,000,001.
    EXPECT_EQ(stored.items[1].ItemID, FarId + 1);
    // The history has to go with its item, found by the full id.
    EXPECT_TRUE(restarted.Database.ReadHistory(FarId).empty());
}

}  // namespace
}  // namespace gavelon
