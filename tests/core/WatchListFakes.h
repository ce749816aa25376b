#pragma once

// Recording stand-ins for everything around the watch list: the window's rows and dialogs,
// the timer, the database, the eBay clock and the item refresh.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/list/WatchList.h"

namespace gavelon::testing {

inline TimeLeftValue Counting(std::int64_t secondsLeft) {
    return {.Kind = TimeLeftKind::Counting, .SecondsLeft = secondsLeft};
}
inline TimeLeftValue EndedWith(AuctionResult result = AuctionResult::Unknown) {
    return {.Kind = TimeLeftKind::Ended, .Result = static_cast<int>(result)};
}

// A row as it was last told of: its record then, copied.
struct FakeRow {
    std::int64_t ItemId = 0;
    AuctionItem Facts;
    ItemChoices Choices;
    RowStanding Standing = RowStanding::Facts;
    bool NoFacts = false;
    bool ReadingNow = false;
    bool AboveMyMax = false;
    std::size_t Site = 0;
    RowHealthState Health;
    TimeLeftValue TimeLeft;
    bool Selected = false;
    int Fills = 0;  // notices of what a read brought
    int TimeLeftsGiven = 0;
};

// The grid as the watch list sees it; notices for an id without a row fail the test. Each
// notice copies the item's record as the watch list gives it then.
class FakeRows : public WatchListRows {
public:
    // The header takes index 0 from the start, so items begin at 1 and RowOf can use 0 for "no
    // row".
    FakeRows() : Rows(1) {}

    // Set once the watch list is made.
    const RowRecords* Records = nullptr;

    int RowCount() const { return static_cast<int>(Rows.size()); }
    void AddRow(std::int64_t itemId) override {
        EXPECT_EQ(RowOf(itemId), 0) << "a second row for item " << itemId;
        Rows.emplace_back().ItemId = itemId;
        Copy(Rows.back());
    }
    void AddRows(const std::vector<std::int64_t>& itemIds) override {
        AddedTogether.push_back(itemIds.size());
        WatchListRows::AddRows(itemIds);
    }
    // How many rows each AddRows made.
    std::vector<std::size_t> AddedTogether;
    void RemoveRow(std::int64_t itemId) override {
        RemovedItems.push_back(itemId);
        Rows.erase(Rows.begin() + At(itemId));
    }
    void ItemChanged(std::int64_t itemId, unsigned facts) override {
        FakeRow& target = Rows.at(At(itemId));
        Copy(target);
        if ((facts & ReadFacts) != 0) {
            ++target.Fills;
        }
        if ((facts & TimeLeftFacts) != 0) {
            ++target.TimeLeftsGiven;
        }
    }
    void TimeLeftsChanged(const std::vector<std::int64_t>& itemIds) override {
        for (const std::int64_t itemId : itemIds) {
            FakeRow& target = Rows.at(At(itemId));
            Copy(target);
            ++target.TimeLeftsGiven;
        }
    }
    std::vector<std::int64_t> ShownOrder() const override {
        std::vector<std::int64_t> order;
        for (int row = 1; row < RowCount(); ++row) {
            order.push_back(Rows[row].ItemId);
        }
        return order;
    }
    std::vector<std::int64_t> SelectedItems() const override {
        std::vector<std::int64_t> selected;
        for (int row = 1; row < RowCount(); ++row) {
            if (Rows[row].Selected) {
                selected.push_back(Rows[row].ItemId);
            }
        }
        return selected;
    }
    void RedrawAll() override { ++Redraws; }
    void Layout() override { ++Layouts; }

