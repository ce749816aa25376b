#include "core/BackgroundWatchListStore.h"

#include <utility>
#include <vector>

namespace gavelon {

BackgroundWatchListStore::BackgroundWatchListStore(std::unique_ptr<WatchListStore> store)
    : m_store(std::move(store)), m_thread([this] { Run(); }) {}

BackgroundWatchListStore::~BackgroundWatchListStore() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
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
        work();
        NoteReplacedFile();
    }
}

void BackgroundWatchListStore::NoteReplacedFile() {
    if (m_store->TakeReplacedFileNotice()) {
        m_replacedFileNotice = true;
    }
}

bool BackgroundWatchListStore::Open() {
    return Ask([this] { return m_store->Open(); });
}

std::optional<WatchListSettings> BackgroundWatchListStore::ReadSettings() {
    return Ask([this] { return m_store->ReadSettings(); });
}

void BackgroundWatchListStore::SaveCountryIndex(const WatchListSettings& live) {
    Post([this, live] { m_store->SaveCountryIndex(live); });
}

void BackgroundWatchListStore::SavePreferences(const Preferences& preferences) {
    Post([this, preferences] { m_store->SavePreferences(preferences); });
}

void BackgroundWatchListStore::ForEachItem(const std::function<void(const AuctionItem&)>& visit) {
    const std::vector<AuctionItem> items = Ask([this] {
        std::vector<AuctionItem> stored;
        m_store->ForEachItem([&stored](const AuctionItem& item) { stored.push_back(item); });
        return stored;
    });
    for (const AuctionItem& item : items) {
        visit(item);
    }
}

bool BackgroundWatchListStore::ContainsItemNumber(const std::wstring& itemNumber) {
    return Ask([this, &itemNumber] { return m_store->ContainsItemNumber(itemNumber); });
}

std::optional<int> BackgroundWatchListStore::InsertItem(const AuctionItem& item) {
    return Ask([this, &item] { return m_store->InsertItem(item); });
}

void BackgroundWatchListStore::UpdateItem(const AuctionItem& item) {
    Post([this, item] { m_store->UpdateItem(item); });
}

void BackgroundWatchListStore::RecordOutcome(int itemId, RefreshOutcome outcome) {
    Post([this, itemId, outcome] { m_store->RecordOutcome(itemId, outcome); });
}

bool BackgroundWatchListStore::DeleteItems(const std::vector<int>& itemIds) {
    return Ask([this, &itemIds] { return m_store->DeleteItems(itemIds); });
}

bool BackgroundWatchListStore::TakeReplacedFileNotice() {
    return m_replacedFileNotice.exchange(false);
}

}  // namespace gavelon
