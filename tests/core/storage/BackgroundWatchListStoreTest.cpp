// The database written on its own thread: writes never hold up the caller, answers see the
// writes queued before them and never run beside one, and closing loses none of them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "WatchListFakes.h"
#include "core/storage/BackgroundWatchListStore.h"

namespace gavelon {
namespace {

// The fake database, noting the threads it wrote on and any two calls that ran at once; its
// writes can be held at a gate, as a disk holds them, or refused, as another program's lock
// refuses them.
class SlowStore : public testing::FakeStore {
public:
    SlowStore(std::map<ItemId, AuctionItem>& keptAtClose, std::shared_future<void> gate)
        : m_keptAtClose(keptAtClose), m_gate(std::move(gate)) {}
    ~SlowStore() override { m_keptAtClose = Items; }

    SaveResult UpdateItem(const AuctionItem& item) override {
        const Inside inside(*this);
        WriteThreads.insert(std::this_thread::get_id());
        // Bounded, so that a caller that waited for this write fails the test instead of
        // hanging it.
        HeldTooLong =
            HeldTooLong || m_gate.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
        std::this_thread::sleep_for(WriteTime);
        return Locked() ? SaveResult{SaveRefusal::Locked} : FakeStore::UpdateItem(item);
    }
    SaveResult InsertItem(const AuctionItem& item) override {
        return Locked() ? SaveResult{SaveRefusal::Locked} : FakeStore::InsertItem(item);
    }
    SaveResult RecordOutcome(ItemId itemId, RefreshOutcome outcome) override {
        return Locked() ? SaveResult{SaveRefusal::Locked}
                        : FakeStore::RecordOutcome(itemId, outcome);
    }
    SaveResult DeleteItems(const std::vector<ItemId>& itemIds) override {
        return Locked() ? SaveResult{SaveRefusal::Locked} : FakeStore::DeleteItems(itemIds);
    }
    SaveResult SavePreferences(const Preferences& preferences) override {
        return Locked() ? SaveResult{SaveRefusal::Locked} : FakeStore::SavePreferences(preferences);
    }
    std::optional<WatchListSettings> ReadSettings() override {
        const Inside inside(*this);
        return FakeStore::ReadSettings();
    }

    std::chrono::microseconds WriteTime{0};
    std::set<std::thread::id> WriteThreads;
    bool HeldTooLong = false;
    std::atomic<bool> Overlapped{false};
    std::atomic<bool> LockedByAnother{false};
    std::atomic<int> RefusedTries{0};

private:
    bool Locked() {
        if (!LockedByAnother) {
            return false;
        }
        ++RefusedTries;
        return true;
    }

    class Inside {
    public:
        explicit Inside(SlowStore& store) : m_store(store) {
            if (m_store.m_inside++ != 0) {
                m_store.Overlapped = true;
            }
        }
        ~Inside() { --m_store.m_inside; }

    private:
        SlowStore& m_store;
    };

    std::map<ItemId, AuctionItem>& m_keptAtClose;
    std::shared_future<void> m_gate;
    std::atomic<int> m_inside{0};
};

AuctionItem Named(ItemId itemId, const wchar_t* name) {
    AuctionItem item;
    item.ItemID = itemId;
    item.eBayItemNumber = std::to_wstring(100 + itemId);
    item.ItemName = name;
    return item;
}

struct Background {
    Background() {
        auto slow = std::make_unique<SlowStore>(KeptAtClose, Gate.get_future().share());
        Slow = slow.get();
        Slow->Put(Named(0, L"Lamp"));
        Store = std::make_unique<BackgroundWatchListStore>(std::move(slow),
                                                           std::chrono::milliseconds(1));
    }
    // Waits, bounded, until the store thread has been refused `tries` times.
    bool WaitForRefusals(int tries) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Slow->RefusedTries < tries) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        Store->ForEachItem([&names](const AuctionItem& item) { names.push_back(item.ItemName); });
        return names;
    }

    std::promise<void> Gate;
    std::map<ItemId, AuctionItem> KeptAtClose;
    SlowStore* Slow = nullptr;
    std::unique_ptr<BackgroundWatchListStore> Store;
};

TEST(BackgroundWatchListStore, AHeldWriteDoesNotHoldUpTheCaller) {
    Background background;
    // Returns although the write cannot finish until the gate opens below.
    background.Store->UpdateItem(Named(1, L"Clock"));
    background.Store->RecordOutcome(1, RefreshOutcome::Unreachable);
    background.Gate.set_value();

    EXPECT_EQ(background.Names(), std::vector<std::wstring>{L"Clock"});
    EXPECT_EQ(background.Slow->Items.at(1).LastOutcome, OutcomeCode(RefreshOutcome::Unreachable));
    EXPECT_FALSE(background.Slow->HeldTooLong);
}

