#pragma once

// Recording stand-ins for everything around the watch list: the window's rows and dialogs,
// the timer, the database, the eBay clock and the item refresh.
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/WatchList.h"

namespace gavelon::testing {

struct FakeRow {
    std::array<std::wstring, WatchListColumnCount> Texts;
    std::array<Rgb, WatchListColumnCount> Backgrounds{};
    std::array<std::optional<double>, WatchListColumnCount> SortValues;
    std::array<bool, WatchListColumnCount> Links{};
    Rgb TimeLeftColour{};
    std::int64_t ItemId = 0;
    std::int64_t Alerted = 0;
    std::int64_t EndTime = 0;
    std::int64_t LastReadTime = 0;
    std::int64_t NeverRead = 0;
    std::int64_t LastOutcome = 0;
    bool Failed = false;
    std::wstring HealthTip;
    bool Selected = false;
    int Fills = 0;  // writes of the "Item Number" cell
};

class FakeRows : public WatchListRows {
    template <typename Row>
    static auto& Field(Row& row, HiddenValue which) {
        switch (which) {
            case HiddenValue::ItemId:
                return row.ItemId;
            case HiddenValue::Alerted:
                return row.Alerted;
            case HiddenValue::LastReadTime:
                return row.LastReadTime;
            case HiddenValue::NeverRead:
                return row.NeverRead;
            case HiddenValue::LastOutcome:
                return row.LastOutcome;
            case HiddenValue::EndTime:
                break;
        }
        return row.EndTime;
    }

public:
    FakeRows() : Rows(1) {}

    int RowCount() const override { return static_cast<int>(Rows.size()); }
    void AppendRow() override { Rows.emplace_back(); }
    void DeleteRow(int row) override {
        DeletedRows.push_back(row);
        Rows.erase(Rows.begin() + row);
    }
    std::wstring Text(int row, int column) const override {
        return Inside(row) ? Rows[row].Texts[column] : std::wstring();
    }
    void SetCell(int row, int column, const std::wstring& text, Rgb background,
                 std::optional<double> sortValue) override {
        FakeRow& target = Rows.at(row);
        target.Texts[column] = text;
        target.Backgrounds[column] = background;
        target.SortValues[column] = sortValue;
        if (column == ItemNumberColumn) {
            ++target.Fills;
        }
    }
    void SetTimeLeft(int row, const std::wstring& text, Rgb textColour) override {
        Rows.at(row).Texts[TimeLeftColumn] = text;
        Rows.at(row).TimeLeftColour = textColour;
    }
    void MakeLinkCell(int row, int column) override { Rows.at(row).Links[column] = true; }
    void SetHealth(int row, bool failed, const std::wstring& tip) override {
        Rows.at(row).Failed = failed;
        Rows.at(row).HealthTip = tip;
    }
    std::int64_t Hidden(int row, HiddenValue which) const override {
        return Inside(row) ? Field(Rows[row], which) : 0;
    }
    void SetHidden(int row, HiddenValue which, std::int64_t value) override {
        Field(Rows.at(row), which) = value;
    }
    bool IsRowSelected(int row) const override { return Inside(row) && Rows[row].Selected; }
    void RedrawAll() override { ++Redraws; }
    void Layout() override { ++Layouts; }

    // What a header click does: the item rows reordered with everything they carry.
    void SortByColumn(int column, bool descending) {
        std::stable_sort(Rows.begin() + 1, Rows.end(), [&](const FakeRow& a, const FakeRow& b) {
            return descending ? a.Texts[column] > b.Texts[column]
                              : a.Texts[column] < b.Texts[column];
        });
    }
    int RowOf(const std::wstring& itemNumber) const {
        for (int row = 1; row < RowCount(); ++row) {
            if (Rows[row].Texts[ItemNumberColumn] == itemNumber) {
                return row;
            }
        }
        return 0;
    }
    std::vector<std::wstring> ItemNumbers() const {
        std::vector<std::wstring> numbers;
        for (int row = 1; row < RowCount(); ++row) {
            numbers.push_back(Rows[row].Texts[ItemNumberColumn]);
        }
        return numbers;
    }

