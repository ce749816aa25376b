#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/WatchListStore.h"

namespace gavelon {

// The watch list's database on a thread of its own: a write that waits for the disk, or for
// another program's lock, never holds up the window. Writes are queued in order and the
// caller goes on; calls that answer wait for the writes before them, so they see them.
class BackgroundWatchListStore : public WatchListStore {
public:
    explicit BackgroundWatchListStore(std::unique_ptr<WatchListStore> store);
    // Writes everything still queued before it returns: nothing the window showed is lost.
    ~BackgroundWatchListStore() override;

    BackgroundWatchListStore(const BackgroundWatchListStore&) = delete;
    BackgroundWatchListStore& operator=(const BackgroundWatchListStore&) = delete;

    bool Open() override;
    std::optional<WatchListSettings> ReadSettings() override;
    void SaveCountryIndex(const WatchListSettings& live) override;
    void SavePreferences(const Preferences& preferences) override;
    // Visits on the caller's thread, which may be the window's.
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    bool ContainsItemNumber(const std::wstring& itemNumber) override;
    std::optional<int> InsertItem(const AuctionItem& item) override;
    void UpdateItem(const AuctionItem& item) override;
    void RecordOutcome(int itemId, RefreshOutcome outcome) override;
    bool DeleteItems(const std::vector<int>& itemIds) override;
    bool TakeReplacedFileNotice() override;

private:
    void Post(std::function<void()> work);
    // Runs `work` after the queued writes and waits for its answer.
    template <typename Work>
    auto Ask(Work work) -> decltype(work()) {
        std::promise<decltype(work())> promise;
        auto answer = promise.get_future();
        Post([this, &work, &promise] {
            auto result = work();
            // Before the answer, so that the caller finds the notice at once.
            NoteReplacedFile();
            promise.set_value(std::move(result));
        });
        return answer.get();
    }
    void Run();
    void NoteReplacedFile();

    std::unique_ptr<WatchListStore> m_store;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<std::function<void()>> m_queue;
    bool m_stopping = false;
    std::atomic<bool> m_replacedFileNotice{false};
    std::thread m_thread;
};

}  // namespace gavelon
