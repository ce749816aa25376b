#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/AuctionItem.h"
#include "base/AuctionSearch.h"
#include "base/ItemChoices.h"
#include "base/RefreshOutcome.h"
#include "core/history/PriceHistory.h"
#include "core/list/WatchListPorts.h"
#include "store/DatabaseStartup.h"

namespace gavelon {

struct WatchListSettings {
    int CountryIndex = 0;
    Preferences Timing;
    bool operator==(const WatchListSettings&) const = default;
};

// Why the file took no write.
enum class SaveRefusal {
    None,
    // Another program holds the file's lock past the wait.
    Locked,
    // Anything else: a read-only file or folder, a full disk.
    Unwritable,
    // The file refuses the write for what it holds: an id another program took meanwhile, a
    // broken rule of its tables. Trying it again cannot help.
    Rejected,
    // Another Gavelon has the file open: this one reads and writes nothing until it closes.
    InUse,
};

// How a write went: written (or nothing was left to write, as for a row already gone), or
// refused, and why. Refused writes may be tried again, except those Rejected.
struct SaveResult {
    SaveRefusal Refusal = SaveRefusal::None;
    explicit operator bool() const { return Refusal == SaveRefusal::None; }
};

// Writes not yet in the file, counted by what they keep, and why the last try was refused.
struct UnsavedWrites {
    int AddedItems = 0;
    int DeletedItems = 0;
    int ItemFacts = 0;
    int Settings = 0;
    // Notes, maximums, groups and their names.
    int Choices = 0;
    // The list has not been read from the file yet.
    bool ListUnread = false;
    SaveRefusal Why = SaveRefusal::None;
    bool Empty() const { return AddedItems + DeletedItems + ItemFacts + Settings + Choices == 0; }
    bool operator==(const UnsavedWrites&) const = default;
};

// A new item as stored: its facts and the user's choices.
struct NewItem {
    AuctionItem Facts;
    ItemChoices Choices;
};

// What the user keeps beside the items' facts.
struct KeptChoices {
    // By item id; items without choices have none.
    std::vector<std::pair<ItemId, ItemChoices>> Items;
    std::vector<ItemGroup> Groups;
    // The highest id the store ever gave a group, deleted ones included; 0 when it does not
    // know.
    int HighestGroupIdGiven = 0;
    std::vector<SavedSearch> Searches;
};

// Everything the watch list reads from its database, once, at start-up.
struct StoredList {
    // False only when a new database could not be created: the watch list then runs on the
    // defaults.
    bool Opened = true;
    std::optional<WatchListSettings> Settings;
    std::vector<AuctionItem> Items;
    ItemId HighestIdGiven = 0;
    KeptChoices Choices;
    // Another program held the file's lock past the wait, or another Gavelon has the file
    // open (Why): nothing could be read yet.
    bool Locked = false;
    SaveRefusal Why = SaveRefusal::Locked;
    // The file the list was read from; empty when none.
    std::filesystem::path File;
    // The file cannot be read: the list is empty and nothing is written to the file.
    std::optional<UnreadableFile> Unreadable;
    // Set on the user's yes, from any thread, before the list is loaded again: that load keeps
    // the unreadable file under its KeptAs name and starts a new list in its place. Null when
    // the store cannot do so.
    std::shared_ptr<std::atomic<bool>> StartNewList;
    // A list in the program folder passed over for the one in File (DatabaseStartup).
    std::filesystem::path PassedOver;
};

// Where a write goes: writes to one part can share one transaction.
enum class StorePart { Items, History, Settings, Groups, Searches };

// The stored items' facts.
class ItemStore {
public:
    virtual ~ItemStore() = default;

    // Every stored item, in table order.
    virtual void ForEachItem(const std::function<void(const AuctionItem&)>& visit) = 0;
    // The highest id the database ever gave an item, deleted ones included: ids above it were
    // never anyone's. 0 when it does not know.
    virtual ItemId HighestIdGiven() = 0;
    // Stores a new item under its ItemID (the database gives one when it is 0).
    virtual SaveResult InsertItem(const AuctionItem& item) = 0;
    // Stores new items, their choices with them, in one transaction: all of them, or none
    // (refused). Taken by value: a store that writes later keeps them without a copy.
    virtual SaveResult InsertItems(std::vector<NewItem> items) = 0;
    // Writes the item over the row with its ItemID; nothing when there is none.
    virtual SaveResult UpdateItem(const AuctionItem& item) = 0;
    // Writes only the outcome of the item's last refresh, keeping its facts.
    virtual SaveResult RecordOutcome(ItemId itemId, RefreshOutcome outcome) = 0;
    // Removes the rows with these ids in one transaction: all of them, or none (refused).
    virtual SaveResult DeleteItems(const std::vector<ItemId>& itemIds) = 0;
};

// What the user chose for items (note, My Max, group, alerts off), and the groups.
class ChoiceStore {
public:
    virtual ~ChoiceStore() = default;

