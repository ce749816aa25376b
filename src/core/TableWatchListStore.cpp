#include "core/TableWatchListStore.h"

#include <string>
#include <utility>

#include "core/InstantConversion.h"
#include "store/TableFilters.h"

namespace gavelon {
namespace {

constexpr int PreferencesRowId = 1;

}  // namespace

TableWatchListStore::TableWatchListStore(Startup startup) : m_startup(std::move(startup)) {}

bool TableWatchListStore::Open() {
    const bool created = !m_startup(m_items, m_settings).CanNotCreate;
    ConvertOldFootingTimes(m_items, m_settings);
    return created;
}

bool TableWatchListStore::FindSettingsRow() {
    m_settings.SetFilter(std::string(SettingRowFilter));
    return m_settings.Requery() && !m_settings.IsEOF();
}

std::optional<WatchListSettings> TableWatchListStore::ReadSettings() {
    if (!FindSettingsRow()) {
        return std::nullopt;
    }
    return WatchListSettings{
        .CountryIndex = m_settings.CountryIndex,
        .Timing = {.RefreshRate = m_settings.RefreshRate,
                   .NotifyMinutes = m_settings.NotifyMinutes,
                   .Alerts = AlertStyleFromCode(m_settings.AlertStyle)},
    };
}

void TableWatchListStore::SaveCountryIndex(const WatchListSettings& live) {
    if (FindSettingsRow()) {
        m_settings.Edit();
    } else {
        m_settings.AddNew();
        m_settings.SettingID = PreferencesRowId;
        m_settings.RefreshRate = live.Timing.RefreshRate;
        m_settings.NotifyMinutes = live.Timing.NotifyMinutes;
        m_settings.AlertStyle = static_cast<int>(live.Timing.Alerts);
    }
    m_settings.CountryIndex = live.CountryIndex;
    m_settings.Update();
}

void TableWatchListStore::SavePreferences(const Preferences& preferences) {
    if (!FindSettingsRow() || !m_settings.Edit()) {
        return;
    }
    m_settings.RefreshRate = preferences.RefreshRate;
    m_settings.NotifyMinutes = preferences.NotifyMinutes;
    m_settings.AlertStyle = static_cast<int>(preferences.Alerts);
    m_settings.Update();
}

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

bool TableWatchListStore::ContainsItemNumber(const std::wstring& itemNumber) {
    const std::optional<std::string> filter = ItemNumberFilter(itemNumber);
    if (!filter) {
        return false;
    }
    m_items.SetFilter(*filter);
    return m_items.Requery() && !m_items.IsEOF();
}

std::optional<int> TableWatchListStore::InsertItem(const AuctionItem& item) {
    const std::optional<std::string> filter = ItemNumberFilter(item.eBayItemNumber);
    if (!filter) {
        return std::nullopt;
    }
    m_items.AddNew();
    m_items.ItemToRow(item);
    m_items.ItemID = 0;  // the database gives the id
    if (!m_items.Update()) {
        return std::nullopt;
    }
    // The key member is not read back by an insert: query the new row for it.
    m_items.SetFilter(*filter);
    if (!m_items.Requery() || m_items.IsEOF()) {
        return std::nullopt;
    }
    return m_items.ItemID;
}

bool TableWatchListStore::FindItem(int itemId) {
    m_items.SetFilter(ItemIdFilter(itemId));
    return m_items.Requery() && !m_items.IsEOF();
}

void TableWatchListStore::UpdateItem(const AuctionItem& item) {
    if (!FindItem(item.ItemID) || !m_items.Edit()) {
        return;
    }
    m_items.ItemToRow(item);
    m_items.Update();
}

void TableWatchListStore::RecordOutcome(int itemId, RefreshOutcome outcome) {
    if (!FindItem(itemId) || !m_items.Edit()) {
        return;
    }
    m_items.LastOutcome = OutcomeCode(outcome);
    m_items.Update();
}

bool TableWatchListStore::DeleteItems(const std::vector<int>& itemIds) {
    // An item's id is its row's ROWID.
    const bool deleted = m_items.DeleteRowIds(itemIds);
    m_items.SetFilter(std::string(AllRowsFilter));
    m_items.Requery();
    return deleted;
}

bool TableWatchListStore::TakeReplacedFileNotice() {
    // Both tables meet the other file, each on its own first write: one notice for both.
    const bool items = m_items.TakeReplacedFileNotice();
    const bool settings = m_settings.TakeReplacedFileNotice();
    if ((!items && !settings) || m_replacedFileTold) {
        return false;
    }
    m_replacedFileTold = true;
    return true;
}

}  // namespace gavelon
