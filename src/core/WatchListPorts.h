#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
inline constexpr Rgb OddRowBackground{255, 255, 255};
inline constexpr Rgb EvenRowBackground{255, 255, 204};
inline constexpr Rgb HeaderBackground{70, 125, 46};
inline constexpr Rgb HeaderText{255, 255, 255};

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
};
inline constexpr int WatchListColumnCount = 12;
inline constexpr std::array<std::wstring_view, WatchListColumnCount> WatchListColumnTitles{
    L"Item Number", L"Item Name",      L"End Time",          L"Currency",
    L"Bid",         L"Number of Bids", L"Reserve Met",       L"Buy It Now",
    L"Shipping",    L"Seller",         L"Seller Reputation", L"Time Left",
};

// Values a row carries without showing them.
enum class HiddenValue { ItemId, Alerted, EndTime, LastReadTime, NeverRead, LastOutcome };
inline constexpr int HiddenValueCount = 6;

// The grid rows. Row 0 is the header; item rows are 1 to RowCount() - 1 in display order,
// which a header sort may change at any time between two calls.
class WatchListRows {
public:
    virtual ~WatchListRows() = default;

    virtual int RowCount() const = 0;
    virtual void AppendRow() = 0;
    virtual void DeleteRow(int row) = 0;

    // Empty for a cell outside the grid.
    virtual std::wstring Text(int row, int column) const = 0;
    // A data cell: its text on the row's background. `sortValue` orders amount and count
    // columns by value; a cell without one sorts after every amount.
    virtual void SetCell(int row, int column, const std::wstring& text, Rgb background,
                         std::optional<double> sortValue = std::nullopt) = 0;
    // The "Time Left" cell: new text and text colour, background kept; only it is repainted.
    virtual void SetTimeLeft(int row, const std::wstring& text, Rgb textColour) = 0;
    // The cell shows as a link: blue, underlined, hand cursor.
    virtual void MakeLinkCell(int row, int column) = 0;
    // How fresh the row's facts are: a warning mark in the "Item Number" cell when the last
    // refresh failed, and that cell's tooltip (none when empty).
    virtual void SetHealth(int row, bool failed, const std::wstring& tip) = 0;

    // 0 for a row outside the grid.
    virtual std::int64_t Hidden(int row, HiddenValue which) const = 0;
    virtual void SetHidden(int row, HiddenValue which, std::int64_t value) = 0;

    virtual bool IsRowSelected(int row) const = 0;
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

// The status bar's panes for refresh progress and eBay's time.
class StatusDisplay {
public:
    virtual ~StatusDisplay() = default;
    // While a cycle runs: `done` of `total` items read. Otherwise ("Ready") `total` is 0.
    virtual void ShowRefreshProgress(int done, int total) = 0;
    virtual void ShowClockState(const std::wstring& text, const std::wstring& tip) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message with an OK button only.
    virtual void ShowMessage(const std::wstring& text) = 0;
    // A question with Yes and No buttons; true only for Yes.
    virtual bool AskYesNo(const std::wstring& question) = 0;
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

struct Preferences {
    int RefreshRate = 15;
    int NotifyMinutes = 5;
    AlertStyle Alerts = AlertStyle::Notification;
    bool operator==(const Preferences&) const = default;
};

class PreferencesEditor {
public:
    virtual ~PreferencesEditor() = default;
    // Shows the dialog with `current`; the accepted values, or nullopt when cancelled.
    virtual std::optional<Preferences> Edit(const Preferences& current) = 0;
};

class EndingAlerts {
public:
    virtual ~EndingAlerts() = default;
    // `itemPageUrl` is built from the site selected when the alert is raised.
    virtual void ShowEndingAlert(const std::wstring& itemNumber, const std::wstring& itemName,
                                 const std::wstring& itemPageUrl, AlertStyle style) = 0;
};

}  // namespace gavelon
