#include "core/list/WatchList.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/PageUrls.h"
#include "core/alerts/AlertRules.h"
#include "core/list/ItemAddress.h"
#include "core/list/ListingResult.h"
#include "core/list/RowHealth.h"
#include "core/list/RowTexts.h"
#include "core/list/TimeLeft.h"
#include "core/refresh/NearEnd.h"

namespace gavelon {

namespace {

// An alert this close to the end is shown as critical.
constexpr std::int64_t CriticalSeconds = 120;
// The computer is kept awake through an auction's last ten minutes.
constexpr std::int64_t KeepAwakeSeconds = 600;

}  // namespace

WatchList::WatchList(ListScreen screen, WatchListStore& store, EbayTimeSource clock,
                     ItemReads reads)
    : m_screen(screen),
      m_store(store),
      m_clock(std::move(clock)),
      m_reads(std::move(reads)),
      m_alertLeads(AlertLeads(m_settings.Timing)),
      m_schedule(m_clock.Now),
      m_status(m_screen.Status, m_screen.Messages, m_store,
               {.ClockSettled = m_clock.Settled,
                .ClockReading = m_clock.Reading,
                .TakeKeysRejectedNotice = std::move(m_reads.TakeKeysRejectedNotice)}),
      m_engine(std::make_unique<RefreshEngine>(EngineHooks())),
      m_history(m_store, m_reads.PostToWindow),
      m_loading(
          m_store, m_screen.Messages, m_reads.PostToWindow,
          [this](StoredList& list) { TakeLoaded(list); },
          [this](const std::wstring& entered) { AddEntered(entered); }) {
    m_engine->SetDownloadsAtOnce(m_reads.DownloadsAtOnce);
}

RefreshEngine::Hooks WatchList::EngineHooks() {
    return RefreshEngine::Hooks{
        .Read = m_reads.Refresh,
        .RunInBackground = m_reads.RunInBackground,
        .PostToWindow = m_reads.PostToWindow,
        // The order the rows show: what the user looks at first is read first.
        .CycleItems = [this] { return m_screen.Rows.ShownOrder(); },
        .Seed = [this](ItemId itemId) { return ReadSeed(itemId); },
        .Site = [this](const AuctionItem& item) -> const SiteInfo& { return SiteOf(item); },
        .Apply = [this](AuctionItem& item, RefreshOutcome outcome) { ApplyRead(item, outcome); },
        .CycleChanged =
            [this] {
                // The columns fit the texts read in the cycle.
                if (!m_engine->CycleRunning()) {
                    m_screen.Rows.Layout();
                    m_screen.Rows.RedrawAll();
                }
                ShowProgress();
            },
    };
}

const SiteInfo& WatchList::SelectedSite() const {
    return SiteTable[static_cast<std::size_t>(m_settings.CountryIndex)];
}

const SiteInfo& WatchList::SiteOf(const AuctionItem& item) const {
    const std::optional<std::size_t> site = SiteOfDomain(item.Domain);
    return site ? SiteTable[*site] : SelectedSite();
}

void WatchList::GiveSite(AuctionItem& item) const {
    item.Domain = SiteOf(item).Domain;
}

WatchList::~WatchList() {
    *m_alive = false;
}

void WatchList::Start() {
    m_clock.StartSync();
    m_loading.AskForList();
    ShowProgress();
    m_status.ShowClockState();
    m_status.ShowSaveState();
    m_screen.Timer.Start();
}

void WatchList::TakeLoaded(StoredList& list) {
    if (list.Settings) {
        m_settings = *list.Settings;
        m_alertLeads = AlertLeads(m_settings.Timing);
        m_hasSettingsRow = true;
    }
    if (m_settings.CountryIndex < 0 || m_settings.CountryIndex >= static_cast<int>(SiteCount)) {
        m_settings.CountryIndex = UnitedStatesSite;
    }
    m_screen.Form.ShowSites(m_settings.CountryIndex);
    LoadItems(list);
    m_status.ShowSaveState();
}

void WatchList::ShowProgress() {
    m_status.ShowProgress(m_engine->CycleRunning(), m_engine->CycleDone(), m_engine->CycleTotal());
}

// The database is read once; from then on the items live here.
void WatchList::LoadItems(StoredList& list) {
    for (AuctionItem& item : list.Items) {
        // Kept in memory only: the next read stores it with the facts.
        GiveSite(item);
        m_items.Load(std::move(item));
    }
    // An id once given is not given again, whatever was kept under it.
    m_items.ReserveIdsUpTo(list.HighestIdGiven);
    LoadChoices(list.Choices);
    for (const ItemId itemId : m_items.Order()) {
        m_screen.Rows.AddRow(itemId);
        FillRow(itemId);
    }
    m_screen.Rows.Layout();
}

void WatchList::Tick() {
    m_screen.Timer.Stop();
    // The first refresh waits for the list.
    if (m_loading.Loaded() && m_schedule.TakeRefreshDue(m_settings.Timing.RefreshRate)) {
        RefreshAll();
    }
    CountDown();
    const std::int64_t now = m_clock.Now();
    if (const std::optional<std::int64_t> check = m_schedule.TakeNearEndCheck()) {
        ReadNearEnd(*check);
    }
    m_status.ShowClockState();
    m_status.ShowSaveState();
    if (m_screen.Sleep != nullptr) {
        m_screen.Sleep->Hold(AnyInLastMinutes(now));
    }
    m_screen.Timer.Start();
    m_status.ShowNotices();
}

bool WatchList::AnyInLastMinutes(std::int64_t now) const {
    if (m_alertLeads.empty() || !m_loading.Loaded()) {
        return false;
    }
    return std::ranges::any_of(m_items.Order(), [&](ItemId itemId) {
        const WatchedItem& record = *m_items.Find(itemId);
        const std::int64_t left = record.Facts.TimeInSeconds - now;
        return !record.Choices.NoAlerts && record.Facts.TimeInSeconds > 0 && left > 0 &&
               left <= KeepAwakeSeconds;
    });
}

void WatchList::ReadNearEnd(std::int64_t now) {
    // A copy: a read that answers at once may let a command change the list.
    const std::vector<ItemId> order = m_items.Order();
    for (const ItemId itemId : order) {
        WatchedItem* record = m_items.Find(itemId);
        if (record == nullptr) {
            continue;
        }
        const AuctionItem& facts = record->Facts;
        const std::int64_t endTime = facts.TimeInSeconds;
        if (endTime <= 0 || record->AwaitingFirstRead || IsNeverRead(facts) ||
            facts.LastOutcome == OutcomeCode(RefreshOutcome::NoLongerShown)) {
            continue;
        }
        if (TakeNearEndRead(record->NearEnd, endTime, facts.LastReadTime, now)) {
            m_engine->ReadNow(itemId);
        }
    }
}

// Only the cells whose text or colour changed, given to the grid together.
void WatchList::CountDown() {
    const std::vector<ItemId> order = m_items.Order();
    std::vector<TimeLeftShown> changed;
    for (const ItemId itemId : order) {
        if (WatchedItem* record = m_items.Find(itemId)) {
            if (std::optional<TimeLeftShown> shown = NextTimeLeft(*record, true)) {
                changed.push_back(std::move(*shown));
            }
        }
    }
    if (!changed.empty()) {
        m_screen.Rows.SetTimeLefts(changed);
    }
}

void WatchList::ShowTimeLeft(WatchedItem& record, bool onlyChanged) {
    if (const std::optional<TimeLeftShown> shown = NextTimeLeft(record, onlyChanged)) {
        m_screen.Rows.SetTimeLeft(shown->Item, shown->Text, shown->Colour);
    }
}

std::optional<TimeLeftShown> WatchList::NextTimeLeft(WatchedItem& record, bool onlyChanged) {
    const Rgb colour = FormatTimeLeft(record, m_timeLeftText);
    if (onlyChanged && record.ShownTimeLeft == m_timeLeftText && record.ShownColour == colour) {
        return std::nullopt;
    }
    record.ShownTimeLeft = m_timeLeftText;
    record.ShownColour = colour;
    return TimeLeftShown{record.Facts.ItemID, m_timeLeftText, colour};
}

void WatchList::RefreshAll(bool remember) {
    m_engine->StartCycle(remember);
}

// What a read starts from: the item's number and the end it has, which a page whose end time
// does not read leaves as it was. An item never read has no end to keep.
std::optional<AuctionItem> WatchList::ReadSeed(ItemId itemId) const {
    const WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return std::nullopt;
    }
    // Not before the time eBay asked for: a cycle passes the item over, a read of its own is
    // dropped.
    if (m_clock.Now() < record->ReadHeldUntil) {
        return std::nullopt;
    }
    AuctionItem item;
    item.ItemID = record->Facts.ItemID;
    item.eBayItemNumber = record->Facts.eBayItemNumber;
    item.Domain = record->Facts.Domain;
    if (!record->AwaitingFirstRead) {
        item.AuctionEndTime = record->Facts.AuctionEndTime;
        item.TimeInSeconds = record->Facts.TimeInSeconds;
        item.LastReadTime = record->Facts.LastReadTime;
        // Kept when a read names no photo.
        item.PhotoAddress = record->Facts.PhotoAddress;
    }
    return item;
}

