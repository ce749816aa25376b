// The user's notes, maximums and groups in the real database: beside the facts that every
// read writes and never overwritten by them, deleted with their item, and added to files made
// before them.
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

// These tests work the watch list through a harness whose store is a real SQLite file in a
// temporary folder. They check the outcome in the list, through the store's own reads, or with
// plain SQL on the file, so an error in the list and one in the file show up separately. The first
// case ends one store before it opens another on the same folder, because only a later start can
// show what was kept. The last case, about silenced alerts, gives the harness no store.
TableWatchListStore::Startup StartupIn(const TempFolder& folder) {
    // The lambda holds the folder by reference, so the folder must outlive the store. Each test
    // declares its TempFolder first, which makes it the last to be destroyed.
    return [&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    };
}

// The number must have a row when this is called, because RowOf's result indexes the rows
// directly.
std::int64_t IdOf(const WatchListHarness& h, const std::wstring& number) {
    return h.Rows.Rows[h.Rows.RowOf(number)].ItemId;
}

// The note, maximum, group and silence a later start finds, each item's own.
TEST(ChoicesStore, ChoicesAndGroupsOutliveTheProgram) {
    TempFolder folder;
    {
        BackgroundWatchListStore store(std::make_unique<TableWatchListStore>(StartupIn(folder)));
        WatchListHarness h(&store);
        h.Ebay.Pages[L"111"] = h.Item(L"111");
        h.Ebay.Pages[L"222"] = h.Item(L"222");
        h.Start();
        h.List.AddEntered(L"111");
        h.List.AddEntered(L"222");
        const auto cameras = h.List.AddGroup(L"Cameras");
        const auto lenses = h.List.AddGroup(L"Lenses");
        ASSERT_TRUE(cameras && lenses);
        ASSERT_TRUE(h.List.RenameGroup(lenses->GroupID, L"Lenses & filters"));
        // The markup, semicolon, quotes and accented letter must come back exactly as typed. A
        // quote pasted into SQL text would end the string early.
        h.List.SetNote(IdOf(h, L"111"), L"Ask about the <b>shutter</b>; \u00e9tat 'ok'");
        h.List.SetMyMax(IdOf(h, L"111"), 120.5);
        h.List.MoveToGroup({IdOf(h, L"111"), IdOf(h, L"222")}, cameras->GroupID);
        // The second move takes 222 out of the group it was just put in, since an item holds a
        // single GroupID. 111 must stay in the first group.
        h.List.MoveToGroup({IdOf(h, L"222")}, lenses->GroupID);
        h.List.SetNoAlerts(IdOf(h, L"222"), true);
        // An empty result means that no queued write was left over, so the store opened below
        // finds all of them in the file.
        EXPECT_TRUE(store.Close().Empty());
    }
    TableWatchListStore store(StartupIn(folder));
    // This harness gets no pages, so the notes, maximums and groups checked below can only have
    // come from the file.
    WatchListHarness h(&store);
    h.Start();
    ASSERT_EQ(h.List.Groups().All().size(), 2u);
    const ItemGroup cameras = h.List.Groups().All()[0];
    const ItemGroup lenses = h.List.Groups().All()[1];
    EXPECT_EQ(cameras.Name, L"Cameras");
    EXPECT_EQ(lenses.Name, L"Lenses & filters");
    const WatchedItem* first = h.List.Items().Find(IdOf(h, L"111"));
    const WatchedItem* second = h.List.Items().Find(IdOf(h, L"222"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Choices, (ItemChoices{.Note = L"Ask about the <b>shutter</b>; \u00e9tat 'ok'",
                                           .MyMax = 120.5,
                                           .GroupID = cameras.GroupID,
                                           .NoAlerts = false}));
    EXPECT_EQ(second->Choices,
              (ItemChoices{.Note = {}, .MyMax = 0, .GroupID = lenses.GroupID, .NoAlerts = true}));
}

// A read that was on its way while the user wrote the note brings the facts and keeps the note.
TEST(ChoicesStore, AReadNeverOverwritesANote) {
    TempFolder folder;
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Start();
    h.List.AddEntered(L"111");
    const std::int64_t id = IdOf(h, L"111");
    // The order matters: the read is requested, then the note is written, then the read finishes.
    // If finishing the read wrote back a whole item as it stood at the request, the note would be
    // lost.
    h.DeferReads = true;
    h.List.RequestRefreshAll();
    h.List.SetNote(id, L"mine");
    h.Ebay.Pages[L"111"].CurrentBid = 7.0;
    h.FinishReads();
    EXPECT_EQ(h.List.Items().Find(id)->Facts.CurrentBid, 7.0);
    EXPECT_EQ(h.List.Items().Find(id)->Choices.Note, L"mine");
    // The list's memory was checked above. These reads go to the store, where a lost note or a
    // lost bid could otherwise go unseen.
    const KeptChoices kept = store.ReadChoices();
    ASSERT_EQ(kept.Items.size(), 1u);
    EXPECT_EQ(kept.Items[0].second.Note, L"mine");
    EXPECT_EQ(store.Load().Items[0].CurrentBid, 7.0);
}

TEST(ChoicesStore, DeletingAnItemDeletesItsChoicesAndDeletingAGroupKeepsItsItems) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    const auto group = h.List.AddGroup(L"Cameras");
    ASSERT_TRUE(group);
    h.List.MoveToGroup({IdOf(h, L"111"), IdOf(h, L"222")}, group->GroupID);
    h.List.SetNote(IdOf(h, L"222"), L"kept");

    h.Rows.Rows[h.Rows.RowOf(L"111")].Selected = true;
    h.List.DeleteSelected();
    // Both items were in the group, so the single row left shows that only 111 went and that 222
    // kept its membership.
    EXPECT_EQ(QueryRows(file, "SELECT ItemID, GroupID FROM Item"),
              std::vector<std::string>{std::to_string(IdOf(h, L"222")) + "|" +
                                       std::to_string(group->GroupID)});

    h.List.DeleteGroup(group->GroupID);
    EXPECT_TRUE(h.List.Groups().All().empty());
    // GroupID falls back to 0, which means no group, while the note stays. The query below expects
    // the same 0 in the file.
    EXPECT_EQ(h.List.Items().Find(IdOf(h, L"222"))->Choices,
              (ItemChoices{.Note = L"kept", .MyMax = 0, .GroupID = 0, .NoAlerts = false}));
    EXPECT_EQ(QueryRows(file, "SELECT Note, GroupID FROM Item"),
              std::vector<std::string>{"kept|0"});
    EXPECT_EQ(QueryRows(file, "SELECT COUNT(*) FROM ItemGroup"), std::vector<std::string>{"0"});
}

