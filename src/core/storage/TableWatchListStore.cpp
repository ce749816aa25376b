/*
 * Keeps the watch list in five SQLite tables of one file and turns their failures into a
 * SaveResult. Load is the way in: it looks for other programs' locks, closes the tables, has Open
 * run the start-up and take the program lock, then reads everything. Most writes go the same way:
 * set a filter, Requery to make the row current, Edit or AddNew, fill the table's members, Update.
 * Each table object has one filter and one current row, which the methods share and leave changed.
 * What Open finds about the file is kept in members for Load and the next Open.
 */
#include "core/storage/TableWatchListStore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Utf8.h"
#include "core/alerts/AlertRules.h"
#include "core/clock/InstantConversion.h"
#include "core/history/HistoryRows.h"
#include "core/photo/PhotoFiles.h"
#include "store/FileLock.h"
#include "store/StoredText.h"
#include "store/TableFilters.h"

namespace gavelon {

namespace fs = std::filesystem;

namespace {

constexpr int PreferencesRowId = 1;

// Reads the failure the table remembers, so call it right after the failed step, before anything
// else runs on that table. A lock is asked about first; of the rest, a lasting failure becomes
// Rejected, which is not tried again.
SaveResult Refused(const SQLiteTbl& table) {
    if (table.LastFailureWasLock()) {
        return {SaveRefusal::Locked};
    }
    return {table.LastFailureLasts() ? SaveRefusal::Rejected : SaveRefusal::Unwritable};
}

SaveResult Written(const SQLiteTbl& table, bool written) {
    return written ? SaveResult{} : Refused(table);
}

// Writes the row whose key is `id`, made when it is not there: `key` is the table's key member,
// `fill` sets the others.
SaveResult SaveRowById(SQLiteTbl& table, std::string filter, int id, int& key,
                       const std::function<void()>& fill) {
    // A closed table has run no statement, so there is no failure for Refused to read; the refusal
    // is given directly.
    if (!table.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    table.SetFilter(std::move(filter));
    if (!table.Requery()) {
        return Refused(table);
    }
    if (!table.IsEOF()) {
        if (!table.Edit()) {
            return Refused(table);
        }
    } else {
        table.AddNew();
        // `key` refers to the table's own member, so this sets the id of the row just begun. An
        // existing row keeps its key and only has its other members filled.
        key = id;
    }
    fill();
    return Written(table, table.Update());
}

}  // namespace

// `photos` is kept as a plain pointer and not owned: it must stay valid while the store writes.
// Null means the store deletes photo files itself.
TableWatchListStore::TableWatchListStore(Startup startup, std::vector<fs::path> files,
                                         KeptPhotos* photos)
    : m_startup(std::move(startup)), m_files(std::move(files)), m_photos(photos) {}

// The exchange clears the user's yes as it reads it, so one yes sets aside one file at most.
// m_unreadable still holds the finding of the previous Open here; it is replaced only after the
// start-up has run.
bool TableWatchListStore::Open() {
    // Only on the user's yes, given after the file was found unreadable.
    if (m_startNewList->exchange(false) && m_unreadable) {
        // The hold is on the file that is set aside, not on the new one in its place.
        m_fileLock.Release();
        SetAside(m_file, m_unreadable->KeptAs);
    }
    const DatabaseStartup startup = m_startup(m_items, m_settings);
    m_file = startup.File;
    m_unreadable = startup.Unreadable;
    m_passedOver = startup.PassedOver;
    // The lock can be taken only now, since the start-up decides which file is used. When another
    // program has it, the tables are closed and true is returned, so callers must look at
    // m_inUseElsewhere as well as the result.
    m_inUseElsewhere = !m_fileLock.Take(m_file);
    if (m_inUseElsewhere) {
        CloseTables();
        return true;
    }
    ConvertOldFootingTimes(m_items, m_settings);
    OpenSideTables();
    return !startup.CanNotCreate;
}

// Closing first lets a repeated Open move these tables to a new m_file. If Item did not open they
// stay closed; samples are then dropped without a refusal, while groups and searches are refused
// as Unwritable.
void TableWatchListStore::OpenSideTables() {
    m_history.Close();
    m_groups.Close();
    m_searches.Close();
    if (m_items.IsOpen()) {
        m_history.OpenInFile(m_file.string());
        m_groups.OpenInFile(m_file.string());
        m_searches.OpenInFile(m_file.string());
    }
}

void TableWatchListStore::CloseTables() {
    m_items.Close();
    m_settings.Close();
    m_history.Close();
    m_groups.Close();
    m_searches.Close();
    // Released last, so that no connection of this store is still open on the file once another
    // program can take the lock.
    m_fileLock.Release();
}

// Both lock checks cover the file of an earlier load and the files the start-up may open. Every
// early return hands back `locked`, whose Why is Locked unless it is set to InUse.
StoredList TableWatchListStore::Load() {
    StoredList locked;
    locked.Locked = true;
    // The start-up may write the file: not while another Gavelon has it open.
    if (HeldByRunningProgram(m_file) || std::ranges::any_of(m_files, HeldByRunningProgram)) {
        locked.Why = SaveRefusal::InUse;
        return locked;
    }
    // Under another program's lock each statement of the start-up would wait its time out.
    if (HeldByAnotherProgram(m_file) || std::ranges::any_of(m_files, HeldByAnotherProgram)) {
        return locked;
    }
    // A try under the lock may have left the tables open or closed.
    CloseTables();
    const bool opened = Open();
    if (m_inUseElsewhere) {
        locked.Why = SaveRefusal::InUse;
        return locked;
    }
    // Asked again because another program may have taken the lock since the check above; reading
    // now could give a list with parts missing.
    if (HeldByAnotherProgram(m_file)) {
        CloseTables();
        return locked;
    }
    StoredList list = ReadWhole();
    list.Opened = opened;
    list.File = m_file;
    list.Unreadable = m_unreadable;
    if (m_unreadable) {
        // The flag is shared, not copied: setting it through the returned list is what the next
        // Open sees. It is handed out only when there is an unreadable file to replace.
        list.StartNewList = m_startNewList;
    }
    list.PassedOver = m_passedOver;
    return list;
}

std::optional<bool> TableWatchListStore::FindSettingsRow() {
    m_settings.SetFilter(std::string(SettingRowFilter));
    if (!m_settings.Requery()) {
        return std::nullopt;
    }
    return !m_settings.IsEOF();
}

std::optional<WatchListSettings> TableWatchListStore::ReadSettings() {
    // Both an unreadable table (nullopt) and a missing row (false) differ from true, so the caller
    // gets nullopt for either.
    if (FindSettingsRow() != true) {
        return std::nullopt;
    }
    // The row stores the rules switched off, not those on. With rule bits 7 in all and 2 stored as
    // off, Rules becomes 5; a stored 0 means all rules are on.
    return WatchListSettings{
        .CountryIndex = m_settings.CountryIndex,
        .Timing = {.RefreshRate = m_settings.RefreshRate,
                   .NotifyMinutes = m_settings.NotifyMinutes,
                   .Alerts = AlertStyleFromCode(m_settings.AlertStyle),
                   .MoreLeads = LeadsFromStored(m_settings.MoreLeads),
                   .Rules = AllAlertRules & ~m_settings.AlertRulesOff},
    };
}

// In an existing row only the country changes, and the other stored settings stay even where
// `live` differs. A failed search is refused rather than taken for a missing row, which would add
// a second one.
SaveResult TableWatchListStore::SaveCountryIndex(const WatchListSettings& live) {
    const std::optional<bool> found = FindSettingsRow();
    if (!found) {
        return Refused(m_settings);
    }
    if (*found) {
        if (!m_settings.Edit()) {
            return Refused(m_settings);
        }
    } else {
        m_settings.AddNew();
        m_settings.SettingID = PreferencesRowId;
        m_settings.RefreshRate = live.Timing.RefreshRate;
        m_settings.NotifyMinutes = live.Timing.NotifyMinutes;
        m_settings.AlertStyle = static_cast<int>(live.Timing.Alerts);
        m_settings.MoreLeads = StoredLeads(live.Timing.MoreLeads);
        m_settings.AlertRulesOff = AllAlertRules & ~live.Timing.Rules;
    }
    m_settings.CountryIndex = live.CountryIndex;
    return Written(m_settings, m_settings.Update());
}

SaveResult TableWatchListStore::SavePreferences(const Preferences& preferences) {
    const std::optional<bool> found = FindSettingsRow();
    if (!found) {
        return Refused(m_settings);
    }
    // No row counts as success with nothing written; SaveCountryIndex is what makes the row, with
    // the preferences of that moment.
    if (!*found) {
        return {};
    }
    if (!m_settings.Edit()) {
        return Refused(m_settings);
    }
    m_settings.RefreshRate = preferences.RefreshRate;
    m_settings.NotifyMinutes = preferences.NotifyMinutes;
    m_settings.AlertStyle = static_cast<int>(preferences.Alerts);
    m_settings.MoreLeads = StoredLeads(preferences.MoreLeads);
    m_settings.AlertRulesOff = AllAlertRules & ~preferences.Rules;
    return Written(m_settings, m_settings.Update());
}

// `visit` runs while the table stands on the current row, so it must not call methods that filter
// or move m_items. A table that cannot be listed gives no visits and no error.
void TableWatchListStore::ForEachItem(const std::function<void(const AuctionItem&)>& visit) {
    m_items.SetFilter(std::string(AllRowsFilter));
    if (!m_items.Requery()) {
        return;
    }
    while (!m_items.IsEOF()) {
        visit(m_items.RowToItem());
        m_items.MoveNext();
    }
}

ItemId TableWatchListStore::HighestIdGiven() {
    return m_items.HighestKeyGiven().value_or(0);
}

SaveResult TableWatchListStore::InsertItem(const AuctionItem& item) {
    if (!m_items.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    m_items.AddNew();
    // Only the facts are written here; choices go in through SaveChoices or InsertItems.
    m_items.ItemToRow(item);
    return Written(m_items, m_items.Update());
}

SaveResult TableWatchListStore::InsertItems(std::vector<NewItem> items) {
    if (!m_items.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    // Returning false rolls back the rows already added: if the third of five items fails, none of
    // the five is stored.
    const bool written = m_items.InTransaction([&] {
        for (const NewItem& item : items) {
            m_items.AddNew();
            m_items.ItemToRow(item.Facts);
            m_items.ChoicesToRow(item.Choices);
            if (!m_items.Update()) {
                return false;
            }
        }
        return true;
    });
    // Taken before the Requery below, which may change the failure that Refused reads.
    const SaveResult result = Written(m_items, written);
    // Rows listed before a rollback may be gone.
    m_items.SetFilter(std::string(AllRowsFilter));
    m_items.Requery();
    return result;
}

// Leaves the found row current, which EditItem relies on for its Edit. Nullopt must be kept apart
// from false: the first is a refusal, the second a row already gone.
std::optional<bool> TableWatchListStore::FindItem(ItemId itemId) {
    m_items.SetFilter(ItemIdFilter(itemId));
    if (!m_items.Requery()) {
        return std::nullopt;
    }
    return !m_items.IsEOF();
}

SaveResult TableWatchListStore::EditItem(ItemId itemId, const std::function<void()>& change) {
    const std::optional<bool> found = FindItem(itemId);
    if (!found) {
        return Refused(m_items);
    }
    if (!*found) {
        return {};  // deleted meanwhile
    }
    if (!m_items.Edit()) {
        return Refused(m_items);
    }
    // `change` sets members of m_items directly, so it works only between Edit and Update. It is
    // not called when the row is gone or cannot be edited.
    change();
    return Written(m_items, m_items.Update());
}

SaveResult TableWatchListStore::UpdateItem(const AuctionItem& item) {
    bool otherPhoto = false;
    const SaveResult result = EditItem(item.ItemID, [&] {
        // Copied before ItemToRow overwrites the member. The comparison uses the row's stored form
        // on both sides, and an empty new address does not count as another photo.
        const std::string photoBefore = m_items.PhotoAddress;
        m_items.ItemToRow(item);
        otherPhoto = !m_items.PhotoAddress.empty() && m_items.PhotoAddress != photoBefore;
    });
    // A read that names another photo (on the site the item moved to, say) makes the kept one
    // a stranger's.
    if (result && otherPhoto) {
        if (m_photos != nullptr) {
            m_photos->KeepOnlyFrom(item.ItemID, item.PhotoAddress);
        } else {
            DropPhotos({item.ItemID});
        }
    }
    return result;
}

void TableWatchListStore::DropPhotos(const std::vector<ItemId>& itemIds) const {
    // Before the first Open there is no file, and so no folder to look beside.
    if (m_file.empty()) {
        return;
    }
    const std::filesystem::path folder = PhotoFolderBeside(m_file);
    for (const ItemId itemId : itemIds) {
        DropKeptPhoto(folder, itemId);
    }
}

SaveResult TableWatchListStore::RecordOutcome(ItemId itemId, RefreshOutcome outcome) {
    return EditItem(itemId, [&] { m_items.LastOutcome = OutcomeCode(outcome); });
}

SaveResult TableWatchListStore::DeleteItems(const std::vector<ItemId>& itemIds) {
    // An item's id is its row's ROWID.
    const SaveResult result = Written(m_items, m_items.DeleteRowIds(itemIds));
    m_items.SetFilter(std::string(AllRowsFilter));
    m_items.Requery();
    if (result && m_photos != nullptr) {
        m_photos->DropDeleted(itemIds);
    } else if (result) {
        DropPhotos(itemIds);
    }
    return result;
}

SaveResult TableWatchListStore::RecordSample(ItemId itemId, const PriceSample& sample) {
    // A file that took no History table keeps no history; refusing would hold up every
    // write queued behind the sample.
    if (!m_history.IsOpen()) {
        return {};
    }
    // Only the last row: listing the item's whole history for each read would cost more the
    // longer it is watched.
    m_history.SetFilter(LastHistoryRowFilter(itemId));
    if (!m_history.Requery()) {
        return Refused(m_history);
    }
    std::optional<PriceSample> last;
    if (!m_history.IsEOF()) {
        last = RowToSample(m_history);
    }
    // Unchanged facts lengthen the last row instead of adding one. If that row was seen until
    // 10:00 and the same facts are read at 10:05, its SeenUntil becomes 10:05 and the row count
    // stays.
    if (ExtendsLast(last, sample)) {
        if (!m_history.Edit()) {
            return Refused(m_history);
        }
        m_history.SeenUntil = sample.SeenUntil;
        return Written(m_history, m_history.Update());
    }
    m_history.AddNew();
    SampleToRow(itemId, sample, m_history);
    return Written(m_history, m_history.Update());
}

std::vector<PriceSample> TableWatchListStore::ReadHistory(ItemId itemId) {
    // A history that cannot be read looks the same as an empty one to the caller.
    return ReadItemHistory(m_history, itemId).value_or(std::vector<PriceSample>{});
}

void TableWatchListStore::ReadHistoryThen(ItemId itemId,
                                          std::function<void(std::vector<PriceSample>)> done) {
    // `done` has run, on the caller's thread, by the time this returns.
    done(ReadHistory(itemId));
}

// Each table is read on its own: one that is closed or fails leaves its part empty and the others
// are still read. The highest group id then stays 0, meaning not known.
KeptChoices TableWatchListStore::ReadChoices() {
    KeptChoices kept;
    m_items.SetFilter(std::string(AllRowsFilter));
    if (m_items.Requery()) {
        for (; !m_items.IsEOF(); m_items.MoveNext()) {
            if (ItemChoices choices = m_items.RowToChoices(); !choices.Empty()) {
                kept.Items.emplace_back(m_items.ItemID, std::move(choices));
            }
        }
    }
    m_groups.SetFilter(std::string(AllRowsFilter));
    if (m_groups.IsOpen() && m_groups.Requery()) {
        for (; !m_groups.IsEOF(); m_groups.MoveNext()) {
            kept.Groups.push_back({m_groups.GroupID, FromStoredText(m_groups.Name)});
        }
        kept.HighestGroupIdGiven = static_cast<int>(m_groups.HighestKeyGiven().value_or(0));
    }
    m_searches.SetFilter(std::string(AllRowsFilter));
    if (m_searches.IsOpen() && m_searches.Requery()) {
        for (; !m_searches.IsEOF(); m_searches.MoveNext()) {
            kept.Searches.push_back(m_searches.RowToSearch());
        }
    }
    return kept;
}

SaveResult TableWatchListStore::SaveChoices(ItemId itemId, const ItemChoices& choices) {
    // Shares the row with the facts but sets only the choice members; the rest are saved as
    // stored.
    return EditItem(itemId, [&] { m_items.ChoicesToRow(choices); });
}

SaveResult TableWatchListStore::SaveGroup(const ItemGroup& group) {
    // GroupID is passed both as the value to store and as the table's member that receives it,
    // which SaveRowById sets only for a new row.
    return SaveRowById(m_groups, GroupIdFilter(group.GroupID), group.GroupID, m_groups.GroupID,
                       [&] { m_groups.Name = ToUtf8(group.Name); });
}

SaveResult TableWatchListStore::DeleteGroup(int groupId) {
    if (!m_groups.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    // The group's id is its row's ROWID; the trigger takes its items out in the same statement.
    return Written(m_groups, m_groups.DeleteRowIds({groupId}));
}

SaveResult TableWatchListStore::SaveSearch(const SavedSearch& search) {
    return SaveRowById(m_searches, SearchIdFilter(search.SearchID), search.SearchID,
                       m_searches.SearchID, [&] { m_searches.SearchToRow(search); });
}

SaveResult TableWatchListStore::DeleteSearch(int searchId) {
    if (!m_searches.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    return Written(m_searches, m_searches.DeleteRowIds({searchId}));
}

// Items leaves the switch for the final return, so a table is returned on every path.
SQLiteTbl& TableWatchListStore::TableOf(StorePart part) {
    switch (part) {
        case StorePart::History:
            return m_history;
        case StorePart::Settings:
            return m_settings;
        case StorePart::Groups:
            return m_groups;
        case StorePart::Searches:
            return m_searches;
        case StorePart::Items:
            break;
    }
    return m_items;
}

SaveResult TableWatchListStore::WriteTogether(StorePart part,
                                              const std::function<SaveResult()>& writes) {
    SQLiteTbl& table = TableOf(part);
    if (!table.IsOpen()) {
        // Without an open table there is no transaction to begin; the writes run anyway, so that
        // each gives its own answer, such as success for a sample without a History table.
        return writes();
    }
    SaveResult result;
    const bool written = table.InTransaction([&] {
        result = writes();
        return static_cast<bool>(result);
    });
    if (written) {
        return {};
    }
    // Still a success although nothing was kept: the writes all passed, or never ran, and the
    // transaction failed around them. Without this the caller would be told that lost writes were
    // saved.
    if (result) {
        result = Refused(table);  // the transaction itself failed
    }
    // Rows listed inside the rolled back transaction may be gone.
    table.SetFilter(std::string(AllRowsFilter));
    table.Requery();
    return result;
}

bool TableWatchListStore::TakeReplacedFileNotice() {
    // Every table meets the other file, each on its own first write: one notice for all.
    const bool items = m_items.TakeReplacedFileNotice();
    const bool settings = m_settings.TakeReplacedFileNotice();
    const bool history = m_history.TakeReplacedFileNotice();
    const bool groups = m_groups.TakeReplacedFileNotice();
    const bool searches = m_searches.TakeReplacedFileNotice();
    if ((!items && !settings && !history && !groups && !searches) || m_replacedFileTold) {
        return false;
    }
    m_replacedFileTold = true;
    return true;
}

}  // namespace gavelon
