#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/exchange/StoredListExchange.h"
#include "core/list/WatchList.h"
#include "core/photo/KeptPhotos.h"
#include "core/refresh/WorkerPool.h"
#include "core/sold/SoldPricesOnFile.h"
#include "core/storage/WatchListStore.h"
#include "ui/alerts/DesktopEndingAlerts.h"
#include "ui/alerts/RemoteChannelsKeeper.h"
#include "ui/desktop/DesktopBrowserOpener.h"
#include "ui/desktop/LogindSleepGuard.h"
#include "ui/desktop/TrayPresence.h"
#include "ui/list/ListViewsController.h"
#include "ui/list/SellsForCells.h"
#include "ui/preferences/DeveloperKeyStore.h"
#include "ui/preferences/PreferencesDialog.h"
#include "ui/searches/SearchesController.h"
#include "ui/window/ApiBudgetPane.h"
#include "ui/window/DialogMessageBoxes.h"
#include "ui/window/ListExchange.h"
#include "ui/window/MainWindow.h"
#include "ui/window/QtViewTimer.h"

namespace gavelon {

// What the window does not make itself: the database, the page reading and eBay's clock.
struct WatchListSources {
    std::unique_ptr<WatchListStore> Store;
    std::function<std::int64_t()> EbayNow;
    // The same clock to the millisecond, whose seconds the view's ticks fall on; when empty,
    // the ticks follow EbayNow's whole seconds.
    std::function<std::int64_t()> EbayMilliseconds;
    ItemRefresh Refresh;
    std::function<void()> StartClockSync;
    std::function<bool()> ClockSettled = [] { return true; };
    std::function<bool()> TakeKeysRejectedNotice = [] { return false; };
    std::function<std::optional<EbayTimeReading>()> ClockReading = [] {
        return std::optional<EbayTimeReading>();
    };
    int DownloadsAtOnce = DefaultDownloadsAtOnce;
    // Opens pages; the desktop's browser when null.
    std::unique_ptr<BrowserOpener> Browser;
    // Where alerts are also posted to the desktop's notification service; nowhere when empty.
    std::optional<QDBusConnection> NotificationBus;
    // Where logind answers, to keep the computer awake near an end; none: nothing is asked.
    std::optional<QDBusConnection> SleepBus;
    // Keeps the eBay developer keys; the desktop's keyring when null.
    std::unique_ptr<SecretKeyring> Keyring;
    // Where the watch list's alerts also go away from the desk, to the channels set up in
    // Preferences; nowhere when null. It outlives the window.
    RemoteAlertsHub* RemoteChannels = nullptr;
    // What items sold for, kept in the list's file; the detail pane asks nothing when null. It
    // outlives the window.
    SoldPricesOnFile* SoldPrices = nullptr;
    // The items' photos, kept beside the list's file; the detail pane shows none when null. It
    // outlives the window.
    KeptPhotos* Photos = nullptr;
    // Keeps the channels' tokens and passwords; the desktop's keyring when null.
    std::unique_ptr<SecretKeyring> ChannelKeyring;
    // The desktop shows a tray: the program has an icon there and may close to it.
    bool TrayAvailable = false;
    // Runs a search for Edit > Find Auctions and the saved searches, on a worker.
    AuctionSearcher Searcher = [](const SearchQuery&) { return FoundMatches{}; };
    // The day's calls of eBay's API while developer keys are set; nothing without.
    std::function<std::optional<ApiBudgetFigures>()> ApiBudget = [] {
        return std::optional<ApiBudgetFigures>();
    };
};

// The main window bound to the watch list: commands, clicks and the timer reach its handlers,
// and its rows, form, boxes and alerts are the window's.
class WatchListWindow {
public:
    explicit WatchListWindow(WatchListSources sources);
    ~WatchListWindow();
    WatchListWindow(const WatchListWindow&) = delete;
    WatchListWindow& operator=(const WatchListWindow&) = delete;