    // What a click on the "Item Number" title does: the item rows reordered with everything
    // they carry.
    void SortByItemNumber(bool descending) {
        std::stable_sort(Rows.begin() + 1, Rows.end(), [&](const FakeRow& a, const FakeRow& b) {
            return descending ? a.Facts.eBayItemNumber > b.Facts.eBayItemNumber
                              : a.Facts.eBayItemNumber < b.Facts.eBayItemNumber;
        });
    }
    // 0 when no row shows the number or holds the id.
    int RowOf(const std::wstring& itemNumber) const {
        for (int row = 1; row < RowCount(); ++row) {
            if (Rows[row].Facts.eBayItemNumber == itemNumber) {
                return row;
            }
        }
        return 0;
    }
    int RowOf(std::int64_t itemId) const {
        for (int row = 1; row < RowCount(); ++row) {
            if (Rows[row].ItemId == itemId) {
                return row;
            }
        }
        return 0;
    }
    // The row of the item with the number; fails the test when there is none.
    const FakeRow& Of(const std::wstring& itemNumber) const {
        const int row = RowOf(itemNumber);
        EXPECT_NE(row, 0) << "no row for item " << itemNumber;
        return Rows.at(row == 0 ? 0 : static_cast<std::size_t>(row));
    }
    std::vector<std::wstring> ItemNumbers() const {
        std::vector<std::wstring> numbers;
        for (int row = 1; row < RowCount(); ++row) {
            numbers.push_back(Rows[row].Facts.eBayItemNumber);
        }
        return numbers;
    }

