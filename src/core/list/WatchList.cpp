#include "core/list/WatchList.h"

#include <malloc.h>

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
#include "store/DatabaseStartup.h"

namespace gavelon {

namespace {

// An alert this close to the end is shown as critical.
constexpr std::int64_t CriticalSeconds = 120;
// The computer is kept awake through an auction's last ten minutes.
constexpr std::int64_t KeepAwakeSeconds = 600;

}  // namespace

WatchList::WatchList(WatchListSurroundings surroundings)
    : m_around(std::move(surroundings)),
      m_alertLeads(AlertLeads(m_settings.Timing)),
      m_schedule(m_around.EbayNow),
      m_engine(std::make_unique<RefreshEngine>(EngineHooks())),
      m_history(m_around.Store, m_around.PostToWindow) {
    m_engine->SetDownloadsAtOnce(m_around.DownloadsAtOnce);
}

RefreshEngine::Hooks WatchList::EngineHooks() {
    return RefreshEngine::Hooks{
        .Read = m_around.Refresh,
        .RunInBackground = m_around.RunInBackground,
        .PostToWindow = m_around.PostToWindow,
        // The order the rows show: what the user looks at first is read first.
        .CycleItems = [this] { return m_around.Rows.ShownOrder(); },
        .Seed = [this](ItemId itemId) { return ReadSeed(itemId); },
        .Site = [this](const AuctionItem& item) -> const SiteInfo& { return SiteOf(item); },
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

// The window never waits for the file: the list is read on the database's thread, which
// waits out another program's lock, and shows when it arrives.
void WatchList::Start() {
    m_around.StartClockSync();
    AskForList();
    ShowProgress();
    ShowClockState();
    ShowSaveState();
    m_around.Timer.Start();
}

void WatchList::AskForList() {
    m_around.Store.LoadList(
        [this, alive = m_alive, post = m_around.PostToWindow](StoredList list) mutable {
            post([this, alive, list = std::move(list)]() mutable {
                if (*alive) {
                    ApplyLoaded(std::move(list));
                }
            });
        });
}

bool WatchList::TellAboutTheFile(const StoredList& list) {
    if (!list.Opened) {
        m_around.Messages.ShowMessage(CanNotCreateDatabase{});
    }
    if (list.Unreadable) {
        if (m_keptAsAgreed) {
            // Still there after the yes: it could not be moved.
            m_around.Messages.ShowMessage(NotSetAside{list.File, *m_keptAsAgreed});
            return true;
        }
        if (list.StartNewList &&
            m_around.Messages.AskYesNo(UnreadableListQuestion{list.File, *list.Unreadable})) {
            m_keptAsAgreed = list.Unreadable->KeptAs;
            list.StartNewList->store(true);
            AskForList();
            return false;
        }
    }
    if (!list.PassedOver.empty()) {
        m_around.Messages.ShowNotice(ListPassedOver{list.PassedOver, list.File});
    }
    return true;
}

void WatchList::ApplyLoaded(StoredList list) {
    if (m_loaded || !TellAboutTheFile(list)) {
        return;
    }
    m_loaded = true;
    if (list.Settings) {
        m_settings = *list.Settings;
        m_alertLeads = AlertLeads(m_settings.Timing);
        m_hasSettingsRow = true;
    }
    if (m_settings.CountryIndex < 0 || m_settings.CountryIndex >= static_cast<int>(SiteCount)) {
        m_settings.CountryIndex = UnitedStatesSite;
    }
    m_around.Form.ShowSites(m_settings.CountryIndex);
    LoadItems(list);
    list = {};
    // The list was read into memory of the database thread's own, and its copies are gone
    // now: hand the freed pages back rather than keep them for the program's whole run.
    malloc_trim(0);
    ShowSaveState();
    for (const std::wstring& entered : std::exchange(m_enteredBeforeLoad, {})) {
        AddEntered(entered);
    }
}

void WatchList::ShowProgress() {
    if (m_around.Status == nullptr) {
        return;
    }
    if (m_engine->CycleRunning()) {
        m_around.Status->ShowRefreshProgress(m_engine->CycleDone(), m_engine->CycleTotal());
    } else {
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
    m_around.Status->ShowClockState(state);
}

// Shown only when it changed.
void WatchList::ShowSaveState() {
    if (m_around.Status == nullptr) {
        return;
    }
    const SaveState state = SaveStateOf(m_around.Store.Unsaved());
    if (state != m_shownSaveState) {
        m_shownSaveState = state;
        m_around.Status->ShowSaveState(state);
    }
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
        m_around.Rows.AddRow(itemId);
        FillRow(itemId);
    }
    m_around.Rows.Layout();
}

void WatchList::Tick() {
    m_around.Timer.Stop();
    // The first refresh waits for the list.
    if (m_loaded && m_schedule.TakeRefreshDue(m_settings.Timing.RefreshRate)) {
        RefreshAll();
    }
    CountDown();
    const std::int64_t now = m_around.EbayNow();
    if (const std::optional<std::int64_t> check = m_schedule.TakeNearEndCheck()) {
        ReadNearEnd(*check);
    }
    ShowClockState();
    ShowSaveState();
    if (m_around.Sleep != nullptr) {
        m_around.Sleep->Hold(AnyInLastMinutes(now));
    }
    m_around.Timer.Start();
    ShowNotices();
}

bool WatchList::AnyInLastMinutes(std::int64_t now) const {
    if (m_alertLeads.empty() || !m_loaded) {
        return false;
    }
    return std::ranges::any_of(m_items.Order(), [&](ItemId itemId) {
        const WatchedItem& record = *m_items.Find(itemId);
        const std::int64_t left = record.Facts.TimeInSeconds - now;
        return !record.Choices.NoAlerts && record.Facts.TimeInSeconds > 0 && left > 0 &&
               left <= KeepAwakeSeconds;
    });
}

// Notices stay open while the count-down, the refresh and the alerts go on. Each is taken
// once, so a tick while one is open shows it no second time.
void WatchList::ShowNotices() {
    if (m_around.TakeKeysRejectedNotice()) {
        m_around.Messages.ShowNotice(KeysRejected{});
    }
    if (m_around.Store.TakeReplacedFileNotice()) {
        m_around.Messages.ShowNotice(ReplacedFile{});
    }
    if (const UnsavedWrites rejected = m_around.Store.TakeRejected(); !rejected.Empty()) {
        m_around.Messages.ShowNotice(ChangesNotSaved{rejected});
    }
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
        WatchedItem::NearEndPlan& plan = record->NearEnd;
        const std::int64_t left = endTime - now;
        if (const std::optional<std::int64_t> interval = NearEndInterval(left)) {
            plan.Seen = true;
            const std::int64_t last = std::max<std::int64_t>(plan.LastAsked, facts.LastReadTime);
            if (now - last >= *interval) {
                plan.LastAsked = now;
                m_engine->ReadNow(itemId);
            }
        } else if (left <= -FinalReadDelay && left > -FinalReadWindow) {
            // Only items seen before their end: at start-up the first cycle reads the rest.
            if (plan.Seen && !plan.FinalReadDone) {
                plan.FinalReadDone = true;
                m_engine->ReadNow(itemId);
            }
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
        m_around.Rows.SetTimeLefts(changed);
    }
}

void WatchList::ShowTimeLeft(WatchedItem& record, bool onlyChanged) {
    if (const std::optional<TimeLeftShown> shown = NextTimeLeft(record, onlyChanged)) {
        m_around.Rows.SetTimeLeft(shown->Item, shown->Text, shown->Colour);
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
    if (m_around.EbayNow() < record->ReadHeldUntil) {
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
    const std::int64_t now = m_around.EbayNow();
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
        m_around.Store.UpdateItem(item);
        m_around.Store.RecordSample(item.ItemID, SampleOf(item, now, item.ReadSource, final));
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
            m_around.Alerts.AuctionOver(item.eBayItemNumber);
        }
    } else {
        record->Facts.LastOutcome = outcomeCode;
        m_around.Store.RecordOutcome(item.ItemID, outcome);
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
        m_around.Rows.Layout();
    }
}

void WatchList::ShowHealth(const WatchedItem& record) {
    const RowHealth health = DescribeHealth(
        record.Facts.LastReadTime, OutcomeFromCode(record.Facts.LastOutcome),
        SiteOfDomain(record.Facts.Domain).value_or(UnitedStatesSite), record.ReadHeldUntil);
    m_around.Rows.SetHealth(record.Facts.ItemID, health.Failed, health.Tip);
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
        m_around.Rows.SetCell(itemId, column, cells[column].Text,
                              column == BidColumn && aboveMyMax ? AboveMyMaxBackground : background,
                              cells[column].SortValue);
    }
    const RowCell total =
        neverRead ? RowCell{std::wstring(NoFactText), std::nullopt} : TotalCell(item);
    m_around.Rows.SetCell(itemId, TotalColumn, total.Text, background, total.SortValue);
    m_around.Rows.SetCellTip(itemId, BidColumn,
                             aboveMyMax ? std::wstring(AboveMyMaxTip) : std::wstring());
    ShowChoices(*record, background);
    m_around.Rows.MakeLinkCell(itemId, ItemNumberColumn);
    if (!neverRead) {
        m_around.Rows.MakeLinkCell(itemId, SellerColumn);
        m_around.Rows.MakeLinkCell(itemId, SellerReputationColumn);
    }
    m_around.Rows.SetEndTimeTip(itemId,
                                neverRead ? std::wstring() : LocalEndTip(item.TimeInSeconds));
    ShowHealth(*record);
    const Rgb colour = FormatTimeLeft(*record, m_timeLeftText);
    m_around.Rows.SetCell(itemId, TimeLeftColumn, m_timeLeftText, background, endOrder);
    m_around.Rows.SetTimeLeft(itemId, m_timeLeftText, colour);
    record->ShownTimeLeft = m_timeLeftText;
    record->ShownColour = colour;
}

void WatchList::ShowChoices(const WatchedItem& record, Rgb background) {
    const ItemId itemId = record.Facts.ItemID;
    m_around.Rows.SetCell(itemId, SiteColumn, std::wstring(SiteOf(record.Facts).CountryName),
                          background);
    const RowCell myMax = MyMaxCell(record.Facts, record.Choices);
    m_around.Rows.SetCell(itemId, MyMaxColumn, myMax.Text, background, myMax.SortValue);
    m_around.Rows.SetCell(itemId, NoteColumn, NoteCell(record.Choices).Text, background);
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
        DescribeTimeLeft(item.TimeInSeconds, m_around.EbayNow(), text, item.Result);
    const std::optional<int> lead = DueLead(m_alertLeads, look.SecondsLeft, record.AlertedLead);
    if (lead && !record.Choices.NoAlerts && m_around.ClockSettled()) {
        // Marked before the alert shows, in case showing it lets another tick run.
        record.AlertedLead = *lead;
        RaiseAlert(item, AlertCause::Lead, LeadText(*lead), look.SecondsLeft < CriticalSeconds);
    }
    if (m_remote != nullptr && look.SecondsLeft > 0 && !record.Choices.NoAlerts &&
        m_around.ClockSettled()) {
        m_remote->TimeLeft(item, ItemLink(item), look.SecondsLeft, m_around.EbayNow());
    }
    return look.Colour;
}

std::wstring WatchList::ItemLink(const AuctionItem& item) const {
    return BuildUrl(ItemLinkUrlFormat, SiteOf(item).Domain, item.eBayItemNumber);
}

void WatchList::RaiseAlert(const AuctionItem& item, AlertCause cause, std::wstring why,
                           bool critical) {
    m_around.Alerts.ShowAlert(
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
    if (!m_loaded) {
        m_enteredBeforeLoad.push_back(entryText);
        return;
    }
    if (NamesSeveral(entryText)) {
        AddSeveralEntered(entryText);
        return;
    }
    const std::optional<EnteredItem> entered = ReadEnteredItem(entryText);
    if (!entered) {
        m_around.Messages.ShowMessage(InvalidItemNumber{});
        m_around.Form.FocusItemNumberEntry();
        return;
    }
    const std::wstring& itemNumber = entered->Number;
    if (m_items.ContainsItemNumber(itemNumber)) {
        m_around.Messages.ShowMessage(DuplicateItem{});
        m_around.Form.FocusItemNumberEntry();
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
    if (!m_around.Store.InsertItem(record.Facts)) {
        m_items.Remove(itemId);
        m_around.Messages.ShowMessage(ItemNotSaved{});
        return;
    }
    record.AwaitingFirstRead = true;
    m_around.Rows.AddRow(itemId);
    ShowReading(itemId);
    m_around.Rows.Layout();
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
    m_around.Rows.SetCell(itemId, ItemNumberColumn, record->Facts.eBayItemNumber, background);
    m_around.Rows.MakeLinkCell(itemId, ItemNumberColumn);
    m_around.Rows.SetCell(itemId, ItemNameColumn, std::wstring(ReadingItemName), background);
    for (int column = EndTimeColumn; column < TimeLeftColumn; ++column) {
        m_around.Rows.SetCell(itemId, column, std::wstring(NoFactText), background,
                              column == EndTimeColumn ? std::optional<double>(0) : std::nullopt);
    }
    m_around.Rows.SetCell(itemId, TotalColumn, std::wstring(NoFactText), background);
    m_around.Rows.SetCell(itemId, TimeLeftColumn, L"", background, 0);
    ShowChoices(*record, background);
    ShowHealth(*record);
    ShowTimeLeft(*record);
}

void WatchList::RequestRefreshAll() {
    RefreshAll(true);
}

void WatchList::DeleteSelected() {
    const std::vector<std::int64_t> chosen = m_around.Rows.SelectedItems();
    if (chosen.empty() || !m_around.Messages.AskYesNo(DeleteSelectedQuestion{})) {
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
    if (!m_around.Store.DeleteItems(remaining)) {
        m_around.Messages.ShowMessage(ItemNotRemoved{});
        return;
    }
    for (const ItemId itemId : remaining) {
        m_items.Remove(itemId);
        m_around.Rows.RemoveRow(itemId);
    }
    m_around.Rows.Layout();
}

void WatchList::OpenSelectedInBrowser() {
    for (const ItemId itemId : m_around.Rows.SelectedItems()) {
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
    m_around.Browser.Open(BuildUrl(urlFormat, SiteOf(record.Facts).Domain,
                                   value.value_or(record.Facts.eBayItemNumber)));
}

void WatchList::SelectSite(int siteIndex) {
    if (siteIndex < 0 || siteIndex >= static_cast<int>(SiteCount)) {
        return;
    }
    m_settings.CountryIndex = siteIndex;
    // The write makes the preferences row when there was none.
    if (m_around.Store.SaveCountryIndex(m_settings)) {
        m_hasSettingsRow = true;
    }
}

void WatchList::EditPreferences() {
    if (!m_hasSettingsRow) {
        return;
    }
    const std::optional<Preferences> edited = m_around.PreferencesDialog.Edit(m_settings.Timing);
    if (!edited || *edited == m_settings.Timing) {
        return;
    }
    m_settings.Timing = *edited;
    m_alertLeads = AlertLeads(m_settings.Timing);
    m_around.Store.SavePreferences(*edited);
}

}  // namespace gavelon
