#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/WatchListStore.h"

namespace gavelon {

// The watch list's database written on a thread of its own: a write that waits for the disk,
// or for another program's lock, never holds up the window. Writes are queued in order and the
// caller goes on. A call that answers runs on the caller's thread once the writes before it are
// done, while the database thread waits: it sees them, and what it reads stays with the caller.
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
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    bool ContainsItemNumber(const std::wstring& itemNumber) override;
    std::optional<int> InsertItem(const AuctionItem& item) override;
    void UpdateItem(const AuctionItem& item) override;
    void RecordOutcome(int itemId, RefreshOutcome outcome) override;
    bool DeleteItems(const std::vector<int>& itemIds) override;
    bool TakeReplacedFileNotice() override;

private:
    class Handover;
    // Holds the database thread after the queued writes, for the caller's use.
    class Turn {
    public:
        explicit Turn(BackgroundWatchListStore& owner);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        BackgroundWatchListStore& m_owner;
        std::shared_ptr<Handover> m_handover;
    };

    void Post(std::function<void()> work);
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
