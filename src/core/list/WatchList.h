#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>
#include <optional>

#include "base/AuctionItem.h"
#include "base/SiteTable.h"
#include "core/clock/EbayClock.h"
#include "core/clock/EbayTimeSource.h"
#include "core/exchange/ListImport.h"
#include "core/history/HistoryReads.h"
#include "core/list/AddReport.h"
#include "core/list/ItemGroups.h"
#include "core/list/ListLoading.h"
#include "core/list/ListScreen.h"
#include "core/list/ListStatus.h"
#include "core/list/MessageBoxes.h"
#include "core/list/RowRecords.h"
#include "core/list/StatusStates.h"
#include "core/list/WatchListItems.h"
#include "core/list/WatchListPorts.h"
#include "core/refresh/ItemReads.h"
#include "core/refresh/RefreshEngine.h"
#include "core/refresh/RefreshSchedule.h"
#include "core/refresh/ViewTimer.h"
#include "core/searches/SavedSearches.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// How many rows of items added at once are made in one go on the window's thread.
inline constexpr std::size_t AddedRowsAtOnce = 1000;

// The watch list's logic, as the window sees it: it holds the items, gives the rows their
// records and runs the user's commands, and leaves the start to ListLoading, the refresh's
// timing to RefreshSchedule, the reads to RefreshEngine and the status bar to ListStatus. The
// rows only show the records and the database keeps their copy. Runs on the window's thread only
// and never waits there for a page or for the file: items are read in the background and each
// result goes to the item with its id.
class WatchList : public RowRecords {
public:
    WatchList(ListScreen screen, WatchListStore& store, EbayTimeSource clock, ItemReads reads);
    ~WatchList() override;
    WatchList(const WatchList&) = delete;
    WatchList& operator=(const WatchList&) = delete;

    // Asks the store for the list, starts the clock's synchronisation and the timer.
    void Start();
    // The timer's expiry: refreshes on schedule, counts down and reads items near their end.
    void Tick();

    // Adds the item the entry names (several when it names several); before the list is
    // loaded the entry waits for it.
    void AddEntered(const std::wstring& entryText);
    // Adds what the text names, as AddSeveral, and says what it did. Before the list is loaded
    // the text waits as a typed entry does.
    void AddSeveralEntered(const std::wstring& text);
    // The user's refresh: every item now, or once the cycle that runs has ended.
    void RequestRefreshAll();
    // Deletes the selected items, once the user says yes.
    void DeleteSelected();
    // The first selected item's page.
    void OpenSelectedInBrowser();
    // Shows the preferences dialog and keeps what it returns.
    void EditPreferences();
    // The site (a SiteTable row) of items that name none, kept in the preferences row.
    void SelectSite(int siteIndex);
    // What a click on the item's cell in `column` opens: its page, its seller's page or
    // feedback; nothing for other columns.
    void OpenCell(ItemId itemId, int column);

    // Starts re-reading every item. While a cycle runs, `remember` starts another one when it
    // ends; otherwise the request is dropped.
    void RefreshAll(bool remember = false);

    // Adds every item the text names (numbers or addresses between line breaks, spaces,
    // commas or semicolons) in one transaction, and reads them.
    AddReport AddSeveral(std::wstring_view text);
    // Adds the items not yet in the list, with their choices, in one transaction: all of them
    // or, when the file refuses, none. `repeated` and `rejected` come from reading them.
    AddReport AddItems(std::vector<NewItem> items, std::size_t repeated = 0,
                       std::vector<RejectedEntry> rejected = {});
    // The items a file names, in one transaction; their groups are found by name or made.
    AddReport AddImported(ImportReading reading);
    // AddImported for a file of any length: its items go into the list a share at a time
    // while the window goes on; `done` gets the report.
    void AddImportedInShares(ImportReading reading, std::function<void(const AddReport&)> done);

    // The user's choices for items and the groups: each is kept in the record, stored, and
    // shown in the item's row at once. Nothing for an unknown item.
    void SetNote(ItemId itemId, std::wstring note);
    // 0 clears it; a negative or not finite amount is none.
    void SetMyMax(ItemId itemId, double myMax);
    void SetNoAlerts(ItemId itemId, bool noAlerts);
    // The alerts away from the desk are told what the desktop's are decided on, for items
    // whose alerts are not silenced; nullptr for none. It must outlive the watch list or be
    // taken back first.
    void SetRemoteAlerts(RemoteAlerts* remote) { m_remote = remote; }
    // Into the group, or out of every group for 0; nothing for a group that is not there.
    void MoveToGroup(const std::vector<ItemId>& itemIds, int groupId);
    std::optional<ItemGroup> AddGroup(std::wstring_view name);
    bool RenameGroup(int groupId, std::wstring_view name);
    // The group's items stay, in no group; searches that added into it add into none.
    void DeleteGroup(int groupId);
    const ItemGroups& Groups() const { return m_groups; }

    // The saved searches: each change is stored and told to the listener.
    const SavedSearches& Searches() const { return m_searches; }
    // A new search (id 0) or a search's new settings; nullptr for an id that is not there.
    const SavedSearch* SaveSearch(SavedSearch search);
    void DeleteSearch(int searchId);
    // A run's matches at `nowUtc`: those not found before count as new and, when the search
    // says so, go on the list, into its group. The new ones, in the run's order.
    std::vector<SearchMatch> TakeSearchMatches(int searchId,
                                               const std::vector<SearchMatch>& matches,
                                               std::int64_t nowUtc);
    // Puts a search's matches on the list, into the group (0: none), as AddItems does; they
    // are on the site (a SiteTable row) the search ran on.
    AddReport AddMatches(const std::vector<SearchMatch>& matches, int groupId, std::size_t site);
    // A run that found nothing it could read: tried again after the interval.
    void MarkSearchRun(int searchId, std::int64_t nowUtc);
    // The user looked at the search's matches: none counts as new any more.
    void MarkSearchViewed(int searchId);
    // Called after each change to the saved searches.
    void SetSearchesListener(std::function<void()> listener) {
        m_searchesChanged = std::move(listener);
    }