    // Shows the window, unless it is to start hidden in the tray, and starts the watch list;
    // its list arrives from the database's thread.
    void Start(bool hiddenInTray = false);
    // For tests and measurements: waits, handling the window's events, until the list has
    // arrived; false when it did not within `limit` milliseconds.
    bool WaitUntilLoaded(int limit = 30000);
    // After the window closed: writes what the file has not taken yet, for a bounded time,
    // and tells the user what could not be saved.
    void FinishSaving();

    // Writes the selected items' histories to `path`; `finished` runs on the window's thread,
    // with an empty text when the file was written, else why not. False when none is selected.
    bool ExportHistory(const QString& path, std::function<void(const QString& error)> finished);

    // File > Import and Export without their file dialogs; `finished` runs on the window's
    // thread with what the user is told (an export: empty when the file was written).
    void ImportList(const QString& path, std::function<void(const ImportTold& told)> finished);
    void ExportList(const QString& path, ListFormat format,
                    std::function<void(const QString& error)> finished);

    MainWindow& Window() { return m_window; }
    WatchList& Logic() { return *m_watchList; }
    QtViewTimer& Timer() { return m_timer; }
    DesktopEndingAlerts& Alerts() { return m_alerts; }
    DeveloperKeyStore& DeveloperKeys() { return m_developerKeys; }
    ListViewsController& Views() { return *m_views; }
    // Null where the desktop shows no tray.
    TrayPresence* Tray() { return m_tray.get(); }
    SearchesController& Searches() { return *m_searches; }
    // Null without RemoteChannels.
    RemoteChannelsKeeper* RemoteChannels() { return m_remoteChannels.get(); }

private:
    void ConnectCommands();
    // Asks `soldPrices` on a worker and answers on the window's thread; empty when null.
    SoldPricesView::Asker SoldPricesAsker(SoldPricesOnFile* soldPrices);
    void ConnectDetailPane(SoldPricesView::Asker askSold);
    void ConnectPhotos(KeptPhotos* photos);
    // My Max and Note, edited in the grid or the detail pane.
    void ConnectChoiceEditors();
    void ShowChoicesInPane(std::int64_t itemId);
    // File > Add Several and drops on the window.
    void ConnectAddingSeveral();
    void AskAndAddSeveral();
    // The pane follows the first selected row the grid shows, while it is shown.
    void FollowSelection();
    void AskAndExportHistory();
    // File > Import and Export.
    void ConnectListExchange();
    void AskAndImport();
    void AskAndExport();
    // Preferences and the status bar show the channels away from the desk.
    void ConnectRemoteChannels(WatchListSources& sources, std::function<std::int64_t()> now);
    void ShowFailingChannels();
    BackgroundRunner RunInBackground();
    WindowPoster PostToWindow();

    MainWindow m_window;
    std::unique_ptr<WatchListStore> m_store;
    std::unique_ptr<BrowserOpener> m_browser;
    DialogMessageBoxes m_messages;
    DeveloperKeyStore m_developerKeys;
    DialogPreferencesEditor m_preferences;
    std::unique_ptr<RemoteChannelsKeeper> m_remoteChannels;
    QLabel* m_failingChannels = nullptr;  // owned by the status bar
    DesktopEndingAlerts m_alerts;
    std::unique_ptr<LogindSleepGuard> m_sleepGuard;
    QtViewTimer m_timer;
    std::unique_ptr<WatchList> m_watchList;
    std::unique_ptr<ListViewsController> m_views;
    std::unique_ptr<TrayPresence> m_tray;
    std::function<std::optional<ApiBudgetFigures>()> m_apiBudget;
    ApiBudgetPane* m_budgetPane = nullptr;  // owned by the status bar
    std::unique_ptr<SearchesController> m_searches;
    // Null without SoldPrices.
    std::unique_ptr<SellsForCells> m_sellsFor;
    // Last: the reads still running end before anything they report to goes.
    std::unique_ptr<WorkerPool> m_workers;
};

}  // namespace gavelon