TEST(BackgroundWatchListStore, AnswersSeeTheWritesQueuedBeforeThem) {
    Background background;
    background.Gate.set_value();
    BackgroundWatchListStore& store = *background.Store;
    ASSERT_TRUE(store.Open());
    store.InsertItem(Named(2, L"Vase"));
    store.UpdateItem(Named(2, L"Blue vase"));
    store.SavePreferences(Preferences{.RefreshRate = 7});
    EXPECT_EQ(store.ReadSettings()->Timing.RefreshRate, 7);
    store.DeleteItems({1});
    EXPECT_EQ(background.Names(), std::vector<std::wstring>{L"Blue vase"});
}

TEST(BackgroundWatchListStore, ClosingWritesEveryQueuedChange) {
    Background background;
    for (int round = 0; round < 50; ++round) {
        background.Store->UpdateItem(Named(1, round % 2 == 0 ? L"Even" : L"Odd"));
    }
    std::thread opener([&background] { background.Gate.set_value(); });
    background.Store.reset();
    opener.join();

    ASSERT_EQ(background.KeptAtClose.size(), 1u);
    EXPECT_EQ(background.KeptAtClose.at(1).ItemName, L"Odd");
}

TEST(BackgroundWatchListStore, WritesRunOnTheirThreadAndNeverBesideAnAnswer) {
    Background background;
    background.Gate.set_value();
    background.Slow->WriteTime = std::chrono::microseconds(500);
    for (int round = 0; round < 200; ++round) {
        background.Store->UpdateItem(Named(1, L"Clock"));
        background.Store->ReadSettings();
    }
    std::thread::id visitedOn;
    background.Store->ForEachItem(
        [&visitedOn](const AuctionItem&) { visitedOn = std::this_thread::get_id(); });

    EXPECT_FALSE(background.Slow->Overlapped);
    EXPECT_EQ(visitedOn, std::this_thread::get_id());
    ASSERT_EQ(background.Slow->WriteThreads.size(), 1u);
    EXPECT_NE(*background.Slow->WriteThreads.begin(), std::this_thread::get_id());
}

TEST(BackgroundWatchListStore, AReplacedFileFoundByAWriteIsToldOnce) {
    Background background;
    background.Gate.set_value();
    background.Slow->ReplacedFile = true;  // before any call: the store thread is idle
    background.Store->UpdateItem(Named(1, L"Clock"));
    background.Store->ReadSettings();  // the write before it is done

    EXPECT_TRUE(background.Store->TakeReplacedFileNotice());
    EXPECT_FALSE(background.Store->TakeReplacedFileNotice());
}

// Another program's lock refuses the writes: they stay queued, in order, the store says why,
// and they are all written once the lock goes.
TEST(BackgroundWatchListStore, RefusedWritesAreKeptInOrderAndTriedAgain) {
    Background background;
    background.Gate.set_value();
    background.Slow->LockedByAnother = true;
    BackgroundWatchListStore& store = *background.Store;
    store.InsertItem(Named(2, L"Vase"));
    store.UpdateItem(Named(2, L"Blue vase"));
    store.RecordOutcome(2, RefreshOutcome::Unreachable);
    store.DeleteItems({1});
    store.SavePreferences(Preferences{.RefreshRate = 7});
    ASSERT_TRUE(background.WaitForRefusals(3));  // the first write, tried again and again
    EXPECT_EQ(store.Unsaved(), (UnsavedWrites{.AddedItems = 1,
                                              .DeletedItems = 1,
                                              .ItemFacts = 2,
                                              .Settings = 1,
                                              .Why = SaveRefusal::Locked}));

    background.Slow->LockedByAnother = false;
    EXPECT_EQ(store.ReadSettings()->Timing.RefreshRate, 7);  // after every write before it
    EXPECT_EQ(background.Names(), std::vector<std::wstring>{L"Blue vase"});
    EXPECT_EQ(background.Slow->Items.at(2).LastOutcome, OutcomeCode(RefreshOutcome::Unreachable));
    EXPECT_TRUE(store.Unsaved().Empty());
}

TEST(BackgroundWatchListStore, ClosingGivesUpInItsTimeAndSaysWhatWasLost) {
    Background background;
    background.Gate.set_value();
    background.Slow->LockedByAnother = true;
    BackgroundWatchListStore& store = *background.Store;
    store.InsertItem(Named(2, L"Vase"));
    store.UpdateItem(Named(2, L"Blue vase"));
    store.DeleteItems({1});
    const auto started = std::chrono::steady_clock::now();
    const UnsavedWrites lost = store.Close(std::chrono::milliseconds(100));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(lost,
              (UnsavedWrites{
                  .AddedItems = 1, .DeletedItems = 1, .ItemFacts = 1, .Why = SaveRefusal::Locked}));
    EXPECT_GT(background.Slow->RefusedTries, 1);
    // Closed: later writes are refused at once and nothing more is lost.
    EXPECT_FALSE(store.UpdateItem(Named(1, L"Clock")));
    EXPECT_TRUE(store.Close().Empty());
}

}  // namespace
}  // namespace gavelon