    std::vector<FakeRow> Rows;  // [0] is the header
    std::vector<std::int64_t> RemovedItems;
    int Redraws = 0;
    int Layouts = 0;

private:
    void Copy(FakeRow& target) const {
        if (Records == nullptr) {
            return;
        }
        const std::optional<RowRecord> record = Records->Record(target.ItemId);
        EXPECT_TRUE(record) << "a notice for item " << target.ItemId << ", which has no record";
        if (!record) {
            return;
        }
        target.Facts = *record->Facts;
        target.Choices = *record->Choices;
        target.Standing = record->Standing;
        target.NoFacts = record->NoFacts;
        target.ReadingNow = record->ReadingNow;
        target.AboveMyMax = record->AboveMyMax;
        target.Site = record->Site;
        target.Health = record->Health;
        target.TimeLeft = record->TimeLeft;
    }
    std::size_t At(std::int64_t itemId) const {
        const int row = RowOf(itemId);
        EXPECT_NE(row, 0) << "no row for item " << itemId;
        return row == 0 ? Rows.size() : static_cast<std::size_t>(row);
    }
};

class FakeForm : public WatchListForm {
public:
    void ShowSites(int selected) override { ShownSite = selected; }
    void FocusItemNumberEntry() override { ++Focused; }
    // Empty until ShowSites is called, which tells "no site shown yet" from site 0.
    std::optional<int> ShownSite;
    int Focused = 0;
};

class FakeMessages : public MessageBoxes {
public:
    void ShowMessage(const Notice& notice) override { Shown.push_back(notice); }
    void ShowNotice(const Notice& notice) override {
        Notices.push_back(notice);
        if (WhileNoticing) {
            WhileNoticing();
        }
    }
    void ShowReport(const AddReport& report) override { Reports.push_back(report); }
    bool AskYesNo(const Question& question) override {
        Asked.push_back(question);
        if (WhileAsking) {
            WhileAsking();
        }
        return Answer;
    }
    std::vector<Notice> Shown;
    std::vector<Notice> Notices;
    std::vector<AddReport> Reports;
    std::vector<Question> Asked;
    bool Answer = true;
    std::function<void()> WhileAsking;
    std::function<void()> WhileNoticing;
};

class FakeBrowser : public BrowserOpener {
public:
    void Open(const std::wstring& url) override { Opened.push_back(url); }
    std::vector<std::wstring> Opened;
};

class FakePreferencesEditor : public PreferencesEditor {
public:
    // Gives the same preset Result on each call, empty unless a test sets it, and records the
    // preferences it was handed.
    std::optional<Preferences> Edit(const Preferences& current) override {
        Shown.push_back(current);
        return Result;
    }
    std::vector<Preferences> Shown;
    std::optional<Preferences> Result;
};

struct RaisedAlert {
    std::wstring ItemNumber;
    std::wstring ItemName;
    std::wstring Url;
    // The default lets a test write an expected alert as three texts and still compare the whole
    // struct.
    AlertStyle Style = AlertStyle::Notification;
    bool operator==(const RaisedAlert&) const = default;
};

// What raised an alert: a lead (minutes), a rule, or an end with its result.
struct AlertWhy {
    AlertCause Cause = AlertCause::Lead;
    int LeadMinutes = 0;
    int Result = 0;
    bool operator==(const AlertWhy& other) const {
        return Cause == other.Cause &&
               (Cause != AlertCause::Lead || LeadMinutes == other.LeadMinutes) &&
               (Cause != AlertCause::Ended || Result == other.Result);
    }
    friend void PrintTo(const AlertWhy& why, std::ostream* out) {
        *out << "cause " << static_cast<int>(why.Cause) << " lead " << why.LeadMinutes << " result "
             << why.Result;
    }
};
inline AlertWhy LeadAlert(int minutes) {
    return {.Cause = AlertCause::Lead, .LeadMinutes = minutes};
}
inline AlertWhy RuleAlert(AlertCause cause) {
    return {.Cause = cause};
}
inline AlertWhy EndedAlert(AuctionResult result) {
    return {.Cause = AlertCause::Ended, .Result = static_cast<int>(result)};
}

class FakeAlerts : public EndingAlerts {
public:
    void ShowAlert(const ItemAlert& alert, AlertStyle style) override {
        Raised.push_back({alert.ItemNumber, alert.ItemName, alert.ItemPageUrl, style});
        Why.push_back({alert.Cause, alert.LeadMinutes, alert.Result});
        Critical.push_back(alert.Critical);
        Bids.push_back(alert.Bid);
    }
    void AuctionOver(const std::wstring& itemNumber) override { Over.push_back(itemNumber); }
    std::vector<RaisedAlert> Raised;
    std::vector<double> Bids;
    // The items whose auctions were told over, in order.
    std::vector<std::wstring> Over;
    // What raised each alert, and whether it was critical.
    std::vector<AlertWhy> Why;
    std::vector<bool> Critical;
};

// What the watch list last asked of the sleep guard, and each change of mind.
class FakeSleepGuard : public SleepGuard {
public:
    void Hold(bool awake) override {
        // A repeat of the last value is dropped, so true, true, false leaves {true, false}. The
        // first call is kept even when it is false.
        if (Changes.empty() || Changes.back() != awake) {
            Changes.push_back(awake);
        }
    }
    bool Held() const { return !Changes.empty() && Changes.back(); }
    std::vector<bool> Changes;
};

// Has no clock of its own: Ticks in the harness calls the list's handler directly, whether Running
// is set or not. Running and Starts are there for a test to check.
class FakeTimer : public ViewTimer {
public:
    void Start() override {
        Running = true;
        ++Starts;
    }
    void Stop() override { Running = false; }
    bool Running = false;
    int Starts = 0;
};

// The database in memory; ids are handed out as SQLite does, never reused. `Refusal` makes
// every write fail so.
class FakeStore : public WatchListStore {
public:
    bool Open() override { return Opens; }
    StoredList Load() override { return OpenAndReadWhole(); }
    void LoadList(std::function<void(StoredList)> done) override { done(Load()); }
    std::optional<WatchListSettings> ReadSettings() override { return Settings; }
    SaveResult SaveCountryIndex(const WatchListSettings& live) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        ++SettingWrites;
        if (!Settings) {
            Settings = live;
        }
        Settings->CountryIndex = live.CountryIndex;
        return {};
    }
    SaveResult SavePreferences(const Preferences& preferences) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        ++SettingWrites;
        if (Settings) {
            Settings->Timing = preferences;
        }
        return {};
    }
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override {
        for (const auto& [id, item] : Items) {
            visit(item);
        }
    }
    ItemId HighestIdGiven() override { return NextId - 1; }
    bool ContainsItemNumber(const std::wstring& itemNumber) const {
        return std::any_of(Items.begin(), Items.end(), [&](const auto& entry) {
            return entry.second.eBayItemNumber == itemNumber;
        });
    }
    SaveResult InsertItem(const AuctionItem& item) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        AuctionItem stored = item;
        if (stored.ItemID <= 0) {
            stored.ItemID = NextId;
        }
        NextId = std::max(NextId, stored.ItemID + 1);
        Items[stored.ItemID] = stored;
        return {};
    }
    SaveResult UpdateItem(const AuctionItem& item) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        ++Updates;
        if (Items.contains(item.ItemID)) {
            Items[item.ItemID] = item;
        }
        return {};
    }
    SaveResult RecordOutcome(ItemId itemId, RefreshOutcome outcome) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        if (Items.contains(itemId)) {
            Items[itemId].LastOutcome = OutcomeCode(outcome);
        }
        return {};
    }
    SaveResult DeleteItems(const std::vector<ItemId>& itemIds) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        for (const ItemId itemId : itemIds) {
            DeletedIds.push_back(itemId);
            Items.erase(itemId);
            Choices.erase(itemId);
            History.erase(itemId);
        }
        return {};
    }
    SaveResult InsertItems(std::vector<NewItem> items) override {
        return InsertOneByOne(*this, *this, items);
    }

    KeptChoices ReadChoices() override {
        KeptChoices kept;
        kept.Items.assign(Choices.begin(), Choices.end());
        kept.HighestGroupIdGiven = HighestGroupId;
        for (const auto& [id, group] : Groups) {
            kept.Groups.push_back(group);
        }
        for (const auto& [id, search] : Searches) {
            kept.Searches.push_back(search);
        }
        return kept;
    }
    SaveResult SaveChoices(ItemId itemId, const ItemChoices& choices) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        if (Items.contains(itemId)) {
            Choices[itemId] = choices;
        }
        return {};
    }
    SaveResult SaveGroup(const ItemGroup& group) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        Groups[group.GroupID] = group;
        HighestGroupId = std::max(HighestGroupId, group.GroupID);
        return {};
    }
    SaveResult DeleteGroup(int groupId) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        Groups.erase(groupId);
        for (auto& [itemId, choices] : Choices) {
            if (choices.GroupID == groupId) {
                choices.GroupID = 0;
            }
        }
        return {};
    }

    // Each sample in a row of its own.
    SaveResult RecordSample(ItemId itemId, const PriceSample& sample) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        if (Items.contains(itemId)) {
            History[itemId].push_back(sample);
        }
        return {};
    }
    std::vector<PriceSample> ReadHistory(ItemId itemId) override {
        const auto found = History.find(itemId);
        return found != History.end() ? found->second : std::vector<PriceSample>{};
    }
    void ReadHistoryThen(ItemId itemId,
                         std::function<void(std::vector<PriceSample>)> done) override {
        done(ReadHistory(itemId));
    }

    SaveResult SaveSearch(const SavedSearch& search) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        Searches[search.SearchID] = search;
        return {};
    }
    SaveResult DeleteSearch(int searchId) override {
        if (Refusal != SaveRefusal::None) {
            return {Refusal};
        }
        Searches.erase(searchId);
        return {};
    }

    bool TakeReplacedFileNotice() override { return std::exchange(ReplacedFile, false); }
    // Without transactions: the writes run as they come.
    SaveResult WriteTogether(StorePart, const std::function<SaveResult()>& writes) override {
        return writes();
    }
    UnsavedWrites Unsaved() override { return Pending; }
    UnsavedWrites TakeRejected() override { return std::exchange(Rejected, {}); }
    UnsavedWrites Finish() override { return Pending; }

    ItemId Put(AuctionItem item) {
        item.ItemID = NextId++;
        Items[item.ItemID] = item;
        return item.ItemID;
    }

    bool Opens = true;
    std::optional<WatchListSettings> Settings = WatchListSettings{};
    std::map<ItemId, AuctionItem> Items;
    std::map<ItemId, ItemChoices> Choices;
    std::map<int, ItemGroup> Groups;
    int HighestGroupId = 0;
    std::map<ItemId, std::vector<PriceSample>> History;
    std::map<int, SavedSearch> Searches;
    ItemId NextId = 1;
    SaveRefusal Refusal = SaveRefusal::None;
    int SettingWrites = 0;
    int Updates = 0;
    std::vector<ItemId> DeletedIds;
    bool ReplacedFile = false;
    UnsavedWrites Pending;
    UnsavedWrites Rejected;
};