// A read that failed leaves the item's facts as they were and records why; the row shows that
// its facts are old. An added item whose first read failed shows that it was never read.
void WatchList::ApplyRead(AuctionItem& item, RefreshOutcome outcome) {
    WatchedItem* record = m_items.Find(item.ItemID);
    if (record == nullptr) {
        return;  // deleted meanwhile
    }
    // Read on the site the item was moved away from meanwhile: none of it is kept, and the
    // item is read on its new site.
    if (SiteOfDomain(item.Domain) != SiteOfDomain(record->Facts.Domain)) {
        m_engine->ReadNow(item.ItemID);
        return;
    }
    const bool firstRead = std::exchange(record->AwaitingFirstRead, false);
    const int outcomeCode = OutcomeCode(outcome);
    const std::int64_t now = m_clock.Now();
    record->ReadHeldUntil =
        outcome == RefreshOutcome::AskedToWait && item.WaitSeconds > 0 ? now + item.WaitSeconds : 0;
    item.WaitSeconds = 0;
    if (outcome == RefreshOutcome::Read) {
        // The first read after the end holds the final price: a history row of its own.
        const bool final = item.TimeInSeconds > 0 && now >= item.TimeInSeconds &&
                           record->Facts.LastReadTime < item.TimeInSeconds;
        item.LastOutcome = outcomeCode;
        item.LastReadTime = now;
        item.Result = KeptResult(item, record->Facts.Result, now);
        const AuctionItem before = std::exchange(record->Facts, item);
        m_store.UpdateItem(item);
        m_store.RecordSample(item.ItemID, SampleOf(item, now, item.ReadSource, final));
        FillRow(item.ItemID);
        m_history.Recorded(item.ItemID);
        // A first read has nothing before it to compare with.
        if (!firstRead && !record->Choices.NoAlerts) {
            for (const AlertCause cause :
                 RulesSetOff(before, item, record->Choices, m_settings.Timing.Rules,
                             record->NearEnd.Seen)) {
                RaiseAlert(item, cause, RuleText(cause, item));
            }
            if (m_remote != nullptr) {
                m_remote->ReadFound(before, item, record->Choices, ItemLink(item),
                                    record->NearEnd.Seen, now);
            }
        }
        if (before.Result == 0 && item.Result != 0) {
            m_screen.Alerts.AuctionOver(item.eBayItemNumber);
        }
    } else {
        record->Facts.LastOutcome = outcomeCode;
        m_store.RecordOutcome(item.ItemID, outcome);
        if (firstRead) {
            FillRow(item.ItemID);
        } else {
            ShowHealth(*record);
            ShowTimeLeft(*record);
        }
    }
    // The columns fit what a read brought: at once for a read of its own (an added item, one
    // near its end), at the end for a cycle's reads.
    if (firstRead || !m_engine->CycleRunning()) {
        m_screen.Rows.Layout();
    }
}

