/*
 * Keeps the watch list in three database tables, for items, settings and price history, each
 * worked through a table object that holds one filter and one current row. Changing a stored row
 * runs as filter, requery, Edit, fields, Update; a new row starts with AddNew instead. A find and
 * the edit that relies on it must therefore follow each other with no other query on that table
 * between them. Failures come back as a SaveResult that tells a lock from a file that can't be
 * written. Load starts over from closed tables and reports a lock instead of a partial list.
 */
#include "core/TableWatchListStore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/HistoryRows.h"
#include "core/InstantConversion.h"
#include "store/FileLock.h"
#include "store/TableFilters.h"

namespace gavelon {

namespace fs = std::filesystem;

namespace {

constexpr int PreferencesRowId = 1;

// Asks the table about its last failure, so it must run before another statement on the same table
// can replace that answer.
SaveResult Refused(const SQLiteTbl& table) {
    return {table.LastFailureWasLock() ? SaveRefusal::Locked : SaveRefusal::Unwritable};
}

// Callers pass the Update or delete itself as the argument: it has run by the time the body asks
// the table why it failed.
SaveResult Written(const SQLiteTbl& table, bool written) {
    return written ? SaveResult{} : Refused(table);
}

}  // namespace

TableWatchListStore::TableWatchListStore(Startup startup, std::vector<fs::path> files)
    : m_startup(std::move(startup)), m_files(std::move(files)) {}

// The start-up chooses the file, so the history can open only after it, and in that same file.
// Closing the history first keeps a repeated Open from staying on an earlier file. True says only
// that CanNotCreate was not reported; the item table may still be closed.
bool TableWatchListStore::Open() {
    const DatabaseStartup startup = m_startup(m_items, m_settings);
    m_file = startup.File;
    ConvertOldFootingTimes(m_items, m_settings);
    m_history.Close();
    if (m_items.IsOpen()) {
        m_history.OpenInFile(m_file.string());
    }
    return !startup.CanNotCreate;
}

StoredList TableWatchListStore::Load() {
    StoredList locked;
    locked.Locked = true;
    // Under another program's lock each statement of the start-up would wait its time out.
    if (HeldByAnotherProgram(m_file) || std::ranges::any_of(m_files, HeldByAnotherProgram)) {
        return locked;
    }
    // A try under the lock may have left the tables open or closed.
    m_items.Close();
    m_settings.Close();
    m_history.Close();
    const bool opened = Open();
    // Another program may have taken the lock while Open ran. Closing all three tables then drops
    // whatever was opened halfway, and the caller gets Locked instead of a list that looks short
    // or empty.
    if (HeldByAnotherProgram(m_file)) {
        m_items.Close();
        m_settings.Close();
        m_history.Close();
        return locked;
    }
    StoredList list = ReadWhole();
    list.Opened = opened;
    return list;
}

// Three answers: nullopt for a failed query, false for no row, true with the row made current for
// reading or Edit.
std::optional<bool> TableWatchListStore::FindSettingsRow() {
    m_settings.SetFilter(std::string(SettingRowFilter));
    if (!m_settings.Requery()) {
        return std::nullopt;
    }
    return !m_settings.IsEOF();
}

std::optional<WatchListSettings> TableWatchListStore::ReadSettings() {
    // An optional compared with true is unequal both when it is empty and when it holds false, so
    // a failed read and a missing row end alike here.
    if (FindSettingsRow() != true) {
        return std::nullopt;
    }
    return WatchListSettings{
        .CountryIndex = m_settings.CountryIndex,
        .Timing = {.RefreshRate = m_settings.RefreshRate,
                   .NotifyMinutes = m_settings.NotifyMinutes,
                   .Alerts = AlertStyleFromCode(m_settings.AlertStyle)},
    };
}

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
        // With no row yet, the timing in use is stored along with the country, so that the new row
        // is complete.
        m_settings.AddNew();
        m_settings.SettingID = PreferencesRowId;
        m_settings.RefreshRate = live.Timing.RefreshRate;
        m_settings.NotifyMinutes = live.Timing.NotifyMinutes;
        m_settings.AlertStyle = static_cast<int>(live.Timing.Alerts);
    }
    m_settings.CountryIndex = live.CountryIndex;
    return Written(m_settings, m_settings.Update());
}

