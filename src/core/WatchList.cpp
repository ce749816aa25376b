#include "core/WatchList.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/PageUrls.h"
#include "core/ItemNumberEntry.h"
#include "core/RowTexts.h"
#include "core/TimeLeft.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

using ItemIdSet = std::unordered_set<std::int64_t>;

}  // namespace

WatchList::WatchList(WatchListSurroundings surroundings)
    : m_around(std::move(surroundings)), m_engine(std::make_unique<RefreshEngine>(EngineHooks())) {
    m_engine->SetDownloadsAtOnce(m_around.DownloadsAtOnce);
}

RefreshEngine::Hooks WatchList::EngineHooks() {
    return RefreshEngine::Hooks{
        .Read = m_around.Refresh,
        .RunInBackground = m_around.RunInBackground,
        .PostToWindow = m_around.PostToWindow,
        .CycleItems = [this] { return ItemIdsInGridOrder(); },
        .Seed = [this](std::int64_t itemId) { return ReadSeed(itemId); },
        .Site = [this]() -> const SiteInfo& { return SelectedSite(); },
        .Apply = [this](AuctionItem& item, RefreshOutcome outcome) { ApplyRead(item, outcome); },
        .CycleChanged =
            [this] {
                if (!m_engine->CycleRunning()) {
                    m_around.Rows.RedrawAll();
                }
            },
    };
}

const SiteInfo& WatchList::SelectedSite() const {
    return SiteTable[static_cast<std::size_t>(m_settings.CountryIndex)];
}

void WatchList::OnInitialUpdate() {
    m_around.StartClockSync();
    if (!m_around.Store.Open()) {
        m_around.Messages.ShowMessage(std::wstring(CanNotCreateDatabaseMessage));
    }
    if (const auto stored = m_around.Store.ReadSettings()) {
        m_settings = *stored;
    }
    if (m_settings.CountryIndex < 0 || m_settings.CountryIndex >= static_cast<int>(SiteCount)) {
        m_settings.CountryIndex = UnitedStatesSite;
    }
    m_around.Form.ShowSites(m_settings.CountryIndex);
    LoadItems();
    m_around.Timer.Start();
}

void WatchList::LoadItems() {
    m_around.Store.ForEachItem([this](const AuctionItem& item) {
        m_around.Rows.AppendRow();
        FillRow(m_around.Rows.RowCount() - 1, item);
    });
    m_around.Rows.Layout();
}

void WatchList::OnTimer() {
    m_around.Timer.Stop();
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
    }
    CountDown();
    if (m_around.Store.TakeReplacedFileNotice()) {
        m_around.Messages.ShowMessage(std::wstring(ReplacedFileMessage));
    }
    m_around.Timer.Start();
}

void WatchList::CountDown() {
    for (int row = 1; row < m_around.Rows.RowCount(); ++row) {
        const Rgb colour =
            FormatTimeLeft(row, m_around.Rows.Hidden(row, HiddenValue::EndTime), m_timeLeftText);
        m_around.Rows.SetTimeLeft(row, m_timeLeftText, colour);
    }
}

void WatchList::RefreshAll(bool remember) {
    m_engine->StartCycle(remember);
}

std::vector<std::int64_t> WatchList::ItemIdsInGridOrder() const {
    std::vector<std::int64_t> ids;
    for (int row = 1; row < m_around.Rows.RowCount(); ++row) {
        ids.push_back(m_around.Rows.Hidden(row, HiddenValue::ItemId));
    }
    return ids;
}

// What a read starts from: the item's number and the end time it has, which a page whose end
// time does not read leaves as it was.
std::optional<AuctionItem> WatchList::ReadSeed(std::int64_t itemId) const {
    const int row = FindItemRow(itemId);
    if (row == 0) {
        return std::nullopt;
    }
    AuctionItem item;
    item.ItemID = static_cast<int>(itemId);
    item.eBayItemNumber = m_around.Rows.Text(row, ItemNumberColumn);
    if (!m_awaitingFirstRead.contains(itemId)) {
        item.AuctionEndTime = m_around.Rows.Text(row, EndTimeColumn);
        item.TimeInSeconds = static_cast<int>(m_around.Rows.Hidden(row, HiddenValue::EndTime));
    }
    return item;
}

