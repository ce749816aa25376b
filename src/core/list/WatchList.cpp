#include "core/list/WatchList.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/PageUrls.h"
#include "core/alerts/AlertRules.h"
#include "core/alerts/EndingAlertDue.h"
#include "core/list/ItemAddress.h"
#include "core/list/ListingResult.h"
#include "core/list/RowHealth.h"
#include "core/list/RowTexts.h"
#include "core/list/TimeLeft.h"
#include "core/refresh/NearEnd.h"

namespace gavelon {

namespace {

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
      m_schedule(m_clock.Now, m_clock.Settled),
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
    if (m_items.Size() > 0) {
        m_screen.Rows.AddRows(m_items.Order());
    }
    const std::int64_t now = m_clock.Now();
    for (const ItemId itemId : m_items.Order()) {
        CountDownItem(*m_items.Find(itemId), now);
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

// Only the rows whose time left shows otherwise, told together.
void WatchList::CountDown() {
    const std::vector<ItemId> order = m_items.Order();
    const std::int64_t now = m_clock.Now();
    std::vector<std::int64_t> changed;
    for (const ItemId itemId : order) {
        if (WatchedItem* record = m_items.Find(itemId);
            record != nullptr && CountDownItem(*record, now)) {
            changed.push_back(itemId);
        }
    }
    if (!changed.empty()) {
        m_screen.Rows.TimeLeftsChanged(changed);
    }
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
        ShowRow(item.ItemID, AllRowFacts);
        m_history.Recorded(item.ItemID);
        // A first read has nothing before it to compare with.
        if (!firstRead && !record->Choices.NoAlerts) {
            for (const AlertCause cause :
                 RulesSetOff(before, item, record->Choices, m_settings.Timing.Rules,
                             record->NearEnd.Seen)) {
                RaiseAlert(item, cause);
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
        ShowRow(item.ItemID, firstRead ? AllRowFacts : HealthFacts | TimeLeftFacts);
    }
    // The columns fit what a read brought: at once for a read of its own (an added item, one
    // near its end), at the end for a cycle's reads.
    if (firstRead || !m_engine->CycleRunning()) {
        m_screen.Rows.Layout();
    }
}

std::optional<RowRecord> WatchList::Record(ItemId itemId) const {
    const WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return std::nullopt;
    }
    const AuctionItem& item = record->Facts;
    const bool noFacts = IsNeverRead(item);
    return RowRecord{
        .Facts = &item,
        .Choices = &record->Choices,
        .Standing =
            StandingOf(record->AwaitingFirstRead || noFacts, OutcomeFromCode(item.LastOutcome)),
        .NoFacts = noFacts,
        .ReadingNow = record->AwaitingFirstRead,
        .AboveMyMax = !noFacts && BidAboveMyMax(item, record->Choices),
        .Site = static_cast<std::size_t>(&SiteOf(item) - SiteTable.data()),
        .Health = {.Outcome = OutcomeFromCode(item.LastOutcome),
                   .LastRead = item.LastReadTime,
                   .HeldUntil = record->ReadHeldUntil},
        .TimeLeft = TimeLeftOf(*record, m_clock.Now()),
    };
}

void WatchList::ShowRow(ItemId itemId, RowFacts facts) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr) {
        return;
    }
    CountDownItem(*record, m_clock.Now());
    m_screen.Rows.ItemChanged(itemId, facts | TimeLeftFacts);
}

TimeLeftValue WatchList::TimeLeftOf(const WatchedItem& record, std::int64_t now) const {
    const AuctionItem& item = record.Facts;
    switch (StandingOf(record.AwaitingFirstRead || IsNeverRead(item),
                       OutcomeFromCode(item.LastOutcome))) {
        case RowStanding::NoLongerShown:
            return {.Kind = TimeLeftKind::NoLongerShown};
        case RowStanding::NeverRead:
            return {.Kind = TimeLeftKind::NeverRead};
        case RowStanding::Facts:
            break;
    }
    return TimeLeftAt(item.TimeInSeconds, now, item.Result);
}

bool WatchList::CountDownItem(WatchedItem& record, std::int64_t now) {
    const TimeLeftValue left = TimeLeftOf(record, now);
    const AuctionItem& item = record.Facts;
    if (const std::optional<DueEndingAlert> due = EndingAlertDue(
            m_alertLeads, left, record.AlertedLead, record.Choices, m_clock.Settled())) {
        // Marked before the alert shows, in case showing it lets another tick run.
        record.AlertedLead = due->LeadMinutes;
        RaiseAlert(item, AlertCause::Lead, due->LeadMinutes, due->Critical);
    }
    if (m_remote != nullptr && left.SecondsLeft > 0 && !record.Choices.NoAlerts &&
        m_clock.Settled()) {
        m_remote->TimeLeft(item, ItemLink(item), left.SecondsLeft, now);
    }
    const TimeLeftValue shown = AsShown(left);
    if (record.ShownTimeLeft == shown) {
        return false;
    }
    record.ShownTimeLeft = shown;
    return true;
}

std::wstring WatchList::ItemLink(const AuctionItem& item) const {
    return BuildUrl(ItemLinkUrlFormat, SiteOf(item).Domain, item.eBayItemNumber);
}

void WatchList::RaiseAlert(const AuctionItem& item, AlertCause cause, int leadMinutes,
                           bool critical) {
    m_screen.Alerts.ShowAlert(
        {
            .ItemNumber = item.eBayItemNumber,
            .ItemName = item.ItemName,
            .ItemPageUrl = ItemLink(item),
            .Cause = cause,
            .LeadMinutes = leadMinutes,
            .Result = item.Result,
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
    ShowRow(itemId, AllRowFacts);
    m_screen.Rows.Layout();
    m_engine->ReadNow(itemId);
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