void WatchList::ShowHealth(const WatchedItem& record) {
    const RowHealth health = DescribeHealth(
        record.Facts.LastReadTime, OutcomeFromCode(record.Facts.LastOutcome),
        SiteOfDomain(record.Facts.Domain).value_or(UnitedStatesSite), record.ReadHeldUntil);
    m_screen.Rows.SetHealth(record.Facts.ItemID, health.Failed, health.Tip);
}

void WatchList::FillRow(ItemId itemId) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return;
    }
    const AuctionItem& item = record->Facts;
    // The stripes are the view's, over the rows as they show.
    const Rgb background = PlainRowBackground;
    const bool neverRead = IsNeverRead(item);
    auto cells = MakeRowCells(item);
    // The end orders both time columns.
    const std::optional<double> endOrder = static_cast<double>(item.TimeInSeconds);
    cells[EndTimeColumn].SortValue = endOrder;
    if (neverRead) {
        // No 0.00, FREE or Ended that could pass for facts.
        for (int column = ItemNameColumn; column < TimeLeftColumn; ++column) {
            cells[column] = {std::wstring(NoFactText),
                             column == EndTimeColumn ? endOrder : std::nullopt};
        }
    }
    const bool aboveMyMax = !neverRead && BidAboveMyMax(item, record->Choices);
    for (int column = 0; column < TimeLeftColumn; ++column) {
        m_screen.Rows.SetCell(itemId, column, cells[column].Text,
                              column == BidColumn && aboveMyMax ? AboveMyMaxBackground : background,
                              cells[column].SortValue);
    }
    const RowCell total =
        neverRead ? RowCell{std::wstring(NoFactText), std::nullopt} : TotalCell(item);
    m_screen.Rows.SetCell(itemId, TotalColumn, total.Text, background, total.SortValue);
    m_screen.Rows.SetCellTip(itemId, BidColumn,
                             aboveMyMax ? std::wstring(AboveMyMaxTip) : std::wstring());
    ShowChoices(*record, background);
    m_screen.Rows.MakeLinkCell(itemId, ItemNumberColumn);
    if (!neverRead) {
        m_screen.Rows.MakeLinkCell(itemId, SellerColumn);
        m_screen.Rows.MakeLinkCell(itemId, SellerReputationColumn);
    }
    m_screen.Rows.SetEndTimeTip(itemId,
                                neverRead ? std::wstring() : LocalEndTip(item.TimeInSeconds));
    ShowHealth(*record);
    const Rgb colour = FormatTimeLeft(*record, m_timeLeftText);
    m_screen.Rows.SetCell(itemId, TimeLeftColumn, m_timeLeftText, background, endOrder);
    m_screen.Rows.SetTimeLeft(itemId, m_timeLeftText, colour);
    record->ShownTimeLeft = m_timeLeftText;
    record->ShownColour = colour;
}

