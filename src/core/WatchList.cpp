#include "core/WatchList.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ItemNumberEntry.h"
#include "core/PageUrls.h"
#include "core/RowTexts.h"
#include "core/TimeLeft.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

using ItemIdSet = std::unordered_set<std::int64_t>;

class WaitCursorScope {
public:
    explicit WaitCursorScope(WaitCursor& cursor) : m_cursor(cursor) { m_cursor.Begin(); }
    ~WaitCursorScope() { m_cursor.End(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    WaitCursor& m_cursor;
};

class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};

// The first row from `start` down whose item this cycle has not refreshed yet; then from the
// top, for rows that a sort moved above `start`. 0 when every row is done.
int NextRowToRefresh(const WatchListRows& rows, int start, const ItemIdSet& refreshed) {
    const int count = rows.RowCount();
    const auto pending = [&](int row) {
        return !refreshed.contains(rows.Hidden(row, HiddenValue::ItemId));
    };
    for (int row = std::max(start, 1); row < count; ++row) {
        if (pending(row)) {
            return row;
        }
    }
    for (int row = 1; row < std::min(start, count); ++row) {
        if (pending(row)) {
            return row;
        }
    }
    return 0;
}

}  // namespace

WatchList::WatchList(WatchListSurroundings surroundings) : m_(std::move(surroundings)) {}

const SiteInfo& WatchList::SelectedSite() const {
    return SiteTable[static_cast<std::size_t>(m_settings.CountryIndex)];
}

void WatchList::OnInitialUpdate() {
    m_.StartClockSync();
    if (!m_.Store.Open()) {
        m_.Messages.ShowMessage(std::wstring(CanNotCreateDatabaseMessage));
    }
    if (const auto stored = m_.Store.ReadSettings()) {
        m_settings = *stored;
    }
    if (m_settings.CountryIndex < 0 || m_settings.CountryIndex >= static_cast<int>(SiteCount)) {
        m_settings.CountryIndex = UnitedStatesSite;
    }
    m_.Form.ShowSites(m_settings.CountryIndex);
    LoadItems();
    m_.Timer.Start();
}

void WatchList::LoadItems() {
    m_.Store.ForEachItem([this](const AuctionItem& item) {
        m_.Rows.AppendRow();
        FillRow(m_.Rows.RowCount() - 1, item);
    });
    m_.Rows.Layout();
}

void WatchList::OnTimer() {
    m_.Timer.Stop();
    if (!m_initialRefreshDone) {
        m_initialRefreshDone = true;
        RefreshAll();
    } else {
        const int refreshRate = m_settings.Timing.RefreshRate;
        // At or past the threshold: lowering the rate below the count so far must not
        // switch the automatic refresh off.
        if (refreshRate > 0 &&
            ++m_tickCount >= static_cast<std::int64_t>(refreshRate) * TicksPerMinute) {
            m_tickCount = 0;
            RefreshAll();
        }
        CountDown();
    }
    m_.Timer.Start();
}

void WatchList::CountDown() {
    for (int row = 1; row < m_.Rows.RowCount(); ++row) {
        const Rgb colour =
            FormatTimeLeft(row, m_.Rows.Hidden(row, HiddenValue::EndTime), m_timeLeftText);
        m_.Rows.SetTimeLeft(row, m_timeLeftText, colour);
    }
}

void WatchList::RefreshAll() {
    if (m_refreshing) {
        return;
    }
    const FlagScope refreshing(m_refreshing);
    // Keyed by item id rather than row: rows may be deleted or sorted while a page loads.
    ItemIdSet refreshed;
    int row = 1;
    while ((row = NextRowToRefresh(m_.Rows, row, refreshed)) > 0) {
        const std::int64_t itemId = m_.Rows.Hidden(row, HiddenValue::ItemId);
        refreshed.insert(itemId);
        AuctionItem item;
        item.ItemID = static_cast<int>(itemId);
        item.eBayItemNumber = m_.Rows.Text(row, ItemNumberColumn);
        const bool read = m_.Refresh(item, SelectedSite(), false);
        const int rowNow = FindItemRow(itemId, row);
        // A page that could not be read leaves the stored details and the row as they were.
        if (read) {
            m_.Store.UpdateItem(item);
            if (rowNow > 0) {
                FillRow(rowNow, item);
            }
        }
        if (rowNow > 0) {
            row = rowNow + 1;
        }
    }
    m_.Rows.RedrawAll();
}

int WatchList::FindItemRow(std::int64_t itemId, int likelyRow) const {
    const int count = m_.Rows.RowCount();
    if (likelyRow >= 1 && likelyRow < count &&
        m_.Rows.Hidden(likelyRow, HiddenValue::ItemId) == itemId) {
        return likelyRow;
    }
    for (int row = 1; row < count; ++row) {
        if (m_.Rows.Hidden(row, HiddenValue::ItemId) == itemId) {
            return row;
        }
    }
    return 0;
}

void WatchList::FillRow(int row, const AuctionItem& item) {
    const Rgb background = row % 2 == 1 ? OddRowBackground : EvenRowBackground;
    const auto cells = MakeRowCells(item);
    m_.Rows.SetHidden(row, HiddenValue::ItemId, item.ItemID);
    for (int column = 0; column < TimeLeftColumn; ++column) {
        m_.Rows.SetCell(row, column, cells[column].Text, background, cells[column].SortValue);
    }
    for (const int column : {ItemNumberColumn, SellerColumn, SellerReputationColumn}) {
        m_.Rows.MakeLinkCell(row, column);
    }
    m_.Rows.SetHidden(row, HiddenValue::EndTime, item.TimeInSeconds);
    const Rgb colour = FormatTimeLeft(row, item.TimeInSeconds, m_timeLeftText);
    m_.Rows.SetCell(row, TimeLeftColumn, m_timeLeftText, background);
    m_.Rows.SetTimeLeft(row, m_timeLeftText, colour);
}

