/*
 * Carries out a watch list's writes on one thread, which takes them from a queue in Run. A call
 * that saves or deletes puts a job with its own data in the queue and returns; a call that must
 * answer makes a Turn, whose job parks the thread while the caller uses m_store itself. The queue,
 * the closing flags and the refusals are guarded by m_mutex, which is not held while a job runs.
 * Close lets no more jobs in, has the rest written within a time limit and joins the thread.
 */
#include "core/storage/BackgroundWatchListStore.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gavelon {

namespace {

// The order that leaves the file as the queue's order would: an item's history before the
// items, whose deletion takes the history with it, and groups after the items that name them.
constexpr StorePart ClosingOrder[] = {StorePart::History, StorePart::Items, StorePart::Groups,
                                      StorePart::Searches, StorePart::Settings};

}  // namespace

// The meeting of the database thread and a caller. Shared by both, so that neither outlives it.
class BackgroundWatchListStore::Handover {
public:
    // On the database thread: tells the caller it may use the database, and waits for it.
    void ArriveAndWait() {
        std::unique_lock lock(m_mutex);
        m_arrived = true;
        m_changed.notify_all();
        // The wait tests a flag, so a Release that came before it is not missed; WaitForArrival
        // relies on the same for the arrival.
        m_changed.wait(lock, [this] { return m_released; });
    }
    void WaitForArrival() {
        std::unique_lock lock(m_mutex);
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
    // Neither flag is ever reset: a Handover serves a single Turn.
    bool m_arrived = false;
    bool m_released = false;
};

// Once closed there is no thread: the caller uses the database at once.
BackgroundWatchListStore::Turn::Turn(BackgroundWatchListStore& owner)
    : m_owner(owner), m_handover(std::make_shared<Handover>()) {
    // The job has no kind, so it is not told as an unsaved write. A Turn must not be made on the
    // database thread, for example inside a `done` callback, nor while the same caller holds
    // another Turn: it would wait for a job that the blocked thread cannot reach.
    m_posted = m_owner.Post(std::nullopt, [handover = m_handover] {
        handover->ArriveAndWait();
        return SaveResult{};
    });
    if (m_posted) {
        m_handover->WaitForArrival();
    }
}

BackgroundWatchListStore::Turn::~Turn() {
    // Before the release, while the database thread still waits and m_store belongs to this
    // caller.
    m_owner.NoteReplacedFile();
    if (m_posted) {
        m_handover->Release();
    }
}

// The thread starts in the initializer list. m_thread is declared last in the class, so the mutex,
// the queue and the flags that Run uses are already built; a member added after it would not be.
BackgroundWatchListStore::BackgroundWatchListStore(std::unique_ptr<WatchListStore> store,
                                                   std::chrono::milliseconds retryPause)
    : m_store(std::move(store)), m_retryPause(retryPause), m_thread([this] { Run(); }) {}

BackgroundWatchListStore::~BackgroundWatchListStore() {
    Close();
}

UnsavedWrites BackgroundWatchListStore::Close(std::chrono::milliseconds limit) {
    {
        const std::lock_guard lock(m_mutex);
        // The destructor closes again after an explicit Close or Finish, and a thread can be
        // joined only once.
        if (m_closed) {
            return {};
        }
        m_closed = true;
        m_stopping = true;
        // Set under the same lock as m_stopping, so Run does not see one without the other.
        m_giveUpAt = std::chrono::steady_clock::now() + limit;
    }
    m_queued.notify_one();
    m_thread.join();
    const std::lock_guard lock(m_mutex);
    // With the thread gone, what is left in the queue is what was not written. Writes given up as
    // Rejected are not in this count; TakeRejected has them.
    UnsavedWrites lost = CountUnsaved();
    m_queue.clear();
    return lost;
}

bool BackgroundWatchListStore::Post(std::optional<WriteKind> kind, std::function<SaveResult()> run,
                                    int count, StorePart part) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_closed) {
            return false;
        }
        m_queue.push_back(Write{kind, part, count, std::move(run)});
    }
    // One wake-up is enough, as only the database thread waits on m_queued.
    m_queued.notify_one();
    return true;
}

SaveResult BackgroundWatchListStore::Queue(WriteKind kind, StorePart part,
                                           std::function<SaveResult()> run, int count) {
    // Queued counts as done for the caller; a refusal shows in Unsaved.
    return Post(kind, std::move(run), count, part) ? SaveResult{}
                                                   : SaveResult{SaveRefusal::Unwritable};
}