// eBay as the refresh sees it: item number -> the facts its page shows. Numbers without a
// page are unreachable. `WhileWaiting` runs while a page is read, where the window would
// dispatch commands meanwhile.
struct FakeEbay {
    RefreshOutcome Refresh(AuctionItem& item, const SiteInfo& site) {
        Calls.push_back({item.eBayItemNumber, item.ItemID, std::wstring(site.Domain)});
        if (WhileWaiting) {
            WhileWaiting(item.eBayItemNumber);
        }
        if (const auto failure = Outcomes.find(item.eBayItemNumber); failure != Outcomes.end()) {
            if (const auto wait = Waits.find(item.eBayItemNumber); wait != Waits.end()) {
                item.WaitSeconds = wait->second;
            }
            return failure->second;
        }
        const auto page = Pages.find(item.eBayItemNumber);
        if (page == Pages.end()) {
            return RefreshOutcome::Unreachable;
        }
        const ItemId itemId = item.ItemID;
        const std::wstring endTimeBefore = item.AuctionEndTime;
        item = page->second;
        item.ItemID = itemId;
        // As the reader does: an end time the page does not show keeps the one the item had.
        if (item.AuctionEndTime.empty()) {
            item.AuctionEndTime = endTimeBefore;
        }
        item.eBayItemNumber = page->first;
        return RefreshOutcome::Read;
    }