// A read that failed leaves the stored facts and the row as they were; an added item whose
// first read failed shows what was stored for it.
void WatchList::ApplyRead(AuctionItem& item, RefreshOutcome outcome) {
    const bool firstRead = m_awaitingFirstRead.erase(item.ItemID) > 0;
    const int row = FindItemRow(item.ItemID);
    if (row == 0) {
        return;  // deleted meanwhile
    }
    if (outcome == RefreshOutcome::Read) {
        m_around.Store.UpdateItem(item);
        FillRow(row, item);
    } else if (firstRead) {
        FillRow(row, item);
    }
}

int WatchList::FindItemRow(std::int64_t itemId, int likelyRow) const {
    const int count = m_around.Rows.RowCount();
    if (likelyRow >= 1 && likelyRow < count &&
        m_around.Rows.Hidden(likelyRow, HiddenValue::ItemId) == itemId) {
        return likelyRow;
    }
    for (int row = 1; row < count; ++row) {
        if (m_around.Rows.Hidden(row, HiddenValue::ItemId) == itemId) {
            return row;
        }
    }
    return 0;
}

void WatchList::FillRow(int row, const AuctionItem& item) {
    const Rgb background = row % 2 == 1 ? OddRowBackground : EvenRowBackground;
    const auto cells = MakeRowCells(item);
    m_around.Rows.SetHidden(row, HiddenValue::ItemId, item.ItemID);
    for (int column = 0; column < TimeLeftColumn; ++column) {
        m_around.Rows.SetCell(row, column, cells[column].Text, background, cells[column].SortValue);
    }
    for (const int column : {ItemNumberColumn, SellerColumn, SellerReputationColumn}) {
        m_around.Rows.MakeLinkCell(row, column);
    }
    m_around.Rows.SetHidden(row, HiddenValue::EndTime, item.TimeInSeconds);
    const Rgb colour = FormatTimeLeft(row, item.TimeInSeconds, m_timeLeftText);
    m_around.Rows.SetCell(row, TimeLeftColumn, m_timeLeftText, background);
    m_around.Rows.SetTimeLeft(row, m_timeLeftText, colour);
}

Rgb WatchList::FormatTimeLeft(int row, std::int64_t endTime, std::wstring& text) {
    const TimeLeftLook look = DescribeTimeLeft(endTime, m_around.EbayNow(), text);
    const std::int64_t noticeSeconds = std::int64_t{m_settings.Timing.NotifyMinutes} * 60;
    if (look.SecondsLeft > 0 && look.SecondsLeft < noticeSeconds &&
        m_around.Rows.Hidden(row, HiddenValue::Alerted) == 0 && m_around.ClockSettled()) {
        // Marked before the alert shows, in case showing it lets another tick run.
        m_around.Rows.SetHidden(row, HiddenValue::Alerted, 1);
        const std::wstring itemNumber = m_around.Rows.Text(row, ItemNumberColumn);
        m_around.Alerts.ShowEndingAlert(
            itemNumber, m_around.Rows.Text(row, ItemNameColumn),
            BuildUrl(ItemPageUrlFormat, SelectedSite().Domain, itemNumber));
    }
    return look.Colour;
}

void WatchList::OnAddToList(const std::wstring& entryText) {
    const std::optional<std::wstring> itemNumber = ReadItemNumber(entryText);
    if (!itemNumber) {
        m_around.Messages.ShowMessage(std::wstring(InvalidItemNumberMessage));
        m_around.Form.FocusItemNumberEntry();
        return;
    }
    if (m_around.Store.ContainsItemNumber(*itemNumber)) {
        m_around.Messages.ShowMessage(std::wstring(DuplicateItemMessage));
        m_around.Form.FocusItemNumberEntry();
        return;
    }
    AuctionItem item;
    item.eBayItemNumber = *itemNumber;
    // Stored before its page is read, so that the item survives whatever the read does.
    const std::optional<int> itemId = m_around.Store.InsertItem(item);
    // A row without a stored item would vanish at the next start.
    if (!itemId) {
        m_around.Messages.ShowMessage(std::wstring(ItemNotSavedMessage));
        return;
    }
    item.ItemID = *itemId;
    m_around.Rows.AppendRow();
    ShowReading(m_around.Rows.RowCount() - 1, item);
    m_around.Rows.Layout();
    m_awaitingFirstRead.insert(*itemId);
    m_engine->ReadNow(*itemId);
}

