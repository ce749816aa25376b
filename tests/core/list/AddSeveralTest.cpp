// Several items added at once, as pasted or imported.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::QueryRows;
using test::TempFolder;
using testing::WatchListHarness;

TEST(AddSeveral, APasteAddsEveryNamedItemAndReadsThem) {
    WatchListHarness h;
    h.Watch(L"111111111111");
    for (const wchar_t* number : {L"222222222222", L"333", L"444444444444"}) {
        h.Ebay.Pages[number] = h.Item(number);
    }
    h.Start();
    // An address keeps the entry's rule for its number; the lamp's words and year are text.
    h.List.AddEntered(
        L"222222222222, 111111111111\nhttps://www.ebay.com/itm/333 lamp (2037) 222222222222\n"
        L"444444444444 0222222222222");
    // What was done is no warning.
    EXPECT_EQ(
        h.Messages.Reports,
        (std::vector<AddReport>{{.Added = 3, .Already = 2, .Rejected = {{L"0222222222222", 3}}}}));
    EXPECT_TRUE(h.Messages.Notices.empty());
    for (const wchar_t* number : {L"222222222222", L"333", L"444444444444"}) {
        const int row = h.Rows.RowOf(number);
        ASSERT_GT(row, 0) << number;
        EXPECT_EQ(h.Rows.Rows[row].Facts.ItemName, std::wstring(L"Item ") + number);
    }
    EXPECT_EQ(h.Store.Items.size(), 4u);
}

// A paste of thousands: the items go in and their rows come a share at a time, the window's
// other work goes on between the shares, and the file gets them all at the end.
TEST(AddSeveral, ManyItemsComeInSharesWithTheWindowGoingOnBetween) {
    constexpr std::int64_t First = 110'000'000'000;
    const auto number = [](std::int64_t i) { return std::to_wstring(First + i); };
    constexpr int Count = 2 * static_cast<int>(AddedRowsAtOnce) + 500;
    WatchListHarness h;
    h.Watch(number(7));
    h.Ebay.Pages[number(0)] = h.Item(number(0));
    h.Start();
    // The stored list's rows came together too; only the paste's shares count below.
    ASSERT_EQ(h.Rows.AddedTogether, std::vector<std::size_t>{1});
    h.Rows.AddedTogether.clear();
    h.DeferPosts = true;
    std::wstring text;
    for (int i = 0; i < Count; ++i) {
        text += number(i) + L'\n';
    }
    h.List.AddSeveralEntered(text);
    int turns = 0;
    for (; h.Messages.Reports.empty() && turns < 10; ++turns) {
        h.RunPosted();
        if (turns == 1) {
            // Between two shares: one of a later share, added by hand.
            h.List.AddEntered(number(Count - 1));
        }
    }
    EXPECT_GE(turns, 3);
    EXPECT_EQ(
        h.Messages.Reports,
        (std::vector<AddReport>{{.Added = static_cast<std::size_t>(Count - 2), .Already = 2}}));
    EXPECT_EQ(h.Store.Items.size(), static_cast<std::size_t>(Count));
    while (h.Rows.RowCount() < Count + 1 && turns++ < 20) {
        h.RunPosted();
    }
    ASSERT_EQ(h.Rows.RowCount(), Count + 1);
    EXPECT_EQ(h.Rows.AddedTogether.size(), 3u);
    for (const std::size_t together : h.Rows.AddedTogether) {
        EXPECT_LE(together, AddedRowsAtOnce);
    }
    EXPECT_EQ(h.Rows.Rows[h.Rows.RowOf(number(0))].Facts.ItemName, L"Item " + number(0));
}

// The file takes all the new items in one transaction, or none of them.
TEST(AddSeveral, AllOrNothingInTheFile) {
    TempFolder folder;
    const auto file = folder / "Gavelon.db";
    TableWatchListStore store([&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    });
    WatchListHarness h(&store);
    h.Start();
    const auto group = h.List.AddGroup(L"Lamps");
    std::vector<NewItem> items(2);
    items[0].Facts.eBayItemNumber = L"111";
    items[0].Choices = {
        .Note = L"brass", .MyMax = 20, .GroupID = group->GroupID, .NoAlerts = false};
    items[1].Facts.eBayItemNumber = L"222";
    const AddReport report = h.List.AddItems(items);
    EXPECT_EQ(report.Added, 2u);
    EXPECT_FALSE(report.Refused);
    EXPECT_EQ(QueryRows(file, "SELECT eBayItemNumber, Note, MyMax, GroupID FROM Item ORDER BY 1"),
              (std::vector<std::string>{"111|brass|20.0|" + std::to_string(group->GroupID),
                                        "222||0.0|0"}));

    // The second row cannot be written: the first is taken back.
    items[0].Facts = {};
    items[0].Facts.ItemID = 50;
    items[0].Facts.eBayItemNumber = L"333";
    items[1].Facts = items[0].Facts;
    EXPECT_FALSE(store.InsertItems(items));
    EXPECT_EQ(QueryRows(file, "SELECT COUNT(*) FROM Item"), std::vector<std::string>{"2"});
}

TEST(AddSeveral, ARefusedFileLeavesTheListAsItWas) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Start();
    h.Store.Refusal = SaveRefusal::Unwritable;
    h.List.AddEntered(L"222222222222 333333333333");
    EXPECT_EQ(h.Messages.Notices, std::vector<Notice>{ItemNotSaved{}});
    EXPECT_TRUE(h.Messages.Reports.empty());
    EXPECT_EQ(h.List.Items().Size(), 1u);
    EXPECT_EQ(h.Rows.RowOf(L"222222222222"), 0);
    EXPECT_TRUE(h.Ebay.Calls.empty());
}

}  // namespace
}  // namespace gavelon
