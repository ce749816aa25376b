/*
 * Runs the watch list on the window's thread: it fills the grid from the store, counts down the
 * time left, decides when items are read again and carries out the user's commands. Reads go
 * through the refresh engine, which asks for a seed by item id and hands the result to ApplyRead,
 * where store and row are updated. The grid's hidden values are the working state between these
 * steps, so they must be set before health or time left is worked out from them. Grid row 0 is not
 * an item, so item rows run from 1 to RowCount() - 1.
 */
#include "core/WatchList.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "api/BrowseApiSession.h"
#include "base/PageUrls.h"
#include "base/Utf8.h"
#include "core/ItemAddress.h"
#include "core/NearEnd.h"
#include "core/RowHealth.h"
#include "core/RowTexts.h"
#include "core/TimeLeft.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

using ItemIdSet = std::unordered_set<std::int64_t>;

}  // namespace

// EngineHooks reads m_around, so m_around has to be declared, and thereby initialised, before
// m_engine.
WatchList::WatchList(WatchListSurroundings surroundings)
    : m_around(std::move(surroundings)), m_engine(std::make_unique<RefreshEngine>(EngineHooks())) {
    m_engine->SetDownloadsAtOnce(m_around.DownloadsAtOnce);
}

// The engine reaches the grid, the settings and the store only through these hooks. They capture
// `this`, so the watch list must stay at its address as long as the engine may call them. The site
// is looked up at each call, which lets a change of site count for the next one.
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
                // The columns fit the texts read in the cycle.
                if (!m_engine->CycleRunning()) {
                    m_around.Rows.Layout();
                    m_around.Rows.RedrawAll();
                }
                ShowProgress();
            },
    };
}

// Indexes without a check: OnInitialUpdate and OnSiteChange keep CountryIndex within the table.
const SiteInfo& WatchList::SelectedSite() const {
    return SiteTable[static_cast<std::size_t>(m_settings.CountryIndex)];
}

// Settings are read before the items because filling a row may already raise an ending alert,
// which needs the notice period and the site. The timer starts last, so that no tick meets a
// half-filled grid.
void WatchList::OnInitialUpdate() {
    m_around.StartClockSync();
    if (!m_around.Store.Open()) {
        m_around.Messages.ShowMessage(std::wstring(CanNotCreateDatabaseMessage));
    }
    if (const auto stored = m_around.Store.ReadSettings()) {
        m_settings = *stored;
    }
    // A stored index is only a number from the file; one outside the table would make SelectedSite
    // read past its end.
    if (m_settings.CountryIndex < 0 || m_settings.CountryIndex >= static_cast<int>(SiteCount)) {
        m_settings.CountryIndex = UnitedStatesSite;
    }
    m_around.Form.ShowSites(m_settings.CountryIndex);
    LoadItems();
    ShowProgress();
    ShowClockState();
    m_around.Timer.Start();
}

void WatchList::ShowProgress() {
    if (m_around.Status == nullptr) {
        return;
    }
    if (m_engine->CycleRunning()) {
        m_around.Status->ShowRefreshProgress(m_engine->CycleDone(), m_engine->CycleTotal());
    } else {
        // Zero of zero stands for no cycle running.
        m_around.Status->ShowRefreshProgress(0, 0);
    }
}

// Asked every tick, shown only when it changed.
void WatchList::ShowClockState() {
    if (m_around.Status == nullptr) {
        return;
    }
    const ClockState state{.Settled = m_around.ClockSettled(), .Reading = m_around.ClockReading()};
    if (m_shownClock == state) {
        return;
    }
    m_shownClock = state;
    m_around.Status->ShowClockState(ClockStatusText(state), ClockStatusTip(state));
}

// Each row is appended and then filled as the last one. The columns are laid out once at the end,
// not for each item. The callback runs inside the store's walk over its rows, so it should make no
// store calls.
void WatchList::LoadItems() {
    m_around.Store.ForEachItem([this](const AuctionItem& item) {
        m_around.Rows.AppendRow();
        FillRow(m_around.Rows.RowCount() - 1, item);
    });
    m_around.Rows.Layout();
}