TEST(ChoicesStore, AnOlderFileGainsTheColumnsAndTheGroupTable) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    // The old file must be in place before the store opens it. Its Item table has none of the four
    // choice columns, and there is no ItemGroup table.
    ASSERT_EQ(RunSqlite3(file,
                         "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "eBayItemNumber TEXT, ItemName TEXT);"
                         "CREATE TABLE Setting (SettingID INTEGER PRIMARY KEY AUTOINCREMENT, "
                         "CountryIndex INTEGER, RefreshRate INTEGER, NotifyMinutes INTEGER);"
                         "INSERT INTO Item VALUES (1, '111', 'Old lamp');"
                         "INSERT INTO Setting VALUES (1, 0, 15, 5);"),
              0);
    TableWatchListStore store(StartupIn(folder));
    const StoredList list = store.Load();
    ASSERT_EQ(list.Items.size(), 1u);
    // An item whose choices are all at their defaults is not listed among the choices, although
    // its row now has the columns.
    EXPECT_TRUE(list.Choices.Items.empty());
    // The row that was already there reads as an empty note, a maximum of 0.0 and two zeros.
    EXPECT_EQ(QueryRows(file, "SELECT Note, MyMax, GroupID, NoAlerts FROM Item"),
              std::vector<std::string>{"|0.0|0|0"});
    // In sqlite_master a trigger's tbl_name is the table it is attached to, so one query finds the
    // table and its trigger.
    EXPECT_EQ(QueryRows(file,
                        "SELECT type, name FROM sqlite_master WHERE tbl_name = 'ItemGroup' "
                        "ORDER BY type, name"),
              (std::vector<std::string>{"table|ItemGroup", "trigger|GroupDeletesMembership"}));
    // The caller picks the group's id. The 3 must be stored as given, because the item's GroupID
    // below refers to it.
    ASSERT_TRUE(store.SaveGroup({3, L"Lamps"}));
    ASSERT_TRUE(
        store.SaveChoices(1, {.Note = L"brass", .MyMax = 0, .GroupID = 3, .NoAlerts = false}));
    const KeptChoices kept = store.ReadChoices();
    EXPECT_EQ(kept.Groups, (std::vector<ItemGroup>{{3, L"Lamps"}}));
    ASSERT_EQ(kept.Items.size(), 1u);
    EXPECT_EQ(kept.Items[0],
              (std::pair<ItemId, ItemChoices>{
                  1, {.Note = L"brass", .MyMax = 0, .GroupID = 3, .NoAlerts = false}}));
}

// One item silenced: the other's ending alert comes, its own never does.
TEST(ChoicesStore, NoAlertsForThisItem) {
    WatchListHarness h;
    h.Watch(L"111", 3600);
    h.Watch(L"222", 3600);
    h.Start();
    h.List.SetNoAlerts(IdOf(h, L"222"), true);
    // The clock moves 3540 seconds on, 60 short of the 3600 both items were watched with, so a
    // single tick finds both about to end. Exactly one alert then shows that the silence worked
    // and did not spread to 111.
    h.Now += 3600 - 60;
    h.Ticks(1);
    ASSERT_EQ(h.Alerts.Raised.size(), 1u);
    EXPECT_EQ(h.Alerts.Raised[0].ItemNumber, L"111");
}

}  // namespace
}  // namespace gavelon
