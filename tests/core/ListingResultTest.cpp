/*
 * Checks how an auction's result is decided from bids, reserve, quantity, end time and any result
 * already given, and how it shows in the time-left cell. One helper builds the listings against a
 * fixed clock, so no case depends on the real time. A separate test covers what a later read does
 * to a result known before.
 */
#include "core/ListingResult.h"

#include <gtest/gtest.h>

#include <string>

#include "core/TimeLeft.h"

namespace gavelon {
namespace {

constexpr std::int64_t Now = 1'300'000'000;
// A minute in the past, so a listing is over unless its case passes another end time.
constexpr std::int64_t Ended = Now - 60;

// A reserveMet of 1 is met, 0 not met and -1 no reserve; bids of -1 were not shown, and a
// givenResult of 0 leaves the decision to the numbers.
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

// An end time of 0 lies before Now, yet must give Unknown, not Sold as the same bids do with a
// real end.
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

class ResultTable : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultTable, FollowsTheFacts) {
    EXPECT_EQ(DecideResult(GetParam().item, Now), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Listings, ResultTable, testing::ValuesIn(ResultCases),
                         [](const auto& info) { return info.param.name; });

TEST(KeptResult, AReadThatCannotTellKeepsTheResultBefore) {
    const int sold = static_cast<int>(AuctionResult::Sold);
    // Bids of -1 decide nothing, so Sold stays; a count of 0 is a fact and replaces it.
    EXPECT_EQ(KeptResult(Listing(-1, -1, 0.0, 1), sold, Now), sold);
    EXPECT_EQ(KeptResult(Listing(0, -1, 0.0, 1), sold, Now),
              static_cast<int>(AuctionResult::NotSold));
    EXPECT_EQ(KeptResult(Listing(-1, -1, 0.0, 1), 0, Now), 0);
}

struct CellCase {
    const char* name;
    std::int64_t endTime;
    AuctionResult result;
    std::wstring text;
};

// 754 seconds are 12 * 60 + 34, and until they run out the Sold passed along must not show.
const CellCase CellCases[] = {
    {"Sold", Ended, AuctionResult::Sold, L"Sold"},
    {"NotSold", Ended, AuctionResult::NotSold, L"Not sold"},
    {"Bought", Ended, AuctionResult::Bought, L"Bought"},
    {"Unknown", Ended, AuctionResult::Unknown, L"Ended"},
    {"RunningCountsDown", Now + 754, AuctionResult::Sold, L"12m 34s"},
};

class ResultCell : public testing::TestWithParam<CellCase> {};

TEST_P(ResultCell, TakesThePlaceOfEnded) {
    std::wstring text;
    const TimeLeftLook look =
        DescribeTimeLeft(GetParam().endTime, Now, text, static_cast<int>(GetParam().result));
    EXPECT_EQ(text, GetParam().text);
    // Grey is expected for ended rows; a running row's colour is left open.
    if (GetParam().endTime <= Now) {
        EXPECT_EQ(look.Colour, GreyText);
    }
}

INSTANTIATE_TEST_SUITE_P(Results, ResultCell, testing::ValuesIn(CellCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