// The timer stands still for the whole tick, since a message box shown here keeps handling window
// messages and could otherwise let a second tick in. Every path must reach the Start at the end,
// or the count-down and the automatic refresh stop for good.
void WatchList::OnTimer() {
    m_around.Timer.Stop();
    if (!m_initialRefreshDone) {
        m_initialRefreshDone = true;
        RefreshAll();
    } else {
        // One minute is 60000 / 200 = 300 ticks, so a rate of 5 refreshes at the 1500th tick. With
        // 2000 ticks counted at a rate of 10, lowering it to 5 refreshes on the next tick. A rate
        // of 0 turns the automatic refresh off and leaves the count where it is. The product is
        // 64-bit so that a large rate can't overflow.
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
    const std::int64_t now = m_around.EbayNow();
    // Ticks come about five times a second but the clock counts whole seconds, so the near-end
    // check runs once for each new value. Testing for a difference, not for a later time, keeps it
    // going when the clock is set back.
    if (now != m_lastNearEndCheck) {
        m_lastNearEndCheck = now;
        ReadNearEnd(now);
    }
    ShowClockState();
    if (m_around.TakeKeysRejectedNotice()) {
        m_around.Messages.ShowMessage(FromUtf8(KeysRejectedMessage));
    }
    if (m_around.Store.TakeReplacedFileNotice()) {
        m_around.Messages.ShowMessage(std::wstring(ReplacedFileMessage));
    }
    m_around.Timer.Start();
}

// Gives items near their end reads of their own, outside the cycle: repeated ones while
// NearEndInterval names an interval for the time left, then one more after the end to fetch the
// result. Rows without an end time, never read or no longer shown are passed over.
void WatchList::ReadNearEnd(std::int64_t now) {
    for (int row = 1; row < m_around.Rows.RowCount(); ++row) {
        const std::int64_t endTime = m_around.Rows.Hidden(row, HiddenValue::EndTime);
        if (endTime <= 0 || m_around.Rows.Hidden(row, HiddenValue::NeverRead) != 0 ||
            m_around.Rows.Hidden(row, HiddenValue::LastOutcome) ==
                OutcomeCode(RefreshOutcome::NoLongerShown)) {
            continue;
        }
        const std::int64_t itemId = m_around.Rows.Hidden(row, HiddenValue::ItemId);
        const std::int64_t left = endTime - now;
        if (const std::optional<std::int64_t> interval = NearEndInterval(left)) {
            NearEndPlan& plan = m_nearEnd[itemId];
            // Counts from the later of the last request and the last good read. With an interval
            // of 60, a request at 1000 and a cycle's read at 1030, the next request is due at
            // 1090. A failed read does not move LastReadTime, so without LastAsked it would be
            // asked for again every second.
            const std::int64_t last =
                std::max(plan.LastAsked, m_around.Rows.Hidden(row, HiddenValue::LastReadTime));
            if (now - last >= *interval) {
                plan.LastAsked = now;
                m_engine->ReadNow(itemId);
            }
        } else if (left <= -FinalReadDelay && left > -FinalReadWindow) {
            // The final read is due from FinalReadDelay seconds after the end until just before
            // FinalReadWindow. FinalReadDone is set before the request, so later checks inside the
            // window don't repeat it.
            const auto plan = m_nearEnd.find(itemId);
            // Only items seen before their end: at start-up the first cycle reads the rest.
            if (plan != m_nearEnd.end() && !plan->second.FinalReadDone) {
                plan->second.FinalReadDone = true;
                m_engine->ReadNow(itemId);
            }
        }
    }
}

void WatchList::CountDown() {
    for (int row = 1; row < m_around.Rows.RowCount(); ++row) {
        ShowTimeLeft(row);
    }
}

void WatchList::ShowTimeLeft(int row) {
    const Rgb colour =
        FormatTimeLeft(row, m_around.Rows.Hidden(row, HiddenValue::EndTime), m_timeLeftText);
    m_around.Rows.SetTimeLeft(row, m_timeLeftText, colour);
}

void WatchList::RefreshAll(bool remember) {
    m_engine->StartCycle(remember);
}

// Returns ids and not row numbers, because rows can be sorted or deleted while the cycle works
// through them.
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
    // Until the first read is in, the row's cells hold placeholders. Taking the end time from them
    // would pass a placeholder on as the item's own.
    if (!m_awaitingFirstRead.contains(itemId)) {
        item.AuctionEndTime = m_around.Rows.Text(row, EndTimeColumn);
        item.TimeInSeconds = static_cast<int>(m_around.Rows.Hidden(row, HiddenValue::EndTime));
        item.LastReadTime = static_cast<int>(m_around.Rows.Hidden(row, HiddenValue::LastReadTime));
    }
    return item;
}

