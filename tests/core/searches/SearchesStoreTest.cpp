// Saved searches in the real database: kept with what they found, and their new matches put on
// the list by themselves where asked.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::TempFolder;
using testing::WatchListHarness;

constexpr std::int64_t Now = 1'797'444'000;

// The returned function keeps a reference to the folder, so the folder must outlive every store
// that is started with it.
TableWatchListStore::Startup StartupIn(const TempFolder& folder) {
    return [&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    };
}

TEST(SearchesStore, SearchesOutliveTheProgramAndAddTheirNewMatches) {
    TempFolder folder;
    const SavedSearch asked{
        .Name = L"Brass & \u00e9tain",
        .Query = {.Keywords = L"brass lamp",
                  .Site = 7,
                  .MaxPrice = 45.5,
                  .EndingWithinHours = 12,
                  .AuctionsOnly = false},
        .AutoAdd = true,
        .Seen = {L"111"},
    };
    int searchId = 0;
    {
        BackgroundWatchListStore store(std::make_unique<TableWatchListStore>(StartupIn(folder)));
        WatchListHarness h(&store);
        h.Ebay.Pages[L"222"] = h.Item(L"222");
        h.Start();
        const auto lamps = h.List.AddGroup(L"Lamps");
        ASSERT_TRUE(lamps);
        SavedSearch search = asked;
        search.AutoAddGroup = lamps->GroupID;
        int told = 0;
        h.List.SetSearchesListener([&told] { ++told; });
        searchId = h.List.SaveSearch(search)->SearchID;
        const auto fresh = h.List.TakeSearchMatches(
            searchId, {{.ItemNumber = L"111"}, {.ItemNumber = L"222", .Name = L"Brass lamp"}}, Now);
        ASSERT_EQ(fresh.size(), 1u);
        EXPECT_EQ(told, 2);
        // The new match is on the list, in the search's group.
        ASSERT_NE(h.Rows.RowOf(L"222"), 0);
        const WatchedItem* added = h.List.Items().Find(h.Rows.Rows[h.Rows.RowOf(L"222")].ItemId);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(added->Choices.GroupID, lamps->GroupID);
        // On the site the search ran on, whatever the site box says.
        EXPECT_EQ(added->Facts.Domain, L"ebay.de");
        EXPECT_EQ(h.Rows.RowOf(L"111"), 0);
        EXPECT_TRUE(store.Close().Empty());
    }
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    h.Start();
    ASSERT_EQ(h.List.Searches().All().size(), 1u);
    const SavedSearch& kept = h.List.Searches().All()[0];
    EXPECT_EQ(kept.Name, asked.Name);
    EXPECT_EQ(kept.Query, asked.Query);
    EXPECT_TRUE(kept.AutoAdd);
    EXPECT_EQ(kept.LastRunUtc, Now);
    EXPECT_EQ(kept.NewMatches, 1);
    EXPECT_EQ(kept.Seen, (std::vector<std::wstring>{L"111", L"222"}));
    h.List.DeleteSearch(searchId);
    EXPECT_TRUE(h.List.Searches().All().empty());
}

// The group a search adds into is deleted: the search forgets it at once, and its id is never
// given again, not even after a restart, so no group made later takes the search's matches.
TEST(SearchesStore, AGroupDeletedLeavesItsSearchesAddingIntoNone) {
    TempFolder folder;
    int lampsId = 0;
    {
        TableWatchListStore store(StartupIn(folder));
        WatchListHarness h(&store);
        h.Start();
        lampsId = h.List.AddGroup(L"Lamps")->GroupID;
        const int searchId =
            h.List.SaveSearch({.Name = L"Lamps", .AutoAdd = true, .AutoAddGroup = lampsId})
                ->SearchID;
        int told = 0;
        h.List.SetSearchesListener([&told] { ++told; });
        h.List.DeleteGroup(lampsId);
        EXPECT_EQ(h.List.Searches().Find(searchId)->AutoAddGroup, 0);
        EXPECT_TRUE(h.List.Searches().Find(searchId)->AutoAdd);
        EXPECT_EQ(told, 1);
    }
    // An older program's file still names the deleted group.
    ASSERT_EQ(test::RunSqlite3(folder / "Gavelon.db",
                               "UPDATE SavedSearch SET AutoAddGroup = " + std::to_string(lampsId)),
              0);
    TableWatchListStore store(StartupIn(folder));
    WatchListHarness h(&store);
    h.Ebay.Pages[L"444"] = h.Item(L"444");
    h.Start();
    const auto clocks = h.List.AddGroup(L"Clocks");
    ASSERT_TRUE(clocks);
    EXPECT_GT(clocks->GroupID, lampsId);
    const SavedSearch& search = h.List.Searches().All().at(0);
    EXPECT_EQ(search.AutoAddGroup, 0);
    h.List.TakeSearchMatches(search.SearchID, {{.ItemNumber = L"444"}}, Now);
    ASSERT_NE(h.Rows.RowOf(L"444"), 0);
    EXPECT_EQ(h.List.Items().Find(h.Rows.Rows[h.Rows.RowOf(L"444")].ItemId)->Choices.GroupID, 0);
}

// The window lists the saved searches as soon as the list is read, not at their next run.
TEST(SearchesStore, StoredSearchesAreToldOnceTheListIsRead) {
    TempFolder folder;
    {
        TableWatchListStore store(StartupIn(folder));
        WatchListHarness h(&store);
        h.Start();
        h.List.SaveSearch({.Name = L"Lamps", .LastRunUtc = Now});
    }
    BackgroundWatchListStore store(std::make_unique<TableWatchListStore>(StartupIn(folder)));
    WatchListHarness h(&store);
    std::vector<std::size_t> toldWith;
    h.List.SetSearchesListener([&] { toldWith.push_back(h.List.Searches().All().size()); });
    h.Start();
    ASSERT_TRUE(h.List.Loaded());
    EXPECT_EQ(toldWith, std::vector<std::size_t>{1});
    EXPECT_TRUE(store.Close().Empty());
}

// A search that adds nothing by itself, and one whose group is gone: its matches go in none.
TEST(SearchesStore, MatchesOfASearchWithoutAutoAddStayOffTheList) {
    WatchListHarness h;
    h.Ebay.Pages[L"333"] = h.Item(L"333");
    h.Start();
    const int quiet = h.List.SaveSearch({.Name = L"Quiet"})->SearchID;
    // No group with id 42 was ever made in this list.
    const int orphan =
        h.List.SaveSearch({.Name = L"Orphan", .AutoAdd = true, .AutoAddGroup = 42})->SearchID;
    // The match is still returned as new; without AutoAdd it is just not put on the list.
    EXPECT_EQ(h.List.TakeSearchMatches(quiet, {{.ItemNumber = L"333"}}, Now).size(), 1u);
    EXPECT_EQ(h.Rows.RowOf(L"333"), 0);
    // Each search remembers its own seen numbers, so 333 is new to this one although the other
    // search has already found it. It is added with group id 0, which means no group.
    h.List.TakeSearchMatches(orphan, {{.ItemNumber = L"333"}}, Now);
    ASSERT_NE(h.Rows.RowOf(L"333"), 0);
    EXPECT_EQ(h.List.Items().Find(h.Rows.Rows[h.Rows.RowOf(L"333")].ItemId)->Choices.GroupID, 0);
}

}  // namespace
}  // namespace gavelon