    // One row's commands. Reads the item at once, beside any refresh cycle; nothing for an
    // unknown item or one already being read.
    void RefreshItem(ItemId itemId);
    // The item's page on its own site; empty for an unknown item.
    std::wstring ItemPageAddress(ItemId itemId) const;
    // Moves the item to another site (a SiteTable row): what was read on the old site goes,
    // and the item is read afresh on the new one. Nothing for an unknown item, a site that is
    // no row, or the site it is on.
    void MoveToSite(ItemId itemId, std::size_t site);
    // The site the item is read from and links to.
    const SiteInfo& SiteOf(const AuctionItem& item) const;

    const WatchListItems& Items() const { return m_items; }
    // The item's row as it is now.
    std::optional<RowRecord> Record(ItemId itemId) const override;
    const WatchListSettings& Settings() const { return m_settings; }
    // The list has been read from the database.
    bool Loaded() const { return m_loading.Loaded(); }
    bool IsRefreshing() const { return m_engine->CycleRunning(); }
    const RefreshEngine& Engine() const { return *m_engine; }
    // The items' histories; the followed one is read again after each read applied to it.
    HistoryReads& History() { return m_history; }

private:
    const SiteInfo& SelectedSite() const;
    // Gives an item that names no site the one selected: an entry without an address, or an
    // item stored before items kept their site.
    void GiveSite(AuctionItem& item) const;
    // Stores the search and tells the listener.
    void SearchChanged(const SavedSearch& search);
    void TellSearchesChanged();
    // Searches that add into a group that is gone add into none.
    void ForgetGoneGroupInSearches();
    // Takes the list read from the database: its preferences, items and choices.
    void TakeLoaded(StoredList& list);
    void LoadItems(StoredList& list);
    void LoadChoices(KeptChoices& kept);
    // Stores the record's choices and shows them.
    void KeepChoices(WatchedItem& record);
    void CountDown();
    // The page on the item's site; the format's value is the item number unless given.
    void OpenPage(std::wstring_view urlFormat, const WatchedItem& record,
                  std::optional<std::wstring_view> value = std::nullopt);
    RefreshEngine::Hooks EngineHooks();
    std::optional<AuctionItem> ReadSeed(ItemId itemId) const;
    void ApplyRead(AuctionItem& item, RefreshOutcome outcome);
    // Tells the item's row what changed (RowFact bits), with its time left as it is now.
    void ShowRow(ItemId itemId, RowFacts facts);
    // AddItems, for many items: a share of AddedRowsAtOnce items at a time goes into the list
    // on the window's thread, then all of them into the file; `done` gets the report.
    void AddItemsInShares(std::vector<NewItem> items, std::size_t repeated,
                          std::vector<RejectedEntry> rejected,
                          std::function<void(const AddReport&)> done);
    struct Adding;
    void TakeShare(std::shared_ptr<Adding> adding);
    // The next `count` items not in the list yet go in, awaiting their first read.
    void TakeIntoList(Adding& adding, std::size_t count);
    // Stores the items taken, or takes them out again when the file refuses them.
    void StoreTaken(Adding& adding);
    static std::vector<NewItem> NewItemsOf(EnteredItems& entered);
    // The file's items, in the groups they name; groups not there yet are made and listed.
    std::vector<NewItem> ImportedItems(ImportReading& reading, std::vector<int>& madeGroups);
    void DropGroupsIfRefused(const AddReport& report, const std::vector<int>& madeGroups);
    // Rows for the added items from `from` on, AddedRowsAtOnce of them now and the rest later
    // on the window's thread; they are read as their rows come.
    void ShowAdded(std::shared_ptr<const std::vector<ItemId>> itemIds, std::size_t from);
    TimeLeftValue TimeLeftOf(const WatchedItem& record, std::int64_t now) const;
    // The item's time left at `now`, with the alerts it makes due raised once; true when the
    // row shows it otherwise than it was last told.
    bool CountDownItem(WatchedItem& record, std::int64_t now);
    void RaiseAlert(const AuctionItem& item, AlertCause cause, int leadMinutes = 0,
                    bool critical = false);
    std::wstring ItemLink(const AuctionItem& item) const;
    // Whether an item with alerts is in its last minutes, for the sleep guard.
    bool AnyInLastMinutes(std::int64_t now) const;
    void ShowProgress();
    // Queues the items near their end at the rates they need now.
    void ReadNearEnd(std::int64_t now);

    ListScreen m_screen;
    WatchListStore& m_store;
    EbayTimeSource m_clock;
    ItemReads m_reads;
    WatchListSettings m_settings;
    // AlertLeads of the preferences in use.
    std::vector<int> m_alertLeads;
    RemoteAlerts* m_remote = nullptr;
    // Whether the database has a preferences row to write the preferences into.
    bool m_hasSettingsRow = false;
    // Cleared when the watch list goes, for what its workers post after that.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    WatchListItems m_items;
    ItemGroups m_groups;
    SavedSearches m_searches;
    std::function<void()> m_searchesChanged;
    RefreshSchedule m_schedule;
    ListStatus m_status;
    std::unique_ptr<RefreshEngine> m_engine;
    HistoryReads m_history;
    // Last: the list it posts goes to the parts above.
    ListLoading m_loading;
};

}  // namespace gavelon