    // Every item's choices and every group.
    virtual KeptChoices ReadChoices() = 0;
    // Keeps the user's choices for the item in place of the last, beside its facts: neither
    // write changes the other.
    virtual SaveResult SaveChoices(ItemId itemId, const ItemChoices& choices) = 0;
    // Stores the group under its id: a new group, or a new name for one.
    virtual SaveResult SaveGroup(const ItemGroup& group) = 0;
    // Deletes the group in one transaction with taking its items out of it; the items stay.
    virtual SaveResult DeleteGroup(int groupId) = 0;
};

// The facts each read found, kept by item.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    // Keeps one read's facts in the item's history: a row of their own, or the last row seen
    // until the sample's time when they are the same (ExtendsLast). Deleting an item deletes
    // its history with it.
    virtual SaveResult RecordSample(ItemId itemId, const PriceSample& sample) = 0;
    // The item's history, oldest first.
    virtual std::vector<PriceSample> ReadHistory(ItemId itemId) = 0;
    // Hands the item's history to `done`: at once or, for a store with a thread of its own,
    // from that thread once the writes asked for before are done.
    virtual void ReadHistoryThen(ItemId itemId,
                                 std::function<void(std::vector<PriceSample>)> done) = 0;
};

// The user's saved searches.
class SearchStore {
public:
    virtual ~SearchStore() = default;

    // Stores the saved search under its id: a new one, or its new state.
    virtual SaveResult SaveSearch(const SavedSearch& search) = 0;
    virtual SaveResult DeleteSearch(int searchId) = 0;
};

// The preferences row.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The preferences row in use, or nullopt when there is none (the defaults apply then).
    virtual std::optional<WatchListSettings> ReadSettings() = 0;
    // Writes live.CountryIndex into the preferences row. A row made here because there was none
    // carries the rest of `live` too, so that it does not switch refreshing and alerts off.
    virtual SaveResult SaveCountryIndex(const WatchListSettings& live) = 0;
    // Writes only to an existing preferences row.
    virtual SaveResult SavePreferences(const Preferences& preferences) = 0;
};

// The watch list's database file with all it stores. The watch list reads it once, at
// start-up, and holds the items itself; afterwards it only writes.
class WatchListStore : public ItemStore,
                       public ChoiceStore,
                       public HistoryStore,
                       public SearchStore,
                       public SettingsStore {
public:
    // Opens the database, creating it and the preferences row when missing. False only when
    // a new database could not be created; the watch list then runs on the defaults.
    virtual bool Open() = 0;
    // Opens the database and reads it whole.
    virtual StoredList Load() = 0;
    // Hands Load's result to `done`, at once or, for a store with a thread of its own, from
    // that thread once the file could be read (never while its lock is held by another
    // program).
    virtual void LoadList(std::function<void(StoredList)> done) = 0;

    // True once, after a write found that another program had put a different file at the
    // database's path; the watch list goes on with the list it opened.
    virtual bool TakeReplacedFileNotice() = 0;
    // Runs `writes`, which write to `part` only, in one transaction: all of them, or none
    // when one is refused (its refusal is returned).
    virtual SaveResult WriteTogether(StorePart part, const std::function<SaveResult()>& writes) = 0;

    // The writes asked for and not yet saved.
    virtual UnsavedWrites Unsaved() = 0;
    // The writes the file refused for good (Rejected) since the last call: they were given
    // up, so that the writes after them could go on.
    virtual UnsavedWrites TakeRejected() = 0;
    // At closing: writes what is still to be written, for a bounded time, and returns what
    // was lost. Nothing is written afterwards.
    virtual UnsavedWrites Finish() = 0;

protected:
    // The settings, items, highest id and choices of the open database.
    StoredList ReadWhole();
    // Opens the database and reads it whole, for a store that can always read it.
    StoredList OpenAndReadWhole();
};

// For a store without transactions: stores the items and their choices one by one, up to the
// first refusal.
SaveResult InsertOneByOne(ItemStore& items, ChoiceStore& choices,
                          const std::vector<NewItem>& added);

}  // namespace gavelon