// A row whose page is on its way: its number, "Reading…", and no facts yet.
void WatchList::ShowReading(int row, const AuctionItem& item) {
    const Rgb background = row % 2 == 1 ? OddRowBackground : EvenRowBackground;
    m_around.Rows.SetHidden(row, HiddenValue::ItemId, item.ItemID);
    m_around.Rows.SetHidden(row, HiddenValue::EndTime, 0);
    for (int column = 0; column < WatchListColumnCount; ++column) {
        m_around.Rows.SetCell(row, column, L"", background);
    }
    m_around.Rows.SetCell(row, ItemNumberColumn, item.eBayItemNumber, background);
    m_around.Rows.MakeLinkCell(row, ItemNumberColumn);
    m_around.Rows.SetCell(row, ItemNameColumn, std::wstring(ReadingItemName), background);
}

void WatchList::OnRefresh() {
    RefreshAll(true);
}

void WatchList::OnDeleteItem() {
    ItemIdSet chosen;
    for (int row = m_around.Rows.RowCount() - 1; row >= 1; --row) {
        if (m_around.Rows.IsRowSelected(row)) {
            chosen.insert(m_around.Rows.Hidden(row, HiddenValue::ItemId));
        }
    }
    if (chosen.empty() || !m_around.Messages.AskYesNo(std::wstring(DeleteItemsQuestion))) {
        return;
    }
    // While the question was open other handlers may have sorted or deleted rows: the chosen
    // items still shown are deleted together, and their rows only once the file agreed.
    std::vector<int> shown;
    for (int row = m_around.Rows.RowCount() - 1; row >= 1; --row) {
        const std::int64_t itemId = m_around.Rows.Hidden(row, HiddenValue::ItemId);
        if (chosen.contains(itemId)) {
            shown.push_back(static_cast<int>(itemId));
        }
    }
    if (!m_around.Store.DeleteItems(shown)) {
        m_around.Messages.ShowMessage(std::wstring(ItemNotRemovedMessage));
        return;
    }
    for (int row = m_around.Rows.RowCount() - 1; row >= 1; --row) {
        if (chosen.contains(m_around.Rows.Hidden(row, HiddenValue::ItemId))) {
            m_around.Rows.DeleteRow(row);
        }
    }
    m_around.Rows.Layout();
}

void WatchList::OnOpenInBrowser() {
    for (int row = 1; row < m_around.Rows.RowCount(); ++row) {
        if (m_around.Rows.IsRowSelected(row)) {
            OpenPage(ItemPageUrlFormat, m_around.Rows.Text(row, ItemNumberColumn));
            return;
        }
    }
}

void WatchList::OnGridClick(int row, int column) {
    if (row < 1 || row >= m_around.Rows.RowCount()) {
        return;
    }
    switch (column) {
        case ItemNumberColumn:
            OpenPage(ItemPageUrlFormat, m_around.Rows.Text(row, ItemNumberColumn));
            break;
        case SellerColumn:
            OpenPage(SellerPageUrlFormat, m_around.Rows.Text(row, SellerColumn));
            break;
        case SellerReputationColumn:
            OpenPage(FeedbackPageUrlFormat, m_around.Rows.Text(row, SellerColumn));
            break;
        default:
            break;
    }
}

void WatchList::OpenPage(std::wstring_view urlFormat, const std::wstring& value) {
    m_around.Browser.Open(BuildUrl(urlFormat, SelectedSite().Domain, value));
}

void WatchList::OnSiteChange(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= static_cast<int>(SiteCount)) {
        return;
    }
    m_settings.CountryIndex = siteIndex;
    m_around.Store.SaveCountryIndex(m_settings);
}

void WatchList::OnPreferences() {
    if (!m_around.Store.ReadSettings()) {
        return;
    }
    const std::optional<Preferences> edited = m_around.PreferencesDialog.Edit(m_settings.Timing);
    if (!edited || *edited == m_settings.Timing) {
        return;
    }
    m_settings.Timing = *edited;
    m_around.Store.SavePreferences(*edited);
}

}  // namespace gavelon
