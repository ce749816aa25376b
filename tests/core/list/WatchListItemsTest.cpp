// The items the watch list holds: ids handed out without the database, and facts that come
// from the records, never from what the rows show.
#include <gtest/gtest.h>

#include "WatchListFakes.h"
#include "core/list/RowHealth.h"
#include "core/list/WatchListItems.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

AuctionItem Stored(ItemId itemId, const wchar_t* number) {
    AuctionItem item;
    item.ItemID = itemId;
    item.eBayItemNumber = number;
    return item;
}

// Ids go above every id ever loaded or given, also after the highest item went: the file may
// not have taken the deletion yet, and a new item must not meet the old row.
TEST(WatchListItems, NewIdsGoAboveEveryIdSeen) {
    WatchListItems items;
    items.Load(Stored(7, L"700"));
    items.Load(Stored(3, L"300"));
    items.Load(Stored(7, L"duplicate"));  // a second row with one id is not a second item
    EXPECT_EQ(items.Add(Stored(0, L"800")).Facts.ItemID, 8);
    ASSERT_TRUE(items.Remove(8));
    EXPECT_FALSE(items.Remove(8));
    EXPECT_EQ(items.Add(Stored(0, L"900")).Facts.ItemID, 9);
    EXPECT_EQ(items.Order(), (std::vector<std::int64_t>{7, 3, 9}));
    EXPECT_TRUE(items.ContainsItemNumber(L"300"));
    EXPECT_FALSE(items.ContainsItemNumber(L"800"));
    EXPECT_EQ(items.Find(7)->Facts.eBayItemNumber, L"700");
}

// A number is in the list while any item has it: an older file may hold one twice.
TEST(WatchListItems, ANumberIsKnownWhileAnItemHasIt) {
    WatchListItems items;
    items.Load(Stored(1, L"100"));
    items.Load(Stored(2, L"100"));
    items.Add(Stored(0, L"200"));
    items.Add(Stored(0, L"300"));
    ASSERT_TRUE(items.Remove(1));
    EXPECT_TRUE(items.ContainsItemNumber(L"100"));
    items.Remove(std::vector<std::int64_t>{2, 3, 99});
    for (const wchar_t* gone : {L"100", L"200"}) {
        EXPECT_FALSE(items.ContainsItemNumber(gone)) << gone;
    }
    EXPECT_TRUE(items.ContainsItemNumber(L"300"));
    EXPECT_EQ(items.Order(), std::vector<std::int64_t>{4});
}

// The row of an item never read shows dashes; a later read whose page gives no end keeps the
// end the item has, which is none.
TEST(WatchListItemFacts, ANeverReadItemKeepsAnEmptyEndWhenAReadGivesNone) {
    WatchListHarness h;
    h.Start();
    h.List.AddEntered(L"999");  // not on eBay yet: never read
    ASSERT_TRUE(h.Rows.Rows[1].NoFacts);
    AuctionItem page = h.Item(L"999");
    page.TimeInSeconds = 0;
    h.Ebay.Pages[L"999"] = page;
    h.List.RequestRefreshAll();

    EXPECT_EQ(h.Rows.Rows[1].Facts.ItemName, L"Item 999");
    EXPECT_EQ(h.List.Items().Find(1)->Facts.AuctionEndTime, L"");
    EXPECT_EQ(h.Store.Items.at(1).AuctionEndTime, L"");
    EXPECT_EQ(h.Rows.Rows[1].Facts.TimeInSeconds, 0);
}

TEST(WatchListItemFacts, AnAddedItemTakesTheNextIdAndIsStoredUnderIt) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Watch(L"222");
    h.Watch(L"333");
    h.Start();
    h.Rows.Rows[3].Selected = true;
    h.List.DeleteSelected();
    h.Ebay.Pages[L"444"] = h.Item(L"444");
    h.List.AddEntered(L"444");
    EXPECT_EQ(h.Rows.Rows[3].ItemId, 4);
    EXPECT_EQ(h.Store.Items.at(4).ItemName, L"Item 444");
    EXPECT_FALSE(h.Store.Items.contains(3));
}

// While the file refuses writes the status bar says so, and says no more once it takes them.
TEST(WatchListItemFacts, TheStatusBarSaysWhileChangesAreNotSaved) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Start();
    h.Store.Pending = {.ItemFacts = 2, .Why = SaveRefusal::Locked};
    h.Ticks(2);
    h.Store.Pending = {};
    h.Ticks(2);
    EXPECT_EQ(h.Status.SaveStates,
              (std::vector<SaveState>{{SaveState::Waiting::Changes, SaveRefusal::Locked}, {}}));
}

}  // namespace
}  // namespace gavelon