SaveResult TableWatchListStore::SavePreferences(const Preferences& preferences) {
    const std::optional<bool> found = FindSettingsRow();
    if (!found) {
        return Refused(m_settings);
    }
    // Unlike SaveCountryIndex this adds no row: without one, nothing is written and no refusal is
    // reported.
    if (!*found) {
        return {};
    }
    if (!m_settings.Edit()) {
        return Refused(m_settings);
    }
    m_settings.RefreshRate = preferences.RefreshRate;
    m_settings.NotifyMinutes = preferences.NotifyMinutes;
    m_settings.AlertStyle = static_cast<int>(preferences.Alerts);
    return Written(m_settings, m_settings.Update());
}

// The loop walks the item table's own current row, so `visit` must not call a method here that
// filters or requeries that table. A failed query visits nothing.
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

int TableWatchListStore::HighestIdGiven() {
    return m_items.HighestKeyGiven().value_or(0);
}

SaveResult TableWatchListStore::InsertItem(const AuctionItem& item) {
    if (!m_items.IsOpen()) {
        return {SaveRefusal::Unwritable};
    }
    m_items.AddNew();
    m_items.ItemToRow(item);
    return Written(m_items, m_items.Update());
}

std::optional<bool> TableWatchListStore::FindItem(int itemId) {
    m_items.SetFilter(ItemIdFilter(itemId));
    if (!m_items.Requery()) {
        return std::nullopt;
    }
    return !m_items.IsEOF();
}

SaveResult TableWatchListStore::UpdateItem(const AuctionItem& item) {
    const std::optional<bool> found = FindItem(item.ItemID);
    if (!found) {
        return Refused(m_items);
    }
    if (!*found) {
        return {};  // deleted meanwhile
    }
    if (!m_items.Edit()) {
        return Refused(m_items);
    }
    m_items.ItemToRow(item);
    return Written(m_items, m_items.Update());
}

SaveResult TableWatchListStore::RecordOutcome(int itemId, RefreshOutcome outcome) {
    const std::optional<bool> found = FindItem(itemId);
    if (!found) {
        return Refused(m_items);
    }
    if (!*found) {
        return {};
    }
    if (!m_items.Edit()) {
        return Refused(m_items);
    }
    // Only this field is set, so the facts from the last good read stay in the row.
    m_items.LastOutcome = OutcomeCode(outcome);
    return Written(m_items, m_items.Update());
}

SaveResult TableWatchListStore::DeleteItems(const std::vector<int>& itemIds) {
    // An item's id is its row's ROWID.
    const SaveResult result = Written(m_items, m_items.DeleteRowIds(itemIds));
    // Listing all rows again moves the table off a row that may be gone. The result was taken
    // before, because this requery could change what the table says of its last failure.
    m_items.SetFilter(std::string(AllRowsFilter));
    m_items.Requery();
    return result;
}

SaveResult TableWatchListStore::RecordSample(int itemId, const PriceSample& sample) {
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
    // A sample that continues the last row only moves that row's SeenUntil; any other sample, or
    // the item's first, gets a row of its own.
    if (ExtendsLast(last, sample)) {
        if (!m_history.Edit()) {
            return Refused(m_history);
        }
        m_history.SeenUntil = ToTimeInSeconds(sample.SeenUntil);
        return Written(m_history, m_history.Update());
    }
    m_history.AddNew();
    SampleToRow(itemId, sample, m_history);
    return Written(m_history, m_history.Update());
}

std::vector<PriceSample> TableWatchListStore::ReadHistory(int itemId) {
    return ReadItemHistory(m_history, itemId).value_or(std::vector<PriceSample>{});
}

bool TableWatchListStore::TakeReplacedFileNotice() {
    // Every table meets the other file, each on its own first write: one notice for all.
    const bool items = m_items.TakeReplacedFileNotice();
    const bool settings = m_settings.TakeReplacedFileNotice();
    const bool history = m_history.TakeReplacedFileNotice();
    // All three notices were taken above, one by one, since a single || chain would stop at the
    // first yes and leave the others pending. If the items report now and the history an hour
    // later, the second call returns false.
    if ((!items && !settings && !history) || m_replacedFileTold) {
        return false;
    }
    m_replacedFileTold = true;
    return true;
}

}  // namespace gavelon
