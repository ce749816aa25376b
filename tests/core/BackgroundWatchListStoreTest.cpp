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
#include "core/BackgroundWatchListStore.h"

namespace gavelon {
namespace {

// The fake database, noting the threads it wrote on and any two calls that ran at once; its
// writes can be held at a gate, as a disk or another program's lock holds them.
class SlowStore : public testing::FakeStore {
public:
    SlowStore(std::map<int, AuctionItem>& keptAtClose, std::shared_future<void> gate)
        : m_keptAtClose(keptAtClose), m_gate(std::move(gate)) {}
    ~SlowStore() override { m_keptAtClose = Items; }

    void UpdateItem(const AuctionItem& item) override {
        const Inside inside(*this);
        WriteThreads.insert(std::this_thread::get_id());
        // Bounded, so that a caller that waited for this write fails the test instead of
        // hanging it.
        HeldTooLong =
            HeldTooLong || m_gate.wait_for(std::chrono::seconds(10)) == std::future_status::timeout;
        std::this_thread::sleep_for(WriteTime);
        FakeStore::UpdateItem(item);
    }
    bool ContainsItemNumber(const std::wstring& itemNumber) override {
        const Inside inside(*this);
        return FakeStore::ContainsItemNumber(itemNumber);
    }

    std::chrono::microseconds WriteTime{0};
    std::set<std::thread::id> WriteThreads;
    bool HeldTooLong = false;
    std::atomic<bool> Overlapped{false};

private:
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

    std::map<int, AuctionItem>& m_keptAtClose;
    std::shared_future<void> m_gate;
    std::atomic<int> m_inside{0};
};

AuctionItem Named(int itemId, const wchar_t* name) {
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
        Store = std::make_unique<BackgroundWatchListStore>(std::move(slow));
    }
    std::vector<std::wstring> Names() {
        std::vector<std::wstring> names;
        Store->ForEachItem([&names](const AuctionItem& item) { names.push_back(item.ItemName); });
        return names;
    }

    std::promise<void> Gate;
    std::map<int, AuctionItem> KeptAtClose;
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
    const std::optional<int> added = store.InsertItem(Named(0, L"Vase"));
    ASSERT_TRUE(added);
    store.UpdateItem(Named(*added, L"Blue vase"));
    store.SavePreferences(Preferences{.RefreshRate = 7});
    EXPECT_TRUE(store.ContainsItemNumber(std::to_wstring(100 + *added)));
    EXPECT_EQ(store.ReadSettings()->Timing.RefreshRate, 7);
    EXPECT_TRUE(store.DeleteItems({1}));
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
        background.Store->ContainsItemNumber(L"101");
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
    background.Store->ContainsItemNumber(L"101");  // the write before it is done

    EXPECT_TRUE(background.Store->TakeReplacedFileNotice());
    EXPECT_FALSE(background.Store->TakeReplacedFileNotice());
}

}  // namespace
}  // namespace gavelon