// Each round deals with the first job. Success removes it, Rejected counts and removes it, and any
// other refusal leaves it first and pauses before the next try, so the writes behind it wait as
// well.
void BackgroundWatchListStore::Run() {
    bool triedTogether = false;
    for (;;) {
        std::function<SaveResult()> run;
        {
            std::unique_lock lock(m_mutex);
            m_queued.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                return;  // stopping, and every write is done
            }
            // The attempt by parts is made once; after a refusal the loop goes on one by one.
            if (m_stopping && !triedTogether) {
                triedTogether = true;
                // WriteQueuedTogether locks m_mutex itself, and a std::mutex must not be locked
                // twice by one thread.
                lock.unlock();
                if (WriteQueuedTogether()) {
                    continue;
                }
                lock.lock();
                if (m_queue.empty() ||
                    (m_giveUpAt && std::chrono::steady_clock::now() >= *m_giveUpAt)) {
                    return;
                }
            }
            // It stays first in the queue until the file takes it.
            run = m_queue.front().Run;
        }
        // Runs a copy without the lock, so callers can go on queuing meanwhile. The first entry is
        // still the same one afterwards: Post only appends, and Close clears the queue only after
        // the join.
        const SaveResult result = run();
        NoteReplacedFile();
        std::unique_lock lock(m_mutex);
        if (result) {
            m_queue.pop_front();
            m_lastRefusal = SaveRefusal::None;
            continue;
        }
        if (result.Refusal == SaveRefusal::Rejected) {
            // Trying again cannot help: told, and out of the way of the writes behind it.
            const std::deque<Write> givenUp(1, std::move(m_queue.front()));
            m_queue.pop_front();
            const UnsavedWrites counted = CountUnsaved(givenUp);
            m_rejected.AddedItems += counted.AddedItems;
            m_rejected.DeletedItems += counted.DeletedItems;
            m_rejected.ItemFacts += counted.ItemFacts;
            m_rejected.Settings += counted.Settings;
            m_rejected.Choices += counted.Choices;
            m_rejected.Why = SaveRefusal::Rejected;
            continue;
        }
        m_lastRefusal = result.Refusal;
        const auto now = std::chrono::steady_clock::now();
        // The limit is looked at after a refusal. A running job is not cut short, and writes that
        // succeed one after another go on past it.
        if (m_giveUpAt && now >= *m_giveUpAt) {
            return;
        }
        auto retryAt = now + m_retryPause;
        // The last pause is shortened to end at the limit. With the default 2 s pause and 5 s
        // limit, a write refused at once each time is tried at about 0, 2, 4 and 5 s after closing
        // began.
        if (m_giveUpAt) {
            retryAt = std::min(retryAt, *m_giveUpAt);
        }
        // Closing tries again at once.
        const bool wasStopping = m_stopping;
        // A newly queued write also wakes this wait but does not end the pause, since only a
        // change of m_stopping counts. While closing, the flag no longer changes and the pause
        // runs its full length.
        m_queued.wait_until(lock, retryAt, [&] { return m_stopping != wasStopping; });
    }
}

// Each part's writes in one transaction: a commit waits for the disk, and one for each write
// would keep a closing program running for seconds. Stops at the first refusal; what is left
// then goes one by one, in the queue's order.
bool BackgroundWatchListStore::WriteQueuedTogether() {
    std::vector<Write> queued;
    {
        const std::lock_guard lock(m_mutex);
        // A turn or a read must come after the writes queued before it and ahead of those behind
        // it, an order that grouping by part would not keep.
        const bool onlyWrites = std::ranges::all_of(m_queue, [](const Write& write) {
            return write.Kind && *write.Kind != WriteKind::ListToRead;
        });
        if (!onlyWrites) {
            return false;
        }
        // A copy, so the lock is free while the disk works. It stays in step with the queue
        // because Post takes nothing more once closed.
        queued.assign(m_queue.begin(), m_queue.end());
    }
    for (const StorePart part : ClosingOrder) {
        if (std::ranges::none_of(queued,
                                 [part](const Write& write) { return write.Part == part; })) {
            continue;
        }
        const SaveResult result = m_store->WriteTogether(part, [&] {
            for (const Write& write : queued) {
                if (write.Part != part) {
                    continue;
                }
                // Within a part the queue's order holds, and the first refusal ends the part.
                if (SaveResult written = write.Run(); !written) {
                    return written;
                }
            }
            return SaveResult{};
        });
        NoteReplacedFile();
        const std::lock_guard lock(m_mutex);
        if (!result) {
            m_lastRefusal = result.Refusal;
            return false;
        }
        // A part leaves the queue as soon as it is written, so a refusal in a later one does not
        // have it written again one by one.
        std::erase_if(m_queue, [part](const Write& write) { return write.Part == part; });
        m_lastRefusal = SaveRefusal::None;
    }
    return true;
}

