#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/AuctionItem.h"
#include "base/SiteTable.h"
#include "core/ViewTimer.h"
#include "core/WatchListPorts.h"
#include "core/WatchListStore.h"

namespace gavelon {

inline constexpr std::wstring_view InvalidItemNumberMessage =
    L"Please enter a valid eBay item number.";
inline constexpr std::wstring_view DuplicateItemMessage =
    L"Auction item is already in your watch list.";
inline constexpr std::wstring_view DeleteItemsQuestion =
    L"Delete the selected auctions from the list?";
inline constexpr std::wstring_view ItemNotSavedMessage =
    L"The auction item could not be saved in your watch list.";
inline constexpr std::wstring_view ItemNotRemovedMessage =
    L"The auction item could not be removed from your watch list.";
inline constexpr std::wstring_view ReplacedFileMessage =
    L"The watch list file was replaced by another program; Gavelon goes on with the list it "
    L"opened and will not write to the new file.";

inline constexpr int TicksPerMinute = 60000 / ViewTimerMilliseconds;

// Fills `item` from its pages for `site`; true when the page was read. With
// `downloadOnCallerThread` false it keeps the window's messages flowing while it waits, so
// any watch-list handler may run inside it.
using ItemRefresh =
    std::function<bool(AuctionItem& item, const SiteInfo& site, bool downloadOnCallerThread)>;

// Everything the watch list works with. The references must outlive the watch list.
struct WatchListSurroundings {
    WatchListRows& Rows;
    WatchListForm& Form;
    MessageBoxes& Messages;
    BrowserOpener& Browser;
    PreferencesEditor& PreferencesDialog;
    EndingAlerts& Alerts;
    WaitCursor& Wait;
    ViewTimer& Timer;
    WatchListStore& Store;
    // eBay's official time, in seconds on the footing of the items' end times.
    std::function<std::int64_t()> EbayNow;
    ItemRefresh Refresh;
    // Starts setting the eBay clock in the background; called once, at start-up.
    std::function<void()> StartClockSync;
};

// The watch list's logic: start-up, the timer with its refresh cycle and count-down, the row
// texts and the user's commands. Runs on the window's thread only; handlers may be entered
// again while a refresh cycle waits for a page.
class WatchList {
public:
    explicit WatchList(WatchListSurroundings surroundings);
    WatchList(const WatchList&) = delete;
    WatchList& operator=(const WatchList&) = delete;

    void OnInitialUpdate();
    void OnTimer();

    void OnAddToList(const std::wstring& entryText);
    void OnRefresh();
    void OnDeleteItem();
    void OnOpenInBrowser();
    void OnPreferences();
    void OnSiteChange(int siteIndex);
    void OnGridClick(int row, int column);

    // Re-reads every item row from its pages; does nothing while a cycle already runs.
    void RefreshAll();
    void LoadItems();
    void FillRow(int row, const AuctionItem& item);
    // The row's "Time Left" text (into `text`) and colour; raises the row's ending alert once
    // when it has entered the notice period.
    Rgb FormatTimeLeft(int row, std::int64_t endTime, std::wstring& text);

    const WatchListSettings& Settings() const { return m_settings; }
    bool IsRefreshing() const { return m_refreshing; }

private:
    const SiteInfo& SelectedSite() const;
    void CountDown();
    int FindItemRow(std::int64_t itemId, int likelyRow) const;
    void OpenPage(std::wstring_view urlFormat, const std::wstring& value);

    WatchListSurroundings m_around;
    WatchListSettings m_settings;
    bool m_initialRefreshDone = false;
    int m_tickCount = 0;
    bool m_refreshing = false;
    std::wstring m_timeLeftText;
};

}  // namespace gavelon
