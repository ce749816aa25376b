#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"

// What the watch-list logic needs from the window around it. The desktop program implements
// these with Qt widgets; tests implement them with plain recording fakes.
namespace gavelon {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb BlackText{0, 0, 0};
inline constexpr Rgb RedText{255, 0, 0};
inline constexpr Rgb GreyText{128, 128, 128};
inline constexpr Rgb DarkBlueText{0, 0, 102};
inline constexpr Rgb LinkText{0, 0, 255};
// The rows' stripes, which the view alternates over the rows as they show; a row is given the
// plain one, and a cell another only as a mark.
inline constexpr Rgb OddRowBackground{255, 255, 255};
inline constexpr Rgb EvenRowBackground{255, 255, 204};
inline constexpr Rgb PlainRowBackground = OddRowBackground;
inline constexpr Rgb HeaderBackground{70, 125, 46};
inline constexpr Rgb HeaderText{255, 255, 255};
// The "Bid" cell of an item whose bid passed the user's maximum: light enough for black text
// on it, unlike either stripe.
inline constexpr Rgb AboveMyMaxBackground{255, 196, 180};

enum WatchListColumn : int {
    ItemNumberColumn,
    ItemNameColumn,
    EndTimeColumn,
    CurrencyColumn,
    BidColumn,
    NumberOfBidsColumn,
    ReserveMetColumn,
    BuyItNowColumn,
    ShippingColumn,
    SellerColumn,
    SellerReputationColumn,
    TimeLeftColumn,
    // The user's own: edited in the grid.
    MyMaxColumn,
    NoteColumn,
    // The site the item is on; the grid hides it until asked.
    SiteColumn,
    // The bid or price with the shipping, in the item's currency. Last here, so that the
    // columns before keep their numbers; the grid shows it beside "Bid".
    TotalColumn,
    // The median of what items like it sold for, in that answer's currency: the window's, from
    // the answers kept, while it shows; hidden until asked.
    SellsForColumn,
};
inline constexpr int WatchListColumnCount = 17;

// The grid: one row for each item, named by the item's id. The rows show the records
// (RowRecords) as they are when shown, and are told only what changed; the order they show
// in is the view's own (a header sort may change it at any time between two calls) and
// nothing is read back from them but that order and the selection.
class WatchListRows {
public:
    virtual ~WatchListRows() = default;

    // A new row at the end. Ids are unique.
    virtual void AddRow(std::int64_t itemId) = 0;
    // New rows at the end, in the order given, as AddRow makes them; a grid announces them to
    // its view together.
    virtual void AddRows(const std::vector<std::int64_t>& itemIds) {
        for (const std::int64_t itemId : itemIds) {
            AddRow(itemId);
        }
    }
    // Nothing for an id without a row, here and below.
    virtual void RemoveRow(std::int64_t itemId) = 0;
    // What the row shows of its item changed; `facts` (RowFact bits) names which.
    virtual void ItemChanged(std::int64_t itemId, unsigned facts) = 0;
    // The count-down: the rows whose time left shows otherwise now, and only those.
    virtual void TimeLeftsChanged(const std::vector<std::int64_t>& itemIds) = 0;

    // The items in the order the rows show now, and those of them selected.
    virtual std::vector<std::int64_t> ShownOrder() const = 0;
    virtual std::vector<std::int64_t> SelectedItems() const = 0;

    virtual void RedrawAll() = 0;
    // Columns sized to their texts and stretched to the width.
    virtual void Layout() = 0;
};

// The form around the grid: the item number entry and the site box.
class WatchListForm {
public:
    virtual ~WatchListForm() = default;
    // Fills the site box with the site names in table order and selects `selected`.
    virtual void ShowSites(int selected) = 0;
    virtual void FocusItemNumberEntry() = 0;
};

struct ClockState;
struct SaveState;

// The status bar's panes for refresh progress and eBay's time.
class StatusDisplay {
public:
    virtual ~StatusDisplay() = default;
    // While a cycle runs: `done` of `total` items read. Otherwise ("Ready") `total` is 0.
    virtual void ShowRefreshProgress(int done, int total) = 0;
    // Which time the clock counts from, and why; the display words it in its language.
    virtual void ShowClockState(const ClockState& state) = 0;
    // Whether the list is saved, and why not; the display words it.
    virtual void ShowSaveState(const SaveState& state) = 0;
};

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    virtual void Open(const std::wstring& url) = 0;
};