UnsavedWrites BackgroundWatchListStore::CountUnsaved() const {
    UnsavedWrites unsaved = CountUnsaved(m_queue);
    if (!unsaved.Empty() || unsaved.ListUnread) {
        unsaved.Why = m_lastRefusal;
    }
    return unsaved;
}

UnsavedWrites BackgroundWatchListStore::CountUnsaved(const std::deque<Write>& writes) {
    UnsavedWrites unsaved;
    for (const Write& write : writes) {
        if (!write.Kind) {
            continue;
        }
        switch (*write.Kind) {
            case WriteKind::ListToRead:
                unsaved.ListUnread = true;
                break;
            case WriteKind::AddedItem:
                // One InsertItems job with 30 items adds 30. The other kinds count jobs: deleting
                // five items in one call adds 1.
                unsaved.AddedItems += write.Count;
                break;
            case WriteKind::DeletedItems:
                ++unsaved.DeletedItems;
                break;
            case WriteKind::ItemFacts:
                ++unsaved.ItemFacts;
                break;
            case WriteKind::Sample:
                break;
            case WriteKind::Settings:
                ++unsaved.Settings;
                break;
            case WriteKind::Choices:
                ++unsaved.Choices;
                break;
        }
    }
    return unsaved;
}

UnsavedWrites BackgroundWatchListStore::Unsaved() {
    const std::lock_guard lock(m_mutex);
    return CountUnsaved();
}

UnsavedWrites BackgroundWatchListStore::TakeRejected() {
    const std::lock_guard lock(m_mutex);
    // Empties the tally as it is read, so that a rejection is told once.
    return std::exchange(m_rejected, {});
}

// Uses m_store, so it belongs on the database thread or in a caller's turn. The notice is kept in
// an atomic, which lets TakeReplacedFileNotice answer without waiting for a turn.
void BackgroundWatchListStore::NoteReplacedFile() {
    if (m_store->TakeReplacedFileNotice()) {
        m_replacedFileNotice = true;
    }
}

void BackgroundWatchListStore::LoadList(std::function<void(StoredList)> done) {
    Post(WriteKind::ListToRead, [this, done = std::move(done)] {
        StoredList list = m_store->Load();
        // Any refusal but Rejected keeps this job first in the queue, so no later write goes ahead
        // of the reading.
        if (list.Locked) {
            return SaveResult{list.Why};
        }
        // Closing may still begin right after this check; Close then waits for `done` to return,
        // because it joins this thread. `done` must therefore not wait for the closing thread.
        if (!Stopping()) {
            done(std::move(list));
        }
        return SaveResult{};
    });
}

// Locks m_mutex, so it is for jobs, which run without it; code that already holds the lock reads
// m_stopping directly.
bool BackgroundWatchListStore::Stopping() {
    const std::lock_guard lock(m_mutex);
    return m_stopping;
}

bool BackgroundWatchListStore::Open() {
    // The turn begins when the jobs queued before it are finished, including one that is being
    // tried again, and ends after the return value is built. The other calls that answer work the
    // same way.
    const Turn turn(*this);
    return m_store->Open();
}

StoredList BackgroundWatchListStore::Load() {
    const Turn turn(*this);
    return m_store->Load();
}

// The part goes unused because each call made inside `writes` queues its job with a part of its
// own.
SaveResult BackgroundWatchListStore::WriteTogether(StorePart /*part*/,
                                                   const std::function<SaveResult()>& writes) {
    return writes();
}

std::optional<WatchListSettings> BackgroundWatchListStore::ReadSettings() {
    const Turn turn(*this);
    return m_store->ReadSettings();
}

void BackgroundWatchListStore::ForEachItem(const std::function<void(const AuctionItem&)>& visit) {
    const Turn turn(*this);
    // `visit` may save or delete, which only queues a job for after the turn. It must not make a
    // call that answers, as that needs a second turn.
    m_store->ForEachItem(visit);
}

ItemId BackgroundWatchListStore::HighestIdGiven() {
    const Turn turn(*this);
    return m_store->HighestIdGiven();
}