// A read that failed leaves the stored facts and the row's cells as they were and records
// why; the row shows that its facts are old. An added item whose first read failed shows
// that it was never read.
void WatchList::ApplyRead(AuctionItem& item, RefreshOutcome outcome) {
    // One call both tells whether this was the first read and ends the wait for it. It comes
    // before the row is looked up, so the id of a deleted item doesn't stay in the set.
    const bool firstRead = m_awaitingFirstRead.erase(item.ItemID) > 0;
    const int row = FindItemRow(item.ItemID);
    if (row == 0) {
        return;  // deleted meanwhile
    }
    item.LastOutcome = OutcomeCode(outcome);
    if (outcome == RefreshOutcome::Read) {
        item.LastReadTime = static_cast<int>(m_around.EbayNow());
        m_around.Store.UpdateItem(item);
        FillRow(row, item);
    } else {
        // Only the outcome is stored, because after a failed read `item` can't be relied on for
        // more than its seed; saving it whole could overwrite good facts.
        m_around.Store.RecordOutcome(item.ItemID, outcome);
        // The row still says that it is being read; filling it again replaces that with the look
        // of an item never read.
        if (firstRead) {
            FillRow(row, item);
        } else {
            m_around.Rows.SetHidden(row, HiddenValue::LastOutcome, item.LastOutcome);
            ShowHealth(row);
            ShowTimeLeft(row);
        }
    }
    // The columns fit what a read brought: at once for a read of its own (an added item, one
    // near its end), at the end for a cycle's reads.
    if (firstRead || !m_engine->CycleRunning()) {
        m_around.Rows.Layout();
    }
}

// Works only from the row's hidden values, so LastReadTime and LastOutcome must be set before the
// call.
void WatchList::ShowHealth(int row) {
    const RowHealth health = DescribeHealth(
        m_around.Rows.Hidden(row, HiddenValue::LastReadTime),
        OutcomeFromCode(static_cast<int>(m_around.Rows.Hidden(row, HiddenValue::LastOutcome))));
    m_around.Rows.SetHealth(row, health.Failed, health.Tip);
}

