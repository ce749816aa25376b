#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/storage/WatchListStore.h"

namespace gavelon {

// How long closing goes on trying writes the file refuses.
inline constexpr std::chrono::milliseconds DefaultClosingTime{5000};
// The pause before a refused write is tried again.
inline constexpr std::chrono::milliseconds DefaultRetryPause{2000};

// The watch list's database written on a thread of its own: a write that waits for the disk,
// or for another program's lock, never holds up the window. Writes are queued in order and the
// caller goes on; a write the file refuses stays first in the queue and is tried again after a
// pause, so that none is lost and none overtakes another. A write the file refuses for good
// (Rejected) is given up and told, so that it holds up none of those behind it. A call that
// answers runs on the caller's thread once the writes before it are done, while the database
// thread waits.
class BackgroundWatchListStore : public WatchListStore {
public:
    explicit BackgroundWatchListStore(std::unique_ptr<WatchListStore> store,
                                      std::chrono::milliseconds retryPause = DefaultRetryPause);
    // Closes with the default time.
    ~BackgroundWatchListStore() override;

    BackgroundWatchListStore(const BackgroundWatchListStore&) = delete;
    BackgroundWatchListStore& operator=(const BackgroundWatchListStore&) = delete;

    bool Open() override;
    // Loads on the database thread, after the writes before it, while the caller waits.
    StoredList Load() override;
    // Loads on the database thread, after the writes before it; while another program holds
    // the file's lock it tries again after each pause. `done` runs there, unless closing
    // came first.
    void LoadList(std::function<void(StoredList)> done) override;
    std::optional<WatchListSettings> ReadSettings() override;
    SaveResult SaveCountryIndex(const WatchListSettings& live) override;
    SaveResult SavePreferences(const Preferences& preferences) override;
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    ItemId HighestIdGiven() override;
    SaveResult InsertItem(const AuctionItem& item) override;
    SaveResult InsertItems(std::vector<NewItem> items) override;
    SaveResult UpdateItem(const AuctionItem& item) override;
    SaveResult RecordOutcome(ItemId itemId, RefreshOutcome outcome) override;
    SaveResult DeleteItems(const std::vector<ItemId>& itemIds) override;
    SaveResult RecordSample(ItemId itemId, const PriceSample& sample) override;
    std::vector<PriceSample> ReadHistory(ItemId itemId) override;
    KeptChoices ReadChoices() override;
    SaveResult SaveChoices(ItemId itemId, const ItemChoices& choices) override;
    SaveResult SaveGroup(const ItemGroup& group) override;
    SaveResult DeleteGroup(int groupId) override;
    SaveResult SaveSearch(const SavedSearch& search) override;
    SaveResult DeleteSearch(int searchId) override;
    // Reads on the database thread; `done` runs there, unless closing came first.
    void ReadHistoryThen(ItemId itemId,
                         std::function<void(std::vector<PriceSample>)> done) override;
    bool TakeReplacedFileNotice() override;
    // Each write is queued on its own; closing writes the queue in one transaction for each
    // part of the file.
    SaveResult WriteTogether(StorePart part, const std::function<SaveResult()>& writes) override;
    UnsavedWrites Unsaved() override;
    UnsavedWrites TakeRejected() override;
    UnsavedWrites Finish() override { return Close(); }

    // Writes what is queued, in one transaction for each part of the file, then tries
    // refused writes again one by one for at most `limit`, and stops the thread. What is
    // still unsaved then is lost; it is returned to be told. Later calls return nothing and
    // write nothing.
    UnsavedWrites Close(std::chrono::milliseconds limit = DefaultClosingTime);

private:
    // What a queued job keeps: the list still to be read, or a write.
    // A Sample goes with its read's ItemFacts write and is told with it.
    enum class WriteKind {
        ListToRead,
        AddedItem,
        DeletedItems,
        ItemFacts,
        Sample,
        Settings,
        Choices
    };
    struct Write {
        // None for what is no write: a caller's turn, a read.
        std::optional<WriteKind> Kind;
        StorePart Part = StorePart::Items;
        // How many items or changes it keeps.
        int Count = 1;
        std::function<SaveResult()> Run;
    };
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
        bool m_posted = false;
    };

    bool Stopping();
    // False, and nothing is queued, once closed.
    bool Post(std::optional<WriteKind> kind, std::function<SaveResult()> run, int count = 1,
              StorePart part = StorePart::Items);
    SaveResult Queue(WriteKind kind, StorePart part, std::function<SaveResult()> run,
                     int count = 1);
    void Run();
    // At closing: false, and nothing is written, when the queue holds more than writes.
    bool WriteQueuedTogether();
    // The writes still queued, and why the last try was refused; under the mutex.
    UnsavedWrites CountUnsaved() const;
    static UnsavedWrites CountUnsaved(const std::deque<Write>& writes);
    void NoteReplacedFile();

    std::unique_ptr<WatchListStore> m_store;
    const std::chrono::milliseconds m_retryPause;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::deque<Write> m_queue;
    SaveRefusal m_lastRefusal = SaveRefusal::None;
    // Given up since the last TakeRejected.
    UnsavedWrites m_rejected;
    bool m_stopping = false;
    bool m_closed = false;
    std::optional<std::chrono::steady_clock::time_point> m_giveUpAt;
    std::atomic<bool> m_replacedFileNotice{false};
    std::thread m_thread;
};

}  // namespace gavelon
