// Handlers that run while a refresh cycle's pages are on their way: they are handled at once,
// and the cycle still refreshes each item once and writes each result to that item's row only.
#include <gtest/gtest.h>

#include <map>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

// Five stored items 100..500; eBay now names each "New <number>".
struct ReentryTest : ::testing::Test {
    // Runs the start-up cycle to its end, then clears the calls and zeroes the fills, so that the
    // counts in a test come from its own cycle alone. Ids 1 to 5 belong to 100 to 500 in that
    // order, and row and id agree until a sort or a deletion.
    void SetUp() override {
        for (const wchar_t* number : {L"100", L"200", L"300", L"400", L"500"}) {
            h.Watch(number);
            h.Ebay.Pages[number].ItemName = std::wstring(L"New ") + number;
        }
        h.Start();
        h.Ticks(1);
        h.Ebay.Calls.clear();
        for (auto& row : h.Rows.Rows) {
            row.Fills = 0;
        }
    }

    std::map<std::wstring, int> RefreshesPerItem() const {
        std::map<std::wstring, int> counts;
        for (const auto& call : h.Ebay.Calls) {
            ++counts[call.ItemNumber];
        }
        return counts;
    }
    // Every row shows its own item's facts, filled once by the cycle.
    void ExpectEveryRowRefreshedOnceWithItsOwnFacts() const {
        // Row 0 is the header. The record is looked up by the row's id, not its position, so facts
        // written to the wrong row show up as a mismatch. Deleted items have no row here; tests
        // that care about them check RefreshesPerItem as well.
        for (int row = 1; row < h.Rows.RowCount(); ++row) {
            const auto& shown = h.Rows.Rows[row];
            const std::wstring& number = shown.Facts.eBayItemNumber;
            EXPECT_EQ(shown.Facts.ItemName, L"New " + number) << row;
            EXPECT_EQ(shown.Fills, 1) << number;
            EXPECT_EQ(h.Store.Items.at(shown.ItemId).eBayItemNumber, number);
            EXPECT_EQ(h.Store.Items.at(shown.ItemId).ItemName, L"New " + number);
        }
        for (const auto& [number, count] : RefreshesPerItem()) {
            EXPECT_EQ(count, 1) << number;
        }
    }
    void SelectAndDelete(std::initializer_list<std::wstring> numbers) {
        for (const auto& number : numbers) {
            h.Rows.Rows[h.Rows.RowOf(number)].Selected = true;
        }
        h.List.DeleteSelected();
    }

    WatchListHarness h;
};

TEST_F(ReentryTest, RefreshesRequestedDuringACycleRunOneMoreCycleWhenItEnds) {
    h.DeferReads = true;
    h.List.RequestRefreshAll();
    EXPECT_TRUE(h.List.IsRefreshing());
    h.List.RequestRefreshAll();
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.PendingReads.size(), 4u);  // four downloads at once
    h.FinishReads();
    EXPECT_FALSE(h.List.IsRefreshing());
    // Five items twice. The two requests made during the first cycle fold into one further cycle,
    // so this is 10 and not 15.
    EXPECT_EQ(h.Ebay.Calls.size(), 10u);
    EXPECT_EQ(h.RefreshCycles(), 3);  // the start-up cycle, and these two
}

// Results come back in any order; each goes to the row that holds its item by then.
TEST_F(ReentryTest, ResultsGoToTheirItemsRowsWhateverHappenedMeanwhile) {
    h.DeferReads = true;
    h.List.RequestRefreshAll();
    ASSERT_EQ(h.PendingReads.size(), 4u);
    // Reads for 100 to 400 are on their way, and 500 still waits for its turn, when the rows are
    // turned round and one of the items being read goes.
    h.Rows.SortByItemNumber(true);
    SelectAndDelete({L"200"});
    // The same number again is a new item with a new id: the old read must not fill it.
    h.Ebay.Pages[L"200"].ItemName = L"New 200";
    h.List.AddEntered(L"200");
    while (!h.PendingReads.empty()) {
        // Newest first. The work is moved out and popped before it runs, because running it can
        // queue the next read in the same container.
        auto work = std::move(h.PendingReads.back());
        h.PendingReads.pop_back();
        work();
    }
    EXPECT_EQ(h.Rows.ItemNumbers(),
              (std::vector<std::wstring>{L"500", L"400", L"300", L"100", L"200"}));
    for (int row = 1; row < h.Rows.RowCount(); ++row) {
        const auto& shown = h.Rows.Rows[row];
        const std::wstring& number = shown.Facts.eBayItemNumber;
        EXPECT_EQ(shown.Facts.ItemName, L"New " + number) << row;
        EXPECT_EQ(h.Store.Items.at(shown.ItemId).ItemName, L"New " + number);
    }
    EXPECT_FALSE(h.Store.Items.contains(2));
    // Id 2 went with the old 200; the new one follows on from 5 and is added below the sorted
    // rows.
    EXPECT_EQ(h.Rows.Rows[5].ItemId, 6);
}