// Returns 0 for an item not in the grid, which no item row can have as its number. The likely row
// is only a hint, taken when it still holds the item; otherwise every row is searched.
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
    // Stripes go by position: row 1 gets the odd colour, row 2 the even one.
    const Rgb background = row % 2 == 1 ? OddRowBackground : EvenRowBackground;
    const bool neverRead = IsNeverRead(item);
    auto cells = MakeRowCells(item);
    if (neverRead) {
        // No 0.00, FREE or Ended that could pass for facts.
        for (int column = ItemNameColumn; column < TimeLeftColumn; ++column) {
            cells[column] = {std::wstring(NoFactText), std::nullopt};
        }
    }
    m_around.Rows.SetHidden(row, HiddenValue::ItemId, item.ItemID);
    for (int column = 0; column < TimeLeftColumn; ++column) {
        m_around.Rows.SetCell(row, column, cells[column].Text, background, cells[column].SortValue);
    }
    m_around.Rows.MakeLinkCell(row, ItemNumberColumn);
    // Matches OnGridClick, which ignores clicks on the seller cells of a row never read.
    if (!neverRead) {
        m_around.Rows.MakeLinkCell(row, SellerColumn);
        m_around.Rows.MakeLinkCell(row, SellerReputationColumn);
    }
    // These must be in place before ShowHealth and FormatTimeLeft below, which read them back from
    // the row; with a recycled or new row they would otherwise judge old values.
    m_around.Rows.SetHidden(row, HiddenValue::EndTime, item.TimeInSeconds);
    m_around.Rows.SetHidden(row, HiddenValue::LastReadTime, item.LastReadTime);
    m_around.Rows.SetHidden(row, HiddenValue::NeverRead, neverRead ? 1 : 0);
    m_around.Rows.SetHidden(row, HiddenValue::LastOutcome, item.LastOutcome);
    ShowHealth(row);
    const Rgb colour = FormatTimeLeft(row, item.TimeInSeconds, m_timeLeftText);
    m_around.Rows.SetCell(row, TimeLeftColumn, m_timeLeftText, background);
    m_around.Rows.SetTimeLeft(row, m_timeLeftText, colour);
}

// The row's standing is settled first: an item no longer shown or never read gets a grey text and
// returns early, so it can't raise an alert.
Rgb WatchList::FormatTimeLeft(int row, std::int64_t endTime, std::wstring& text) {
    const RowStanding standing = StandingOf(
        m_around.Rows.Hidden(row, HiddenValue::NeverRead) != 0,
        OutcomeFromCode(static_cast<int>(m_around.Rows.Hidden(row, HiddenValue::LastOutcome))));
    if (standing == RowStanding::NoLongerShown) {
        text = NoLongerOnEbayText;
        return GreyText;
    }
    if (standing == RowStanding::NeverRead) {
        text = NotReadYetText;
        return GreyText;
    }
    const TimeLeftLook look = DescribeTimeLeft(endTime, m_around.EbayNow(), text);
    const std::int64_t noticeSeconds = std::int64_t{m_settings.Timing.NotifyMinutes} * 60;
    // With NotifyMinutes at 10 the limit is 600 seconds: 599 left raises the alert, while 600 or 0
    // does not. At 0 minutes no value passes both tests, so alerts are off. Until the clock has
    // settled the row stays unmarked, and a later tick raises the alert if there is still time.
    if (look.SecondsLeft > 0 && look.SecondsLeft < noticeSeconds &&
        m_around.Rows.Hidden(row, HiddenValue::Alerted) == 0 && m_around.ClockSettled()) {
        // Marked before the alert shows, in case showing it lets another tick run.
        m_around.Rows.SetHidden(row, HiddenValue::Alerted, 1);
        const std::wstring itemNumber = m_around.Rows.Text(row, ItemNumberColumn);
        m_around.Alerts.ShowEndingAlert(
            itemNumber, m_around.Rows.Text(row, ItemNameColumn),
            BuildUrl(ItemPageUrlFormat, SelectedSite().Domain, itemNumber),
            m_settings.Timing.Alerts);
    }
    return look.Colour;
}

void WatchList::OnAddToList(const std::wstring& entryText) {
    const std::optional<EnteredItem> entered = ReadEnteredItem(entryText);
    if (!entered) {
        m_around.Messages.ShowMessage(std::wstring(InvalidItemNumberMessage));
        m_around.Form.FocusItemNumberEntry();
        return;
    }
    // A pasted address names its site: the item is read from there.
    if (entered->Site && static_cast<int>(*entered->Site) != m_settings.CountryIndex) {
        // The site has to change before the read is asked for, because the engine takes the site
        // from SelectedSite. OnSiteChange does not touch the form, so the form's choice is set
        // separately.
        OnSiteChange(static_cast<int>(*entered->Site));
        m_around.Form.ShowSites(m_settings.CountryIndex);
    }
    const std::optional<std::wstring> itemNumber = entered->Number;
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
    // The order matters from here on: ShowReading puts the id into the row, where ReadSeed looks
    // for it, and the id must be marked as awaiting its first read before ReadNow, or the seed
    // would be taken from the placeholders.
    item.ItemID = *itemId;
    m_around.Rows.AppendRow();
    ShowReading(m_around.Rows.RowCount() - 1, item);
    m_around.Rows.Layout();
    m_awaitingFirstRead.insert(*itemId);
    m_engine->ReadNow(*itemId);
}