Rgb WatchList::FormatTimeLeft(int row, std::int64_t endTime, std::wstring& text) {
    const TimeLeftLook look = DescribeTimeLeft(endTime, m_.EbayNow(), text);
    const std::int64_t noticeSeconds = std::int64_t{m_settings.Timing.NotifyMinutes} * 60;
    if (look.SecondsLeft > 0 && look.SecondsLeft < noticeSeconds &&
        m_.Rows.Hidden(row, HiddenValue::Alerted) == 0) {
        // Marked before the alert shows, in case showing it lets another tick run.
        m_.Rows.SetHidden(row, HiddenValue::Alerted, 1);
        const std::wstring itemNumber = m_.Rows.Text(row, ItemNumberColumn);
        m_.Alerts.ShowEndingAlert(itemNumber, m_.Rows.Text(row, ItemNameColumn),
                                  BuildUrl(ItemPageUrlFormat, SelectedSite().Domain, itemNumber));
    }
    return look.Colour;
}

void WatchList::OnAddToList(const std::wstring& entryText) {
    const std::optional<std::wstring> itemNumber = ReadItemNumber(entryText);
    if (!itemNumber) {
        m_.Messages.ShowMessage(std::wstring(InvalidItemNumberMessage));
        m_.Form.FocusItemNumberEntry();
        return;
    }
    if (m_.Store.ContainsItemNumber(*itemNumber)) {
        m_.Messages.ShowMessage(std::wstring(DuplicateItemMessage));
        m_.Form.FocusItemNumberEntry();
        return;
    }
    AuctionItem item;
    item.eBayItemNumber = *itemNumber;
    std::optional<int> itemId;
    {
        const WaitCursorScope wait(m_.Wait);
        // Added whether or not the page could be read: a later refresh may read it.
        m_.Refresh(item, SelectedSite(), true);
        itemId = m_.Store.InsertItem(item);
    }
    // A row without a stored item would vanish at the next start.
    if (!itemId) {
        m_.Messages.ShowMessage(std::wstring(ItemNotSavedMessage));
        return;
    }
    item.ItemID = *itemId;
    m_.Rows.AppendRow();
    FillRow(m_.Rows.RowCount() - 1, item);
    m_.Rows.Layout();
}

void WatchList::OnRefresh() {
    RefreshAll();
}

void WatchList::OnDeleteItem() {
    ItemIdSet chosen;
    for (int row = m_.Rows.RowCount() - 1; row >= 1; --row) {
        if (m_.Rows.IsRowSelected(row)) {
            chosen.insert(m_.Rows.Hidden(row, HiddenValue::ItemId));
        }
    }
    if (chosen.empty() || !m_.Messages.AskYesNo(std::wstring(DeleteItemsQuestion))) {
        return;
    }
    // While the question was open other handlers may have sorted or deleted rows: the chosen
    // items are deleted wherever their rows are now, from the bottom up.
    for (int row = m_.Rows.RowCount() - 1; row >= 1; --row) {
        const std::int64_t itemId = m_.Rows.Hidden(row, HiddenValue::ItemId);
        if (chosen.erase(itemId) > 0) {
            m_.Store.DeleteItem(static_cast<int>(itemId));
            m_.Rows.DeleteRow(row);
        }
    }
    m_.Rows.Layout();
}

void WatchList::OnOpenInBrowser() {
    for (int row = 1; row < m_.Rows.RowCount(); ++row) {
        if (m_.Rows.IsRowSelected(row)) {
            OpenPage(ItemPageUrlFormat, m_.Rows.Text(row, ItemNumberColumn));
            return;
        }
    }
}

void WatchList::OnGridClick(int row, int column) {
    if (row < 1 || row >= m_.Rows.RowCount()) {
        return;
    }
    switch (column) {
        case ItemNumberColumn:
            OpenPage(ItemPageUrlFormat, m_.Rows.Text(row, ItemNumberColumn));
            break;
        case SellerColumn:
            OpenPage(SellerPageUrlFormat, m_.Rows.Text(row, SellerColumn));
            break;
        case SellerReputationColumn:
            OpenPage(FeedbackPageUrlFormat, m_.Rows.Text(row, SellerColumn));
            break;
        default:
            break;
    }
}

void WatchList::OpenPage(std::wstring_view urlFormat, const std::wstring& value) {
    m_.Browser.Open(BuildUrl(urlFormat, SelectedSite().Domain, value));
}

void WatchList::OnSiteChange(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= static_cast<int>(SiteCount)) {
        return;
    }
    m_settings.CountryIndex = siteIndex;
    m_.Store.SaveCountryIndex(m_settings);
}

void WatchList::OnPreferences() {
    if (!m_.Store.ReadSettings()) {
        return;
    }
    const std::optional<Preferences> edited = m_.PreferencesDialog.Edit(m_settings.Timing);
    if (!edited || *edited == m_settings.Timing) {
        return;
    }
    m_settings.Timing = *edited;
    m_.Store.SavePreferences(*edited);
}

}  // namespace gavelon