void WatchList::ShowChoices(const WatchedItem& record, Rgb background) {
    const ItemId itemId = record.Facts.ItemID;
    m_screen.Rows.SetCell(itemId, SiteColumn, std::wstring(SiteOf(record.Facts).CountryName),
                          background);
    const RowCell myMax = MyMaxCell(record.Facts, record.Choices);
    m_screen.Rows.SetCell(itemId, MyMaxColumn, myMax.Text, background, myMax.SortValue);
    m_screen.Rows.SetCell(itemId, NoteColumn, NoteCell(record.Choices).Text, background);
}

Rgb WatchList::FormatTimeLeft(WatchedItem& record, std::wstring& text) {
    const AuctionItem& item = record.Facts;
    const RowStanding standing = StandingOf(record.AwaitingFirstRead || IsNeverRead(item),
                                            OutcomeFromCode(item.LastOutcome));
    if (standing == RowStanding::NoLongerShown) {
        text = NoLongerOnEbayText;
        return GreyText;
    }
    if (standing == RowStanding::NeverRead) {
        text = NotReadYetText;
        return GreyText;
    }
    const TimeLeftLook look =
        DescribeTimeLeft(item.TimeInSeconds, m_clock.Now(), text, item.Result);
    const std::optional<int> lead = DueLead(m_alertLeads, look.SecondsLeft, record.AlertedLead);
    if (lead && !record.Choices.NoAlerts && m_clock.Settled()) {
        // Marked before the alert shows, in case showing it lets another tick run.
        record.AlertedLead = *lead;
        RaiseAlert(item, AlertCause::Lead, LeadText(*lead), look.SecondsLeft < CriticalSeconds);
    }
    if (m_remote != nullptr && look.SecondsLeft > 0 && !record.Choices.NoAlerts &&
        m_clock.Settled()) {
        m_remote->TimeLeft(item, ItemLink(item), look.SecondsLeft, m_clock.Now());
    }
    return look.Colour;
}