// A row whose page is on its way: its number, "Reading…", and no facts yet, shown as a
// never-read row shows them.
void WatchList::ShowReading(int row, const AuctionItem& item) {
    const Rgb background = row % 2 == 1 ? OddRowBackground : EvenRowBackground;
    m_around.Rows.SetHidden(row, HiddenValue::ItemId, item.ItemID);
    // An end time of 0 together with NeverRead keeps the row out of the near-end reads and its
    // count-down from raising an alert.
    m_around.Rows.SetHidden(row, HiddenValue::EndTime, 0);
    m_around.Rows.SetHidden(row, HiddenValue::LastReadTime, 0);
    m_around.Rows.SetHidden(row, HiddenValue::NeverRead, 1);
    m_around.Rows.SetHidden(row, HiddenValue::LastOutcome, 0);
    m_around.Rows.SetCell(row, ItemNumberColumn, item.eBayItemNumber, background);
    m_around.Rows.MakeLinkCell(row, ItemNumberColumn);
    m_around.Rows.SetCell(row, ItemNameColumn, std::wstring(ReadingItemName), background);
    for (int column = EndTimeColumn; column < TimeLeftColumn; ++column) {
        m_around.Rows.SetCell(row, column, std::wstring(NoFactText), background);
    }
    m_around.Rows.SetCell(row, TimeLeftColumn, L"", background);
    ShowTimeLeft(row);
}

void WatchList::OnRefresh() {
    RefreshAll(true);
}

void WatchList::OnDeleteItem() {
    // Ids are collected before the question is asked, as row numbers may no longer fit once it is
    // answered.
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
    // Goes from the bottom up because deleting a row moves those below it. Going down, deleting
    // row 2 would turn row 3 into row 2, and the loop would step past it.
    for (int row = m_around.Rows.RowCount() - 1; row >= 1; --row) {
        const std::int64_t itemId = m_around.Rows.Hidden(row, HiddenValue::ItemId);
        if (chosen.contains(itemId)) {
            // Forgets the item's near-end plan along with its row. A read still under way finds no
            // row in ApplyRead and is dropped there.
            m_nearEnd.erase(itemId);
            m_around.Rows.DeleteRow(row);
        }
    }
    m_around.Rows.Layout();
}

// Opens one page only, that of the topmost selected row, however many are selected.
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
    // A row never read has no seller to open.
    if (column != ItemNumberColumn && m_around.Rows.Hidden(row, HiddenValue::NeverRead) != 0) {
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
            // The feedback page goes by the seller's name, so its address is built from the seller
            // column and not from the reputation that was clicked.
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
    // Passes the whole settings, not just the index, since a store that has no settings row yet
    // needs the timing to create one.
    m_around.Store.SaveCountryIndex(m_settings);
}

void WatchList::OnPreferences() {
    // Serves only as a test that stored settings can be read; the values are not used, and the
    // dialog starts from the timing in use.
    if (!m_around.Store.ReadSettings()) {
        return;
    }
    const std::optional<Preferences> edited = m_around.PreferencesDialog.Edit(m_settings.Timing);
    if (!edited || *edited == m_settings.Timing) {
        return;
    }
    // Takes effect in memory first, so the next tick already counts with the new rate and notice
    // period. Cancelling or changing nothing returned above without a write.
    m_settings.Timing = *edited;
    m_around.Store.SavePreferences(*edited);
}

}  // namespace gavelon