// How an ending alert shows. The numbers are stored.
enum class AlertStyle {
    // On the desktop's notification service; a popup where none runs.
    Notification = 0,
    Popup = 1,
    Both = 2,
};

// A stored number that names no style reads as the default.
inline AlertStyle AlertStyleFromCode(std::int64_t code) {
    return code == static_cast<int>(AlertStyle::Popup) || code == static_cast<int>(AlertStyle::Both)
               ? static_cast<AlertStyle>(code)
               : AlertStyle::Notification;
}

// Alerts raised by what a read found, each switched on or off in the preferences. The bits
// are stored, as the rules switched off.
enum AlertRule : int {
    // The current bid passed the user's maximum.
    AboveMyMaxRule = 1,
    ReserveMetRule = 2,
    // The item was read as ended, with its result.
    EndedRule = 4,
    AllAlertRules = AboveMyMaxRule | ReserveMetRule | EndedRule,
};

struct Preferences {
    int RefreshRate = 15;
    // The first alert lead, in minutes.
    int NotifyMinutes = 5;
    AlertStyle Alerts = AlertStyle::Notification;
    // Further leads, in minutes: each raises an alert of its own.
    std::vector<int> MoreLeads = {};
    // AlertRule bits of the rules switched on.
    int Rules = AllAlertRules;
    bool operator==(const Preferences&) const = default;
};

class PreferencesEditor {
public:
    virtual ~PreferencesEditor() = default;
    // Shows the dialog with `current`; the accepted values, or nullopt when cancelled.
    virtual std::optional<Preferences> Edit(const Preferences& current) = 0;
};

// What raised an alert: a lead before the end, or a rule.
enum class AlertCause { Lead, AboveMyMax, ReserveMet, Ended };

struct ItemAlert {
    std::wstring ItemNumber;
    std::wstring ItemName;
    // Built from the site selected when the alert is raised.
    std::wstring ItemPageUrl;
    AlertCause Cause = AlertCause::Lead;
    // The lead that raised an alert of cause Lead, in minutes.
    int LeadMinutes = 0;
    // How an item ended (AuctionResult), for an alert of cause Ended.
    int Result = 0;
    // Under two minutes left: the desktop shows it as critical.
    bool Critical = false;
    // The bid when the alert was raised (the final price once it ended); negative when unknown.
    double Bid = -1.0;
    std::wstring CurrencyUnit{};
    bool operator==(const ItemAlert&) const = default;
};

class EndingAlerts {
public:
    virtual ~EndingAlerts() = default;
    // An item's alert takes the place of the one shown before for the same item.
    virtual void ShowAlert(const ItemAlert& alert, AlertStyle style) = 0;
    // The item's auction has ended and its result is shown (after any "Ended" alert): what still
    // stands about it on the desktop is withdrawn.
    virtual void AuctionOver(const std::wstring& itemNumber) = 0;
};

// The alerts away from the desk (ChannelAlerts): told what the desktop's alerts are decided
// on, it decides by each channel's own leads and rules. Called on the window's thread; it
// returns at once.
class RemoteAlerts {
public:
    virtual ~RemoteAlerts() = default;
    // On each count-down tick of an item with alerts, once eBay's clock is settled.
    virtual void TimeLeft(const AuctionItem& item, const std::wstring& itemUrl,
                          std::int64_t secondsLeft, std::int64_t now) = 0;
    // After each read but an item's first, with the facts before and after it.
    virtual void ReadFound(const AuctionItem& before, const AuctionItem& after,
                           const ItemChoices& choices, const std::wstring& itemUrl,
                           bool watchedTheEnd, std::int64_t now) = 0;
};

// Asks the computer not to sleep while an auction is in its last minutes. Told on every tick;
// it asks once and lets go once.
class SleepGuard {
public:
    virtual ~SleepGuard() = default;
    virtual void Hold(bool awake) = 0;
};

}  // namespace gavelon