    struct Call {
        std::wstring ItemNumber;
        gavelon::ItemId ItemId;
        std::wstring Domain;
        bool operator==(const Call&) const = default;
    };
    std::map<std::wstring, AuctionItem> Pages;
    // Numbers whose reads end otherwise than unreachable without a page.
    std::map<std::wstring, RefreshOutcome> Outcomes;
    // For those that end AskedToWait: the seconds eBay asked to wait.
    std::map<std::wstring, std::int64_t> Waits;
    std::vector<Call> Calls;
    std::function<void(const std::wstring& itemNumber)> WhileWaiting;
};

class FakeStatus : public StatusDisplay {
public:
    void ShowRefreshProgress(int done, int total) override { Progress.push_back({done, total}); }
    void ShowClockState(const ClockState& state) override { ClockStates.push_back(state); }
    void ShowSaveState(const SaveState& state) override { SaveStates.push_back(state); }
    std::vector<std::pair<int, int>> Progress;
    std::vector<ClockState> ClockStates;
    std::vector<SaveState> SaveStates;
};

// A watch list wired to fakes, on the fake database unless given a real one. The clock
// stands still until a test moves it.
struct WatchListHarness {
    explicit WatchListHarness(WatchListStore* database = nullptr)
        : List(Screen(), database != nullptr ? *database : Store, Clock(), Reads()) {
        Rows.Records = &List;
    }