std::wstring WatchList::ItemLink(const AuctionItem& item) const {
    return BuildUrl(ItemLinkUrlFormat, SiteOf(item).Domain, item.eBayItemNumber);
}

void WatchList::RaiseAlert(const AuctionItem& item, AlertCause cause, std::wstring why,
                           bool critical) {
    m_screen.Alerts.ShowAlert(
        {
            .ItemNumber = item.eBayItemNumber,
            .ItemName = item.ItemName,
            .ItemPageUrl = ItemLink(item),
            .Cause = cause,
            .Why = std::move(why),
            .Critical = critical,
            .Bid = IsNeverRead(item) ? -1.0 : item.CurrentBid,
            .CurrencyUnit = item.CurrencyUnit,
        },
        m_settings.Timing.Alerts);
}

void WatchList::AddEntered(const std::wstring& entryText) {
    if (m_loading.HoldUntilLoaded(entryText)) {
        return;
    }
    if (NamesSeveral(entryText)) {
        AddSeveralEntered(entryText);
        return;
    }
    const std::optional<EnteredItem> entered = ReadEnteredItem(entryText);
    if (!entered) {
        m_screen.Messages.ShowMessage(InvalidItemNumber{});
        m_screen.Form.FocusItemNumberEntry();
        return;
    }
    const std::wstring& itemNumber = entered->Number;
    if (m_items.ContainsItemNumber(itemNumber)) {
        m_screen.Messages.ShowMessage(DuplicateItem{});
        m_screen.Form.FocusItemNumberEntry();
        return;
    }
    AuctionItem item;
    item.eBayItemNumber = itemNumber;
    // A pasted address names its site; a bare number is on the site selected.
    item.Domain = entered->Site ? SiteTable[*entered->Site].Domain : SelectedSite().Domain;
    WatchedItem& record = m_items.Add(std::move(item));
    const ItemId itemId = record.Facts.ItemID;
    // Stored before its page is read, so that the item survives whatever the read does. A
    // store that writes later keeps the write until the file takes it; one that refuses at
    // once would leave a row that vanishes at the next start.
    if (!m_store.InsertItem(record.Facts)) {
        m_items.Remove(itemId);
        m_screen.Messages.ShowMessage(ItemNotSaved{});
        return;
    }
    record.AwaitingFirstRead = true;
    m_screen.Rows.AddRow(itemId);
    ShowReading(itemId);
    m_screen.Rows.Layout();
    m_engine->ReadNow(itemId);
}

