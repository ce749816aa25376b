// The row of an item with the user's maximum and note: both in their cells, and the "Bid" cell
// marked while the bid is past the maximum, whichever of the two moved.
#include <gtest/gtest.h>

#include "WatchListFakes.h"
#include "core/list/RowTexts.h"

namespace gavelon {
namespace {

using testing::FakeRow;
using testing::WatchListHarness;

class MyMaxLook : public ::testing::Test {
protected:
    void SetUp() override {
        h.Watch(L"111");
        h.Ebay.Pages[L"111"].CurrentBid = 50.0;
        h.Start();
        h.List.RefreshAll();
        id = h.Rows.Rows[h.Rows.RowOf(L"111")].ItemId;
    }
    const FakeRow& Row() const { return h.Rows.Rows[h.Rows.RowOf(L"111")]; }
    bool BidMarked() const { return Row().AboveMyMax; }

    WatchListHarness h;
    std::int64_t id = 0;
};

TEST_F(MyMaxLook, CellsShowTheChoicesAsTheyChange) {
    EXPECT_EQ(Row().Choices.MyMax, 0);
    h.List.SetMyMax(id, 75);
    h.List.SetNote(id, L"for the <i>lens</i>");
    EXPECT_EQ(Row().Choices.MyMax, 75.0);
    EXPECT_EQ(Row().Choices.Note, L"for the <i>lens</i>");
    h.List.SetMyMax(id, 0);
    EXPECT_EQ(Row().Choices.MyMax, 0);
}

TEST_F(MyMaxLook, BidCellMarkedWhileThePriceIsPastTheMaximum) {
    h.List.SetMyMax(id, 60);
    EXPECT_FALSE(BidMarked());
    // A read brings a bid past it.
    h.Ebay.Pages[L"111"].CurrentBid = 61.0;
    h.List.RefreshAll();
    EXPECT_TRUE(BidMarked());
    // The user raises the maximum above the bid, then clears it.
    h.List.SetMyMax(id, 100);
    EXPECT_FALSE(BidMarked());
    h.List.SetMyMax(id, 10);
    EXPECT_TRUE(BidMarked());
    h.List.SetMyMax(id, 0);
    EXPECT_FALSE(BidMarked());
}

}  // namespace
}  // namespace gavelon