TEST_F(ReentryTest, TicksDuringACycleCountDownButStartNoSecondCycle) {
    h.Store.Settings->Timing.RefreshRate = 0;
    h.Editor.Result = Preferences{.RefreshRate = 1, .NotifyMinutes = 5};
    h.List.EditPreferences();
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"300") {
            h.Now += 60;
            h.Ticks(300);  // a refresh falls due inside
        }
    };
    h.List.RequestRefreshAll();
    // Five calls are one cycle: the refresh that fell due in it neither overlaps it nor runs
    // before RequestRefreshAll returns.
    EXPECT_EQ(h.Ebay.Calls.size(), 5u);
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft.Kind, TimeLeftKind::Counting);
    // Compared in whole minutes: (259200 - 60) / 60 is 4319, so the row counted down while the
    // cycle ran.
    EXPECT_EQ(h.Rows.Rows[1].TimeLeft.SecondsLeft / 60, (3 * 86400 - 60) / 60);
    EXPECT_TRUE(h.Timer.Running);
}

TEST_F(ReentryTest, TheRowBeingRefreshedIsDeletedWhileItWaits) {
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"300") {
            SelectAndDelete({L"300"});
        }
    };
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"100", L"200", L"400", L"500"}));
    EXPECT_FALSE(h.Store.Items.contains(3));
    ExpectEveryRowRefreshedOnceWithItsOwnFacts();
    // The deleted 300 was read too, since its read was already under way; its result just finds no
    // row to fill.
    EXPECT_EQ(RefreshesPerItem().size(), 5u);
}

TEST_F(ReentryTest, RowsAboveAreDeletedWhileARowWaits) {
    // The row of 400 moves from 4 to 2 while its read waits, so a result delivered by row number
    // would miss it.
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"400") {
            SelectAndDelete({L"100", L"300"});
        }
    };
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"200", L"400", L"500"}));
    ExpectEveryRowRefreshedOnceWithItsOwnFacts();
}

TEST_F(ReentryTest, RowsBelowAreDeletedWhileARowWaits) {
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"200") {
            SelectAndDelete({L"300", L"500"});
        }
    };
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"100", L"200", L"400"}));
    ExpectEveryRowRefreshedOnceWithItsOwnFacts();
    // 300 and 500 go before their reads begin, and the cycle leaves them out: three items read,
    // not five.
    EXPECT_EQ(RefreshesPerItem().size(), 3u);
}

TEST_F(ReentryTest, AHeaderSortWhileARowWaits) {
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"200") {
            // 200 moves from row 2 to row 4 in the middle of its own read.
            h.Rows.SortByItemNumber(true);
        }
    };
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.Rows.ItemNumbers(),
              (std::vector<std::wstring>{L"500", L"400", L"300", L"200", L"100"}));
    ExpectEveryRowRefreshedOnceWithItsOwnFacts();
    EXPECT_EQ(RefreshesPerItem().size(), 5u);
}

TEST_F(ReentryTest, AnItemAddedDuringACycleIsAddedAtOnce) {
    h.Ebay.Pages[L"600"] = h.Item(L"600");
    h.Ebay.Pages[L"600"].ItemName = L"New 600";
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        if (number == L"200") {
            h.List.AddEntered(L"600");
            EXPECT_EQ(h.Rows.RowOf(L"600"), 6);
        }
    };
    h.List.RequestRefreshAll();
    EXPECT_EQ(h.Rows.RowCount(), 7);
    EXPECT_EQ(h.Rows.Rows[6].Facts.ItemName, L"New 600");
}

TEST_F(ReentryTest, AFailedRefreshKeepsTheRowAndTheStoredItem) {
    h.Ebay.Pages.erase(L"300");
    const auto storedBefore = h.Store.Items.at(3);
    const AuctionItem rowBefore = h.Rows.Rows[3].Facts;
    h.List.RequestRefreshAll();
    // Only the outcome is recorded; the facts stay.
    auto expected = storedBefore;
    expected.LastOutcome = OutcomeCode(RefreshOutcome::Unreachable);
    EXPECT_EQ(h.Store.Items.at(3), expected);
    auto shownAfter = h.Rows.Rows[3].Facts;
    // The outcome is set back before comparing, as it is the one fact a failed read may change in
    // the row.
    shownAfter.LastOutcome = rowBefore.LastOutcome;
    EXPECT_EQ(shownAfter, rowBefore);
    EXPECT_EQ(h.Rows.Rows[3].Fills, 0);
    EXPECT_TRUE(h.Rows.Rows[3].Health.Failed());
}

TEST_F(ReentryTest, ASortWhileTheDeleteQuestionIsOpenDeletesTheChosenItems) {
    h.Rows.Rows[h.Rows.RowOf(L"100")].Selected = true;
    h.Rows.Rows[h.Rows.RowOf(L"200")].Selected = true;
    // The sort puts 500 and 400 in rows 1 and 2, where the chosen items stood. What gets deleted
    // must be ids 1 and 2, not whatever these rows hold once the question is answered.
    h.Messages.WhileAsking = [&] { h.Rows.SortByItemNumber(true); };
    h.List.DeleteSelected();
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"500", L"400", L"300"}));
    EXPECT_EQ(h.Store.DeletedIds, (std::vector<ItemId>{1, 2}));
}

}  // namespace
}  // namespace gavelon