    FakeRows Rows;
    FakeForm Form;
    FakeMessages Messages;
    FakeBrowser Browser;
    FakePreferencesEditor Editor;
    FakeAlerts Alerts;
    FakeTimer Timer;
    FakeStore Store;
    FakeEbay Ebay;
    std::int64_t Now = 1'300'000'000;
    int ClockSyncs = 0;
    bool ClockSettled = true;
    bool KeysRejected = false;
    std::optional<EbayTimeReading> ClockReading;
    FakeStatus Status;
    FakeSleepGuard Sleep;
    const std::thread::id m_thread = std::this_thread::get_id();
    std::mutex m_postedMutex;
    std::deque<std::function<void()>> m_posted;
    // With DeferReads, reads wait in PendingReads until a test runs them, as if their pages
    // were still on their way.
    bool DeferReads = false;
    // With DeferPosts, what this thread posts to itself waits for RunPosted too, as a window's
    // other events would come first.
    bool DeferPosts = false;
    std::deque<std::function<void()>> PendingReads;
    WatchList List;

    ListScreen Screen() {
        return ListScreen{
            .Rows = Rows,
            .Form = Form,
            .Messages = Messages,
            .Browser = Browser,
            .PreferencesDialog = Editor,
            .Alerts = Alerts,
            .Timer = Timer,
            .Status = &Status,
            .Sleep = &Sleep,
        };
    }
    EbayTimeSource Clock() {
        return EbayTimeSource{
            .Now = [this] { return Now; },
            .StartSync = [this] { ++ClockSyncs; },
            .Settled = [this] { return ClockSettled; },
            .Reading = [this] { return ClockReading; },
        };
    }
    ItemReads Reads() {
        return ItemReads{
            .Refresh = [this](AuctionItem& item,
                              const SiteInfo& site) { return Ebay.Refresh(item, site); },
            .RunInBackground =
                [this](std::function<void()> work) {
                    if (DeferReads) {
                        PendingReads.push_back(std::move(work));
                    } else {
                        work();
                    }
                },
            // What another thread posts (the database's) waits for this thread.
            .PostToWindow =
                [this](std::function<void()> work) {
                    if (std::this_thread::get_id() == m_thread && !DeferPosts) {
                        work();
                        return;
                    }
                    const std::lock_guard lock(m_postedMutex);
                    m_posted.push_back(std::move(work));
                },
            .TakeKeysRejectedNotice = [this] { return std::exchange(KeysRejected, false); },
        };
    }
    // Runs the reads held back, oldest first, with those they let start.
    void FinishReads() {
        while (!PendingReads.empty()) {
            auto work = std::move(PendingReads.front());
            PendingReads.pop_front();
            work();
        }
    }

    // An item whose page says it ends `secondsLeft` from now.
    AuctionItem Item(const std::wstring& number, std::int64_t secondsLeft = 86400 * 3) const {
        AuctionItem item;
        item.eBayItemNumber = number;
        item.ItemName = L"Item " + number;
        item.CurrencyUnit = L"$";
        item.CurrentBid = 1.0;
        item.TimeInSeconds = Now + secondsLeft;
        return item;
    }
    // Stored and on eBay, with the same facts.
    void Watch(const std::wstring& number, std::int64_t secondsLeft = 86400 * 3) {
        Store.Put(Item(number, secondsLeft));
        Ebay.Pages[number] = Item(number, secondsLeft);
    }
    // Starts the watch list and waits until it has its list.
    void Start() {
        List.Start();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!List.Loaded() && std::chrono::steady_clock::now() < deadline) {
            RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Runs what other threads posted to this one.
    void RunPosted() {
        std::deque<std::function<void()>> posted;
        {
            const std::lock_guard lock(m_postedMutex);
            posted.swap(m_posted);
        }
        for (auto& work : posted) {
            work();
        }
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            List.Tick();
        }
    }
    // `seconds` of the clock, each with the five ticks the timer gives it.
    void TicksFor(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            ++Now;
            Ticks(1000 / ViewTimerMilliseconds);
        }
    }
    int RefreshCycles() const { return Rows.Redraws; }
};

}  // namespace gavelon::testing
