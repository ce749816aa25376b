// Items near their end are read more often than the preference's rate.
#include <gtest/gtest.h>

#include <map>

#include "WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

constexpr std::int64_t End = 1'300'000'000;

struct NearEndReadCase {
    const char* name;
    std::int64_t secondsLeft;
    NearEndPlan before;
    // When the item was read last, before `End`.
    std::int64_t readBeforeEnd;
    bool read;
    NearEndPlan after;
};

const NearEndReadCase NearEndReadCases[] = {
    {"FarFromTheEnd", 600, {}, 3600, false, {}},
    {"JustInsideTenMinutes", 599, {}, 3600, true, {.Seen = true, .LastAsked = End - 599}},
    {"AMinuteAfterTheLastRead",
     540,
     {.Seen = true},
     600,
     true,
     {.Seen = true, .LastAsked = End - 540}},
    {"ReadLessThanAMinuteAgo", 560, {.Seen = true}, 600, false, {.Seen = true}},
    {"AskedLessThanAMinuteAgo",
     560,
     {.Seen = true, .LastAsked = End - 599},
     3600,
     false,
     {.Seen = true, .LastAsked = End - 599}},
    {"FifteenSecondsInTheLastTwoMinutes",
     104,
     {.Seen = true, .LastAsked = End - 119},
     3600,
     true,
     {.Seen = true, .LastAsked = End - 104}},
    {"FourteenSecondsInTheLastTwoMinutes",
     105,
     {.Seen = true, .LastAsked = End - 119},
     3600,
     false,
     {.Seen = true, .LastAsked = End - 119}},
    {"NotYetAtTheEnd", 0, {.Seen = true}, 3600, false, {.Seen = true}},
    {"FinalReadWaitsForEbayToClose", -4, {.Seen = true}, 3600, false, {.Seen = true}},
    {"FinalReadOnce", -5, {.Seen = true}, 3600, true, {.Seen = true, .FinalReadDone = true}},
    {"NoSecondFinalRead",
     -6,
     {.Seen = true, .FinalReadDone = true},
     3600,
     false,
     {.Seen = true, .FinalReadDone = true}},
    {"NoFinalReadForAnItemNotSeenBeforeItsEnd", -5, {}, 3600, false, {}},
    {"FinalReadLateInItsWindow",
     -599,
     {.Seen = true},
     3600,
     true,
     {.Seen = true, .FinalReadDone = true}},
    {"NoFinalReadPastItsWindow", -600, {.Seen = true}, 3600, false, {.Seen = true}},
};

class NearEndRead : public ::testing::TestWithParam<NearEndReadCase> {};

TEST_P(NearEndRead, IsGivenAtTheRatesNearTheEndAndOnceAfterIt) {
    const NearEndReadCase& c = GetParam();
    NearEndPlan plan = c.before;
    EXPECT_EQ(TakeNearEndRead(plan, End, End - c.readBeforeEnd, End - c.secondsLeft), c.read);
    EXPECT_EQ(plan.Seen, c.after.Seen);
    EXPECT_EQ(plan.LastAsked, c.after.LastAsked);
    EXPECT_EQ(plan.FinalReadDone, c.after.FinalReadDone);
}

INSTANTIATE_TEST_SUITE_P(Plans, NearEndRead, ::testing::ValuesIn(NearEndReadCases),
                         [](const auto& info) { return info.param.name; });

TEST(NearEnd, ReadsEveryMinuteThenEveryFifteenSecondsThenOnceAfterTheEnd) {
    WatchListHarness h;
    // No refresh of the whole list in the twenty minutes: only the near-end reads.
    h.Store.Settings->Timing.RefreshRate = 0;
    h.Watch(L"111", 15 * 60);
    h.Watch(L"222", 3 * 86400);  // far from its end: only the start-up cycle reads it
    const std::int64_t end = h.Now + 15 * 60;
    std::map<std::wstring, std::vector<std::int64_t>> readsAtLeft;
    h.Ebay.WhileWaiting = [&](const std::wstring& number) {
        readsAtLeft[number].push_back(end - h.Now);
    };
    h.Start();
    h.Ticks(1);
    for (int second = 0; second < 20 * 60; ++second) {
        ++h.Now;
        h.List.Tick();
    }
    EXPECT_EQ(readsAtLeft[L"111"],
              (std::vector<std::int64_t>{900, 599, 539, 479, 419, 359, 299, 239, 179, 119, 104, 89,
                                         74, 59, 44, 29, 14, -5}));
    EXPECT_EQ(readsAtLeft[L"222"].size(), 1u);
}

// A read of its own, outside a cycle, fits the columns to what it brought.
TEST(NearEnd, AReadOutsideACycleLaysTheColumnsOut) {
    WatchListHarness h;
    h.Watch(L"111", 9 * 60);
    h.Start();
    h.Ticks(1);  // the start-up cycle
    const int before = h.Rows.Layouts;
    h.Ebay.Calls.clear();
    h.Now += 60;
    h.List.Tick();
    ASSERT_EQ(h.Ebay.Calls.size(), 1u);
    EXPECT_EQ(h.Rows.Layouts, before + 1);
}

TEST(NearEnd, NoExtraReadsForItemsNeverReadOrNoLongerShown) {
    WatchListHarness h;
    h.Watch(L"111", 5 * 60);
    h.Start();
    h.Ticks(1);  // the first cycle: eBay says the item is gone
    h.Ebay.Outcomes[L"111"] = RefreshOutcome::NoLongerShown;
    h.List.RequestRefreshAll();
    h.Ebay.Calls.clear();
    for (int second = 0; second < 10 * 60; ++second) {
        ++h.Now;
        h.List.Tick();
    }
    EXPECT_TRUE(h.Ebay.Calls.empty());
}

}  // namespace
}  // namespace gavelon
