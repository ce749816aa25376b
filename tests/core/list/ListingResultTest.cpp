/*
 * Follows an auction's result from the facts of a read to the row that shows it. DecideResult
 * judges one read by itself; KeptResult sets such a read against the result stored earlier and
 * says which number to keep. TimeLeftAt then turns the end time and the result into the value of
 * the time cell. The tables test these functions directly against a fixed Now, and one harness
 * test runs the path through store, list and row.
 */
#include "core/list/ListingResult.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "WatchListFakes.h"
#include "core/list/ListViews.h"
#include "core/list/TimeLeft.h"

namespace gavelon {
namespace {

constexpr std::int64_t Now = 1'300'000'000;
// A minute in the past, so that a listing built with the default end counts as over.
constexpr std::int64_t Ended = Now - 60;

// A bid count of -1 means the page showed none. ReserveMet is 1 for met, 0 for not met and -1 for
// no reserve. An end time of 0 was never read, and a givenResult other than 0 is what the page
// itself said.
AuctionItem Listing(int bids, int reserveMet, double buyItNow, int quantity,
                    std::int64_t endTime = Ended, int givenResult = 0) {
    AuctionItem item;
    item.CurrentBid = 12.5;
    item.NumberOfBids = bids;
    item.ReserveMet = reserveMet;
    item.BuyItNowPrice = buyItNow;
    item.Quantity = quantity;
    item.TimeInSeconds = endTime;
    item.Result = givenResult;
    return item;
}

struct ResultCase {
    const char* name;
    AuctionItem item;
    AuctionResult expected;
};

// Bids are weighed first: with bids and no unmet reserve the item is sold, even if a Buy It Now
// price remains. Without bids, a Buy It Now price and quantity 0 mean bought, while quantity 3
// means not sold. The result 9 matches no AuctionResult, so it is not taken as the page's word;
// with the end a minute ahead the answer is Unknown.
const ResultCase ResultCases[] = {
    {"BidsReserveMet", Listing(5, 1, 0.0, 1), AuctionResult::Sold},
    {"BidsNoReserve", Listing(3, -1, 0.0, 1), AuctionResult::Sold},
    {"BidsAndABuyItNowLeft", Listing(1, -1, 20.0, 1), AuctionResult::Sold},
    {"BidsReserveNotMet", Listing(4, 0, 0.0, 1), AuctionResult::NotSold},
    {"NoBids", Listing(0, -1, 0.0, 1), AuctionResult::NotSold},
    {"NoBidsReserveNotMet", Listing(0, 0, 0.0, 1), AuctionResult::NotSold},
    {"FixedPriceSoldOut", Listing(0, -1, 20.0, 0), AuctionResult::Bought},
    {"FixedPriceWithSomeLeft", Listing(0, -1, 20.0, 3), AuctionResult::NotSold},
    {"BidsNotShown", Listing(-1, -1, 0.0, 1), AuctionResult::Unknown},
    {"StillRunning", Listing(5, 1, 0.0, 1, Now + 60), AuctionResult::Unknown},
    {"EndNeverRead", Listing(5, 1, 0.0, 1, 0), AuctionResult::Unknown},
    // The page's own word wins over what the numbers suggest.
    {"PageSaysNotSold", Listing(5, 1, 0.0, 1, Ended, 2), AuctionResult::NotSold},
    {"PageSaysBought", Listing(0, -1, 0.0, 1, Ended, 3), AuctionResult::Bought},
    {"NumberNoResultHas", Listing(0, -1, 0.0, 1, Now + 60, 9), AuctionResult::Unknown},
};

class ResultTable : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultTable, FollowsTheFacts) {
    EXPECT_EQ(DecideResult(GetParam().item, Now), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Listings, ResultTable, ::testing::ValuesIn(ResultCases),
                         [](const auto& info) { return info.param.name; });

// Takes and returns the item by value, so it can wrap a Listing call inside a table.
AuctionItem Active(AuctionItem item) {
    item.ListingActive = true;
    return item;
}

constexpr int Sold = static_cast<int>(AuctionResult::Sold);
constexpr int NotSold = static_cast<int>(AuctionResult::NotSold);

// The results are plain ints as in AuctionItem::Result, with 0 for none.
struct KeptCase {
    const char* name;
    AuctionItem read;
    int keptBefore;
    int expected;
};

// A read that cannot tell leaves the old number alone, and a decided one replaces it. An end ahead
// or an active page clears it to 0, since a running auction has no result; the active page does so
// even when no end was read. A result given by the page still comes before an end ahead.
const KeptCase KeptCases[] = {
    {"CannotTellKeepsIt", Listing(-1, -1, 0.0, 1), Sold, Sold},
    {"CannotTellKeepsNone", Listing(-1, -1, 0.0, 1), 0, 0},
    {"NoEndReadKeepsIt", Listing(-1, -1, 0.0, 1, 0), Sold, Sold},
    {"DecidedReplacesIt", Listing(0, -1, 0.0, 1), Sold, NotSold},
    // "Not sold" from a clock hours ahead: the next read, on a right clock, sees the end ahead.
    {"EndAheadClearsIt", Listing(5, 1, 0.0, 1, static_cast<int>(Now + 4 * 3600)), NotSold, 0},
    {"ActivePageClearsIt", Active(Listing(-1, -1, 0.0, 1)), NotSold, 0},
    {"ActivePageWithoutEndClearsIt", Active(Listing(-1, -1, 0.0, 1, 0)), Sold, 0},
    {"PagesOwnWordWinsOverTheEndAhead",
     Listing(0, -1, 0.0, 1, static_cast<int>(Now + 60), static_cast<int>(AuctionResult::Bought)), 0,
     static_cast<int>(AuctionResult::Bought)},
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptTable : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptTable, KeepsOnlyWhatNoReadContradicts) {
    EXPECT_EQ(KeptResult(GetParam().read, GetParam().keptBefore, Now), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Reads, KeptTable, ::testing::ValuesIn(KeptCases),
                         [](const auto& info) { return info.param.name; });

// A clock hours ahead once stored "Not sold" for a running auction; on a right clock the next
// read of its page puts it back among the running ones, in the database too.
TEST(KeptResult, AWrongEndedResultLeavesWithTheNextRead) {
    gavelon::testing::WatchListHarness h;
    const std::int64_t left = 4 * 3600 + 32 * 60;
    // The stored item and the page have the same end, 16320 seconds ahead; they differ in the
    // stale result and the active flag. The store is filled before Start, which loads the list
    // from it.
    AuctionItem stored = h.Item(L"100", left);
    stored.Result = NotSold;
    h.Store.Put(stored);
    h.Ebay.Pages[L"100"] = Active(h.Item(L"100", left));
    h.Start();
    h.Ticks(1);  // the start-up cycle reads the page

    const ItemId itemId = h.Store.Items.begin()->first;
    EXPECT_EQ(h.Store.Items.at(itemId).Result, 0);
    EXPECT_EQ(CountListViews(h.List.Items(), h.Now).Ended, 0);
    EXPECT_EQ(h.Rows.Of(L"100").TimeLeft, testing::Counting(4 * 3600 + 32 * 60));
}

struct CellCase {
    const char* name;
    std::int64_t endTime;
    AuctionResult result;
    TimeLeftValue timeLeft;
};

// The last case carries Sold with an end 754 seconds ahead, and still counts down: the result
// matters once the end has come. Unknown after the end shows as ended with no result.
const CellCase CellCases[] = {
    {"Sold", Ended, AuctionResult::Sold, testing::EndedWith(AuctionResult::Sold)},
    {"NotSold", Ended, AuctionResult::NotSold, testing::EndedWith(AuctionResult::NotSold)},
    {"Bought", Ended, AuctionResult::Bought, testing::EndedWith(AuctionResult::Bought)},
    {"Unknown", Ended, AuctionResult::Unknown, testing::EndedWith()},
    {"RunningCountsDown", Now + 754, AuctionResult::Sold, testing::Counting(754)},
};

class ResultCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(ResultCell, TakesThePlaceOfEnded) {
    const TimeLeftValue left =
        TimeLeftAt(GetParam().endTime, Now, static_cast<int>(GetParam().result));
    EXPECT_EQ(left, GetParam().timeLeft);
    // Whatever the result, an ended item has the urgency Over; the running case is left out
    // because its urgency depends on the time left.
    if (GetParam().endTime <= Now) {
        EXPECT_EQ(UrgencyOf(left), Urgency::Over);
    }
}

INSTANTIATE_TEST_SUITE_P(Results, ResultCell, ::testing::ValuesIn(CellCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