    std::vector<FakeRow> Rows;  // [0] is the header
    std::vector<int> DeletedRows;
    int Redraws = 0;
    int Layouts = 0;

private:
    bool Inside(int row) const { return row >= 0 && row < RowCount(); }
};

class FakeForm : public WatchListForm {
public:
    void ShowSites(int selected) override { ShownSite = selected; }
    void FocusItemNumberEntry() override { ++Focused; }
    std::optional<int> ShownSite;
    int Focused = 0;
};

class FakeMessages : public MessageBoxes {
public:
    void ShowMessage(const std::wstring& text) override { Shown.push_back(text); }
    bool AskYesNo(const std::wstring& question) override {
        Asked.push_back(question);
        if (WhileAsking) {
            WhileAsking();
        }
        return Answer;
    }
    std::vector<std::wstring> Shown;
    std::vector<std::wstring> Asked;
    bool Answer = true;
    std::function<void()> WhileAsking;
};

class FakeBrowser : public BrowserOpener {
public:
    void Open(const std::wstring& url) override { Opened.push_back(url); }
    std::vector<std::wstring> Opened;
};

class FakePreferencesEditor : public PreferencesEditor {
public:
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
    AlertStyle Style = AlertStyle::Notification;
    bool operator==(const RaisedAlert&) const = default;
};

class FakeAlerts : public EndingAlerts {
public:
    void ShowEndingAlert(const std::wstring& itemNumber, const std::wstring& itemName,
                         const std::wstring& itemPageUrl, AlertStyle style) override {
        Raised.push_back({itemNumber, itemName, itemPageUrl, style});
    }
    std::vector<RaisedAlert> Raised;
};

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

// The database in memory; ids are handed out as SQLite does, never reused.
class FakeStore : public WatchListStore {
public:
    bool Open() override { return Opens; }
    std::optional<WatchListSettings> ReadSettings() override { return Settings; }
    void SaveCountryIndex(const WatchListSettings& live) override {
        ++SettingWrites;
        if (!Settings) {
            Settings = live;
        }
        Settings->CountryIndex = live.CountryIndex;
    }
    void SavePreferences(const Preferences& preferences) override {
        ++SettingWrites;
        if (Settings) {
            Settings->Timing = preferences;
        }
    }
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override {
        for (const auto& [id, item] : Items) {
            visit(item);
        }
    }
    bool ContainsItemNumber(const std::wstring& itemNumber) override {
        return std::any_of(Items.begin(), Items.end(), [&](const auto& entry) {
            return entry.second.eBayItemNumber == itemNumber;
        });
    }
    std::optional<int> InsertItem(const AuctionItem& item) override {
        if (InsertFails) {
            return std::nullopt;
        }
        AuctionItem stored = item;
        stored.ItemID = NextId++;
        Items[stored.ItemID] = stored;
        return stored.ItemID;
    }
    void UpdateItem(const AuctionItem& item) override {
        ++Updates;
        if (Items.contains(item.ItemID)) {
            Items[item.ItemID] = item;
        }
    }
    void RecordOutcome(int itemId, RefreshOutcome outcome) override {
        if (Items.contains(itemId)) {
            Items[itemId].LastOutcome = OutcomeCode(outcome);
        }
    }
    bool DeleteItems(const std::vector<int>& itemIds) override {
        if (DeletesFail) {
            return false;
        }
        for (const int itemId : itemIds) {
            DeletedIds.push_back(itemId);
            Items.erase(itemId);
        }
        return true;
    }
    bool TakeReplacedFileNotice() override { return std::exchange(ReplacedFile, false); }

    int Put(AuctionItem item) {
        item.ItemID = NextId++;
        Items[item.ItemID] = item;
        return item.ItemID;
    }

    bool Opens = true;
    std::optional<WatchListSettings> Settings = WatchListSettings{};
    std::map<int, AuctionItem> Items;
    int NextId = 1;
    bool InsertFails = false;
    int SettingWrites = 0;
    int Updates = 0;
    std::vector<int> DeletedIds;
    bool DeletesFail = false;
    bool ReplacedFile = false;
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
            return failure->second;
        }
        const auto page = Pages.find(item.eBayItemNumber);
        if (page == Pages.end()) {
            return RefreshOutcome::Unreachable;
        }
        const int itemId = item.ItemID;
        item = page->second;
        item.ItemID = itemId;
        item.eBayItemNumber = page->first;
        return RefreshOutcome::Read;
    }

    struct Call {
        std::wstring ItemNumber;
        int ItemId;
        std::wstring Domain;
        bool operator==(const Call&) const = default;
    };
    std::map<std::wstring, AuctionItem> Pages;
    // Numbers whose reads end otherwise than unreachable without a page.
    std::map<std::wstring, RefreshOutcome> Outcomes;
    std::vector<Call> Calls;
    std::function<void(const std::wstring& itemNumber)> WhileWaiting;
};

class FakeStatus : public StatusDisplay {
public:
    void ShowRefreshProgress(int done, int total) override { Progress.push_back({done, total}); }
    void ShowClockState(const std::wstring& text, const std::wstring& tip) override {
        ClockTexts.push_back(text);
        ClockTip = tip;
    }
    std::vector<std::pair<int, int>> Progress;
    std::vector<std::wstring> ClockTexts;
    std::wstring ClockTip;
};

// A watch list wired to fakes, on the fake database unless given a real one. The clock
// stands still until a test moves it.
struct WatchListHarness {
    explicit WatchListHarness(WatchListStore* database = nullptr)
        : List(Surroundings(database != nullptr ? *database : Store)) {}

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
    std::optional<EbayTimeReading> ClockReading;
    FakeStatus Status;
    // With DeferReads, reads wait in PendingReads until a test runs them, as if their pages
    // were still on their way.
    bool DeferReads = false;
    std::deque<std::function<void()>> PendingReads;
    WatchList List;

    WatchListSurroundings Surroundings(WatchListStore& database) {
        return WatchListSurroundings{
            .Rows = Rows,
            .Form = Form,
            .Messages = Messages,
            .Browser = Browser,
            .PreferencesDialog = Editor,
            .Alerts = Alerts,
            .Timer = Timer,
            .Store = database,
            .EbayNow = [this] { return Now; },
            .Refresh = [this](AuctionItem& item,
                              const SiteInfo& site) { return Ebay.Refresh(item, site); },
            .StartClockSync = [this] { ++ClockSyncs; },
            .ClockSettled = [this] { return ClockSettled; },
            .ClockReading = [this] { return ClockReading; },
            .Status = &Status,
            .RunInBackground =
                [this](std::function<void()> work) {
                    if (DeferReads) {
                        PendingReads.push_back(std::move(work));
                    } else {
                        work();
                    }
                },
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
        item.TimeInSeconds = static_cast<int>(Now + secondsLeft);
        return item;
    }
    // Stored and on eBay, with the same facts.
    void Watch(const std::wstring& number, std::int64_t secondsLeft = 86400 * 3) {
        Store.Put(Item(number, secondsLeft));
        Ebay.Pages[number] = Item(number, secondsLeft);
    }
    void Start() { List.OnInitialUpdate(); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            List.OnTimer();
        }
    }
    int RefreshCycles() const { return Rows.Redraws; }
};

}  // namespace gavelon::testing
