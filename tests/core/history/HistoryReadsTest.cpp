// Histories read for the window: never while it waits, after the writes asked for before,
// only the latest choice shown, and read again when a read adds to the followed item.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "WatchListFakes.h"
#include "core/history/HistoryReads.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

using test::TempFolder;
using testing::WatchListHarness;

// Checks HistoryReads in two settings. On its own, it runs over a background store: Reads queues
// writes, asks through Follow or ReadEach, and the answers wait in Window until RunWhenPosted runs
// them on the test's thread, where the viewer adds to Views. Inside the watch list, it runs over a
// table store used directly, so each view has arrived by the time the call that caused it returns.
// Both settings use a real database file in a temporary folder.
constexpr std::int64_t Start = 1'300'000'000;

// Fields other than the bid keep AuctionItem's defaults, so two samples for one item differ only
// in time and bid. Tests that expect two samples give them different bids, because an unchanged
// read only extends the row before it.
PriceSample Sample(std::int64_t time, double bid) {
    AuctionItem item;
    item.CurrentBid = bid;
    return SampleOf(item, time, SampleSource::Page, false);
}

// The window's thread: work posted from the database's thread waits here until run.
class Window {
public:
    // The returned function holds a pointer to this Window and may be called on the database's
    // thread, so the Window must outlive whatever was given it. It only queues the work and never
    // runs it.
    WindowPoster Poster() {
        return [this](std::function<void()> work) {
            const std::lock_guard lock(m_mutex);
            m_posted.push_back(std::move(work));
        };
    }
    // Waits, bounded, until `count` answers were posted, then runs them.
    bool RunWhenPosted(std::size_t count) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::deque<std::function<void()>> posted;
        for (;;) {
            {
                const std::lock_guard lock(m_mutex);
                if (m_posted.size() >= count) {
                    // Taking the whole queue lets the work run after the lock is released. Work
                    // that posted again while the mutex was held would block on it.
                    posted.swap(m_posted);
                    break;
                }
            }
            // The queue is looked at before the clock, so answers already there are found even
            // after the deadline. On giving up nothing has run, and what was posted stays queued.
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (auto& work : posted) {
            work();
        }
        return true;
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_posted;
};

struct Shown {
    std::int64_t ItemId;
    std::vector<double> Bids;
    bool operator==(const Shown&) const = default;
};

struct Reads {
    Reads()
        : Store(std::make_unique<TableWatchListStore>(StartupIn())), History(Store, Pane.Poster()) {
        EXPECT_TRUE(Store.Open());
        for (const ItemId itemId : {1, 2}) {
            AuctionItem item;
            item.ItemID = itemId;
            item.eBayItemNumber = std::to_wstring(100 + itemId);
            Store.InsertItem(item);
        }
        // Reduces each answer to the item and its bids, so a test can compare all of Views with
        // one expected list.
        History.SetViewer([this](std::int64_t itemId, std::vector<PriceSample> samples) {
            Shown shown{itemId, {}};
            for (const PriceSample& sample : samples) {
                shown.Bids.push_back(sample.CurrentBid);
            }
            Views.push_back(shown);
        });
    }
    TableWatchListStore::Startup StartupIn() {
        return [this](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(Folder.Path(), items, settings);
        };
    }

    // The order matters: Store's startup uses Folder, and History is built from Store and Pane.
    // Destruction runs the other way, so Pane and Folder are still there while Store is being
    // destroyed.
    TempFolder Folder;
    Window Pane;
    BackgroundWatchListStore Store;
    HistoryReads History;
    std::vector<Shown> Views;
};

TEST(HistoryReads, AnswerOnTheWindowThreadWithTheWritesQueuedBefore) {
    Reads reads;
    reads.Store.RecordSample(1, Sample(Start, 5.0));
    reads.Store.RecordSample(1, Sample(Start + 60, 6.0));
    reads.History.Follow(1);
    // Even if the database's thread has finished the read by now, its answer can only be waiting
    // in Pane.
    EXPECT_TRUE(reads.Views.empty());
    ASSERT_TRUE(reads.Pane.RunWhenPosted(1));
    EXPECT_EQ(reads.Views, (std::vector<Shown>{{1, {5.0, 6.0}}}));
}

TEST(HistoryReads, AnAnswerForAnEarlierChoiceIsDropped) {
    Reads reads;
    reads.Store.RecordSample(1, Sample(Start, 5.0));
    reads.Store.RecordSample(2, Sample(Start, 8.0));
    reads.History.Follow(1);
    reads.History.Follow(2);
    // Waiting for two answers makes sure the one for item 1 was posted as well, so its absence
    // from Views means it was dropped when run, not that it was late.
    ASSERT_TRUE(reads.Pane.RunWhenPosted(2));
    EXPECT_EQ(reads.Views, (std::vector<Shown>{{2, {8.0}}}));

    // Following none drops the answer still on its way, too.
    reads.History.Follow(1);
    reads.History.Follow(std::nullopt);
    ASSERT_TRUE(reads.Pane.RunWhenPosted(1));
    EXPECT_EQ(reads.Views.size(), 1u);
}

TEST(HistoryReads, ReadEachAnswersOnceInTheOrderAsked) {
    Reads reads;
    reads.Store.RecordSample(1, Sample(Start, 5.0));
    reads.Store.RecordSample(2, Sample(Start, 8.0));
    reads.Store.RecordSample(2, Sample(Start + 60, 9.0));
    std::vector<std::vector<PriceSample>> answer;
    int answers = 0;
    // Asked as 2 then 1, so an answer sorted by ItemId would fail: the two samples of item 2 must
    // come first.
    reads.History.ReadEach({2, 1}, [&](std::vector<std::vector<PriceSample>> histories) {
        ++answers;
        answer = std::move(histories);
    });
    ASSERT_TRUE(reads.Pane.RunWhenPosted(2));
    EXPECT_EQ(answers, 1);
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0].size(), 2u);
    ASSERT_EQ(answer[1].size(), 1u);
    EXPECT_EQ(answer[1][0].CurrentBid, 5.0);
}

// The watch list reads the followed item's history again after each read of it, not of others.
TEST(HistoryReads, AReadOfTheFollowedItemShowsItsNewSample) {
    TempFolder folder;
    TableWatchListStore store([&folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    });
    WatchListHarness h(&store);
    h.Ebay.Pages[L"111"] = h.Item(L"111");
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.Start();
    h.List.AddEntered(L"111");
    h.List.AddEntered(L"222");
    const std::int64_t followed = h.Rows.Rows[h.Rows.RowOf(L"111")].ItemId;
    std::vector<std::vector<PriceSample>> views;
    h.List.History().SetViewer([&](std::int64_t itemId, std::vector<PriceSample> samples) {
        EXPECT_EQ(itemId, followed);
        views.push_back(std::move(samples));
    });
    h.List.History().Follow(followed);
    // The first view comes from Follow itself, before any new read.
    ASSERT_EQ(views.size(), 1u);

    h.Now += 60;
    h.Ebay.Pages[L"111"].CurrentBid = 2.0;
    h.List.RequestRefreshAll();
    // The refresh reads 222 as well, yet only one view is added, the one for the followed item. It
    // holds the sample from adding the item and the new one at 2.0.
    ASSERT_EQ(views.size(), 2u);
    ASSERT_EQ(views.back().size(), 2u);
    EXPECT_EQ(views.back().back().CurrentBid, 2.0);

    h.Now += 60;
    h.List.AddEntered(L"333");  // not followed: nothing to show
    EXPECT_EQ(views.size(), 2u);
}

}  // namespace
}  // namespace gavelon
