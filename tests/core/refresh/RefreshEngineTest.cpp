#include "core/refresh/RefreshEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace gavelon {
namespace {

AuctionItem ItemWithId(std::int64_t id, std::wstring name = L"") {
    AuctionItem item;
    item.ItemID = id;
    item.ItemName = std::move(name);
    return item;
}

// An engine over items 1..n whose reads wait in `pending` until the test runs them.
struct EngineHarness {
    explicit EngineHarness(int itemCount) {
        for (int id = 1; id <= itemCount; ++id) {
            items.push_back(id);
        }
        engine = std::make_unique<RefreshEngine>(RefreshEngine::Hooks{
            .Read =
                [](AuctionItem& item, const SiteInfo&) {
                    item.ItemName = L"read";
                    return RefreshOutcome::Read;
                },
            .RunInBackground =
                [this](std::function<void()> work) {
                    pending.push_back(std::move(work));
                    mostAtOnce = std::max(mostAtOnce, pending.size());
                },
            .PostToWindow = RunInline,
            .CycleItems = [this] { return items; },
            .Seed = [this](std::int64_t id) -> std::optional<AuctionItem> {
                if (std::find(items.begin(), items.end(), id) == items.end()) {
                    return std::nullopt;
                }
                EXPECT_EQ(reading[id]++, 0) << "item " << id << " read twice at once";
                return ItemWithId(id);
            },
            .Site = [](const AuctionItem&) -> const SiteInfo& {
                return SiteTable[UnitedStatesSite];
            },
            .Apply =
                [this](AuctionItem& item, RefreshOutcome) {
                    --reading[item.ItemID];
                    ++applied[item.ItemID];
                },
            .CycleChanged = [this] { cycleChanges += engine->CycleRunning() ? 0 : 1; },
        });
    }
    void RunOldestRead() {
        auto work = std::move(pending.front());
        pending.pop_front();
        work();
    }
    void RunAllReads() {
        while (!pending.empty()) {
            RunOldestRead();
        }
    }

    std::vector<std::int64_t> items;
    std::deque<std::function<void()>> pending;
    std::size_t mostAtOnce = 0;
    std::map<std::int64_t, int> reading;
    std::map<std::int64_t, int> applied;
    int cycleChanges = 0;
    std::unique_ptr<RefreshEngine> engine;
};

TEST(RefreshEngineTest, ReadsAtMostTheSetNumberAtOnceAndEachItemOncePerCycle) {
    for (const int limit : {1, 4, 8}) {
        EngineHarness h(20);
        h.engine->SetDownloadsAtOnce(limit);
        h.engine->StartCycle(false);
        h.RunAllReads();
        EXPECT_EQ(h.mostAtOnce, static_cast<std::size_t>(limit));
        EXPECT_EQ(h.applied.size(), 20u);
        for (const auto& [id, count] : h.applied) {
            EXPECT_EQ(count, 1) << id;
        }
        EXPECT_FALSE(h.engine->CycleRunning());
    }
}

TEST(RefreshEngineTest, AnItemBeingReadIsNotReadAgainUntilItsResultIsBack) {
    EngineHarness h(3);
    h.engine->SetDownloadsAtOnce(2);
    h.engine->ReadNow(1);
    h.engine->ReadNow(1);
    h.engine->StartCycle(false);  // 1 is in flight: the cycle goes on with 2
    EXPECT_EQ(h.pending.size(), 2u);
    EXPECT_TRUE(h.engine->Reading(1));
    EXPECT_TRUE(h.engine->Reading(2));
    h.RunAllReads();
    EXPECT_EQ(h.applied, (std::map<std::int64_t, int>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST(RefreshEngineTest, ARememberedRequestRunsOneCycleAfterTheRunningOne) {
    EngineHarness h(3);
    h.engine->StartCycle(false);
    h.engine->StartCycle(false);  // a refresh falling due: dropped
    h.engine->StartCycle(true);   // the user's: remembered
    h.engine->StartCycle(true);
    h.RunAllReads();
    EXPECT_EQ(h.applied, (std::map<std::int64_t, int>{{1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(h.cycleChanges, 2);
}

TEST(RefreshEngineTest, ItemsThatLeftTheListAreSkippedAndTheCycleStillEnds) {
    EngineHarness h(4);
    h.engine->SetDownloadsAtOnce(1);
    h.engine->StartCycle(false);
    h.items = {1, 4};  // 2 and 3 deleted while 1 is read
    h.RunAllReads();
    EXPECT_EQ(h.applied, (std::map<std::int64_t, int>{{1, 1}, {4, 1}}));
    EXPECT_FALSE(h.engine->CycleRunning());
    EXPECT_EQ(h.engine->CycleDone(), h.engine->CycleTotal());
}

TEST(RefreshEngineTest, AResultThatArrivesAfterTheEngineIsGoneIsDropped) {
    std::function<void()> lateResult;
    {
        RefreshEngine engine(RefreshEngine::Hooks{
            .Read = [](AuctionItem&, const SiteInfo&) { return RefreshOutcome::Read; },
            .RunInBackground = RunInline,
            .PostToWindow = [&](std::function<void()> work) { lateResult = std::move(work); },
            .CycleItems = [] { return std::vector<std::int64_t>{1}; },
            .Seed = [](std::int64_t id) { return std::optional(ItemWithId(id)); },
            .Site = [](const AuctionItem&) -> const SiteInfo& {
                return SiteTable[UnitedStatesSite];
            },
            .Apply = [](AuctionItem&, RefreshOutcome) { ADD_FAILURE() << "applied after closing"; },
            .CycleChanged = [] {},
        });
        engine.StartCycle(false);
    }
    ASSERT_TRUE(lateResult);
    lateResult();
}

TEST(RefreshEngineTest, AReadThatThrowsKeepsTheItemAsItWas) {
    AuctionItem applied;
    RefreshOutcome outcome = RefreshOutcome::Read;
    RefreshEngine engine(RefreshEngine::Hooks{
        .Read = [](AuctionItem& item, const SiteInfo&) -> RefreshOutcome {
            item.ItemName = L"half";
            throw std::bad_alloc();
        },
        .RunInBackground = RunInline,
        .PostToWindow = RunInline,
        .CycleItems = [] { return std::vector<std::int64_t>{1}; },
        .Seed = [](std::int64_t id) { return std::optional(ItemWithId(id, L"kept")); },
        .Site = [](const AuctionItem&) -> const SiteInfo& { return SiteTable[UnitedStatesSite]; },
        .Apply =
            [&](AuctionItem& item, RefreshOutcome result) {
                applied = item;
                outcome = result;
            },
        .CycleChanged = [] {},
    });
    engine.StartCycle(false);
    EXPECT_EQ(applied.ItemName, L"kept");
    EXPECT_EQ(outcome, RefreshOutcome::Unreadable);
}

}  // namespace
}  // namespace gavelon