// A row whose page is on its way: its number, "Reading…", and no facts yet, shown as a
// never-read row shows them.
void WatchList::ShowReading(ItemId itemId) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return;
    }
    // The stripes are the view's, over the rows as they show.
    const Rgb background = PlainRowBackground;
    m_screen.Rows.SetCell(itemId, ItemNumberColumn, record->Facts.eBayItemNumber, background);
    m_screen.Rows.MakeLinkCell(itemId, ItemNumberColumn);
    m_screen.Rows.SetCell(itemId, ItemNameColumn, std::wstring(ReadingItemName), background);
    for (int column = EndTimeColumn; column < TimeLeftColumn; ++column) {
        m_screen.Rows.SetCell(itemId, column, std::wstring(NoFactText), background,
                              column == EndTimeColumn ? std::optional<double>(0) : std::nullopt);
    }
    m_screen.Rows.SetCell(itemId, TotalColumn, std::wstring(NoFactText), background);
    m_screen.Rows.SetCell(itemId, TimeLeftColumn, L"", background, 0);
    ShowChoices(*record, background);
    ShowHealth(*record);
    ShowTimeLeft(*record);
}

void WatchList::RequestRefreshAll() {
    RefreshAll(true);
}

void WatchList::DeleteSelected() {
    const std::vector<std::int64_t> chosen = m_screen.Rows.SelectedItems();
    if (chosen.empty() || !m_screen.Messages.AskYesNo(DeleteSelectedQuestion{})) {
        return;
    }
    // While the question was open other handlers may have sorted or deleted rows: the chosen
    // items still in the list are deleted together.
    std::vector<ItemId> remaining;
    for (const ItemId itemId : chosen) {
        if (m_items.Find(itemId) != nullptr) {
            remaining.push_back(itemId);
        }
    }
    if (remaining.empty()) {
        return;
    }
    if (!m_store.DeleteItems(remaining)) {
        m_screen.Messages.ShowMessage(ItemNotRemoved{});
        return;
    }
    for (const ItemId itemId : remaining) {
        m_items.Remove(itemId);
        m_screen.Rows.RemoveRow(itemId);
    }
    m_screen.Rows.Layout();
}

void WatchList::OpenSelectedInBrowser() {
    for (const ItemId itemId : m_screen.Rows.SelectedItems()) {
        if (const WatchedItem* record = m_items.Find(itemId)) {
            OpenPage(ItemLinkUrlFormat, *record);
            return;
        }
    }
}

void WatchList::OpenCell(ItemId itemId, int column) {
    const WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return;
    }
    const AuctionItem& item = record->Facts;
    // A row never read has no seller to open.
    if (column != ItemNumberColumn && (record->AwaitingFirstRead || IsNeverRead(item))) {
        return;
    }
    switch (column) {
        case ItemNumberColumn:
            OpenPage(ItemLinkUrlFormat, *record);
            break;
        case SellerColumn:
            OpenPage(SellerPageUrlFormat, *record, item.Seller);
            break;
        case SellerReputationColumn:
            OpenPage(FeedbackPageUrlFormat, *record, item.Seller);
            break;
        default:
            break;
    }
}

void WatchList::OpenPage(std::wstring_view urlFormat, const WatchedItem& record,
                         std::optional<std::wstring_view> value) {
    m_screen.Browser.Open(BuildUrl(urlFormat, SiteOf(record.Facts).Domain,
                                   value.value_or(record.Facts.eBayItemNumber)));
}

void WatchList::SelectSite(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= static_cast<int>(SiteCount)) {
        return;
    }
    m_settings.CountryIndex = siteIndex;
    // The write makes the preferences row when there was none.
    if (m_store.SaveCountryIndex(m_settings)) {
        m_hasSettingsRow = true;
    }
}

void WatchList::EditPreferences() {
    if (!m_hasSettingsRow) {
        return;
    }
    const std::optional<Preferences> edited = m_screen.PreferencesDialog.Edit(m_settings.Timing);
    if (!edited || *edited == m_settings.Timing) {
        return;
    }
    m_settings.Timing = *edited;
    m_alertLeads = AlertLeads(m_settings.Timing);
    m_store.SavePreferences(*edited);
}

}  // namespace gavelon