SaveResult BackgroundWatchListStore::SaveCountryIndex(const WatchListSettings& live) {
    // The job captures `live` by value, since it may run long after the caller's object has
    // changed or gone. The other saves do the same with their arguments.
    return Queue(WriteKind::Settings, StorePart::Settings,
                 [this, live] { return m_store->SaveCountryIndex(live); });
}

SaveResult BackgroundWatchListStore::SavePreferences(const Preferences& preferences) {
    return Queue(WriteKind::Settings, StorePart::Settings,
                 [this, preferences] { return m_store->SavePreferences(preferences); });
}

SaveResult BackgroundWatchListStore::InsertItem(const AuctionItem& item) {
    return Queue(WriteKind::AddedItem, StorePart::Items,
                 [this, item] { return m_store->InsertItem(item); });
}

SaveResult BackgroundWatchListStore::InsertItems(std::vector<NewItem> items) {
    // Read here because the capture below moves the items away.
    const int count = static_cast<int>(items.size());
    // Shared: a write tried again is not a copy of every item.
    return Queue(
        WriteKind::AddedItem, StorePart::Items,
        [this, items = std::make_shared<const std::vector<NewItem>>(std::move(items))] {
            return m_store->InsertItems(*items);
        },
        count);
}

SaveResult BackgroundWatchListStore::UpdateItem(const AuctionItem& item) {
    return Queue(WriteKind::ItemFacts, StorePart::Items,
                 [this, item] { return m_store->UpdateItem(item); });
}

SaveResult BackgroundWatchListStore::RecordOutcome(ItemId itemId, RefreshOutcome outcome) {
    return Queue(WriteKind::ItemFacts, StorePart::Items,
                 [this, itemId, outcome] { return m_store->RecordOutcome(itemId, outcome); });
}

SaveResult BackgroundWatchListStore::RecordSample(ItemId itemId, const PriceSample& sample) {
    return Queue(WriteKind::Sample, StorePart::History,
                 [this, itemId, sample] { return m_store->RecordSample(itemId, sample); });
}

std::vector<PriceSample> BackgroundWatchListStore::ReadHistory(ItemId itemId) {
    const Turn turn(*this);
    return m_store->ReadHistory(itemId);
}

KeptChoices BackgroundWatchListStore::ReadChoices() {
    const Turn turn(*this);
    return m_store->ReadChoices();
}

SaveResult BackgroundWatchListStore::SaveChoices(ItemId itemId, const ItemChoices& choices) {
    // Kind and part are chosen apart: the kind decides how a lost write is told, the part which
    // transaction it joins at closing. These choices are told as Choices but written with the
    // items.
    return Queue(WriteKind::Choices, StorePart::Items,
                 [this, itemId, choices] { return m_store->SaveChoices(itemId, choices); });
}

SaveResult BackgroundWatchListStore::SaveGroup(const ItemGroup& group) {
    return Queue(WriteKind::Choices, StorePart::Groups,
                 [this, group] { return m_store->SaveGroup(group); });
}

SaveResult BackgroundWatchListStore::DeleteGroup(int groupId) {
    return Queue(WriteKind::Choices, StorePart::Groups,
                 [this, groupId] { return m_store->DeleteGroup(groupId); });
}

SaveResult BackgroundWatchListStore::SaveSearch(const SavedSearch& search) {
    return Queue(WriteKind::Choices, StorePart::Searches,
                 [this, search] { return m_store->SaveSearch(search); });
}

SaveResult BackgroundWatchListStore::DeleteSearch(int searchId) {
    return Queue(WriteKind::Choices, StorePart::Searches,
                 [this, searchId] { return m_store->DeleteSearch(searchId); });
}

void BackgroundWatchListStore::ReadHistoryThen(ItemId itemId,
                                               std::function<void(std::vector<PriceSample>)> done) {
    // The job reports success whatever was read, so unlike LoadList it is not tried again. Once
    // closed, Post queues nothing and `done` is not called.
    Post(std::nullopt, [this, itemId, done = std::move(done)] {
        if (!Stopping()) {
            done(m_store->ReadHistory(itemId));
        }
        return SaveResult{};
    });
}

SaveResult BackgroundWatchListStore::DeleteItems(const std::vector<ItemId>& itemIds) {
    return Queue(WriteKind::DeletedItems, StorePart::Items,
                 [this, itemIds] { return m_store->DeleteItems(itemIds); });
}

bool BackgroundWatchListStore::TakeReplacedFileNotice() {
    // Reads and clears in one step, so a notice set at the same moment is not lost.
    return m_replacedFileNotice.exchange(false);
}

}  // namespace gavelon
