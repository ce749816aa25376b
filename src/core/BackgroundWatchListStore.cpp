/*
 * Queues a wrapped store's writes for one worker thread, which runs them in the order posted, so
 * that a caller saving something doesn't wait for the database. Calls that need the store at once
 * take a Turn instead: it queues behind the earlier writes, parks the worker and lets the caller's
 * own thread use the store until the Turn ends. The store thus serves one thread at a time, and a
 * read sees the writes its thread posted before it.
 */
#include "core/BackgroundWatchListStore.h"

#include <utility>

namespace gavelon {

// The meeting of the database thread and a caller. Shared by both, so that neither outlives it.
class BackgroundWatchListStore::Handover {
public:
    // On the database thread: tells the caller it may use the database, and waits for it.
    void ArriveAndWait() {
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_released; });
    }
    void WaitForArrival() {
        std::unique_lock lock(m_mutex);
        // The flag, not the signal, ends the wait: an arrival before this line still counts.
        m_changed.wait(lock, [this] { return m_arrived; });
    }
    void Release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_arrived = false;
    bool m_released = false;
};

BackgroundWatchListStore::Turn::Turn(BackgroundWatchListStore& owner)
    : m_owner(owner), m_handover(std::make_shared<Handover>()) {
    m_owner.Post([handover = m_handover] { handover->ArriveAndWait(); });
    m_handover->WaitForArrival();
}

BackgroundWatchListStore::Turn::~Turn() {
    // Must come before Release, while the worker is still parked and the store is this thread's.
    m_owner.NoteReplacedFile();
    m_handover->Release();
}

BackgroundWatchListStore::BackgroundWatchListStore(std::unique_ptr<WatchListStore> store)
    : m_store(std::move(store)), m_thread([this] { Run(); }) {}

BackgroundWatchListStore::~BackgroundWatchListStore() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Run returns only on an empty queue, so the join waits until the writes still queued are
    // done.
    m_queued.notify_one();
    m_thread.join();
}

void BackgroundWatchListStore::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_queued.notify_one();
}

void BackgroundWatchListStore::Run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                return;  // stopping, and every write is done
            }
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Run outside the lock, so that Post can add work while the database is busy.
        work();
        NoteReplacedFile();
    }
}

void BackgroundWatchListStore::NoteReplacedFile() {
    if (m_store->TakeReplacedFileNotice()) {
        // Only ever set here, so a later call without news doesn't wipe a notice not yet taken.
        m_replacedFileNotice = true;
    }
}

bool BackgroundWatchListStore::Open() {
    const Turn turn(*this);
    // The result is formed before the Turn's destructor lets the worker go on.
    return m_store->Open();
}

std::optional<WatchListSettings> BackgroundWatchListStore::ReadSettings() {
    const Turn turn(*this);
    return m_store->ReadSettings();
}

void BackgroundWatchListStore::SaveCountryIndex(const WatchListSettings& live) {
    Post([this, live] { m_store->SaveCountryIndex(live); });
}

void BackgroundWatchListStore::SavePreferences(const Preferences& preferences) {
    Post([this, preferences] { m_store->SavePreferences(preferences); });
}

void BackgroundWatchListStore::ForEachItem(const std::function<void(const AuctionItem&)>& visit) {
    const Turn turn(*this);
    // The worker stays parked throughout, so `visit` must not call anything that takes a Turn: it
    // would wait for ever. A write it posts runs afterwards.
    m_store->ForEachItem(visit);
}

bool BackgroundWatchListStore::ContainsItemNumber(const std::wstring& itemNumber) {
    const Turn turn(*this);
    return m_store->ContainsItemNumber(itemNumber);
}

std::optional<int> BackgroundWatchListStore::InsertItem(const AuctionItem& item) {
    const Turn turn(*this);
    return m_store->InsertItem(item);
}

void BackgroundWatchListStore::UpdateItem(const AuctionItem& item) {
    // The item is copied into the queue, since the caller's may change or be gone when the write
    // runs.
    Post([this, item] { m_store->UpdateItem(item); });
}

void BackgroundWatchListStore::RecordOutcome(int itemId, RefreshOutcome outcome) {
    Post([this, itemId, outcome] { m_store->RecordOutcome(itemId, outcome); });
}

bool BackgroundWatchListStore::DeleteItems(const std::vector<int>& itemIds) {
    const Turn turn(*this);
    return m_store->DeleteItems(itemIds);
}

bool BackgroundWatchListStore::TakeReplacedFileNotice() {
    // Reading and clearing are one step, so a notice is reported once.
    return m_replacedFileNotice.exchange(false);
}

}  // namespace gavelon
