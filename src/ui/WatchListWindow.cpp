/*
 * Builds the watch list's logic and joins it to the window, the store, the dialogs, the alerts,
 * the timer and a worker pool. Commands run from the panel's and window's signals into the logic,
 * which reaches the screen through the interfaces handed to it. Background work runs on the pool
 * and comes back through the window's event queue. Construction wires everything, and Start then
 * shows the window and sets the logic going.
 */
#include "ui/WatchListWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

#include "core/StatusTexts.h"

namespace gavelon {

// A source without a browser opener or keyring gets the desktop's own, and one without a
// notification bus leaves the alerts with popups only. The alerts keep a reference to *m_browser,
// so the browser has to be initialised before them. The timer's callback looks up m_watchList when
// it fires, so it may be set up before the list exists.
WatchListWindow::WatchListWindow(WatchListSources sources)
    : m_store(std::move(sources.Store)),
      m_browser(sources.Browser ? std::move(sources.Browser)
                                : std::make_unique<DesktopBrowserOpener>()),
      m_messages(&m_window),
      m_developerKeys(sources.Keyring ? std::move(sources.Keyring) : MakeDesktopKeyring()),
      m_preferences(&m_window, &m_developerKeys),
      m_alerts(*m_browser, sources.NotificationBus ? std::make_unique<DesktopNotifications>(
                                                         *sources.NotificationBus, *m_browser)
                                                   : nullptr),
      m_timer([this] { m_watchList->OnTimer(); }),
      m_workers(std::make_unique<WorkerPool>(MaxDownloadsAtOnce)) {
    m_watchList = std::make_unique<WatchList>(WatchListSurroundings{
        .Rows = m_window.Panel().Grid(),
        .Form = m_window.Panel(),
        .Messages = m_messages,
        .Browser = *m_browser,
        .PreferencesDialog = m_preferences,
        .Alerts = m_alerts,
        .Timer = m_timer,
        .Store = *m_store,
        .EbayNow = std::move(sources.EbayNow),
        .Refresh = std::move(sources.Refresh),
        .StartClockSync = std::move(sources.StartClockSync),
        .ClockSettled = std::move(sources.ClockSettled),
        .TakeKeysRejectedNotice = std::move(sources.TakeKeysRejectedNotice),
        .ClockReading = std::move(sources.ClockReading),
        .Status = &m_window,
        .RunInBackground = [workers = m_workers.get()](
                               std::function<void()> work) { workers->Run(std::move(work)); },
        // Work posted to a window that is gone by then is dropped by Qt.
        .PostToWindow =
            [window = &m_window](std::function<void()> work) {
                // Queued even when the caller is already on the window's thread, so the work runs
                // later from the event loop and never inside the caller.
                QMetaObject::invokeMethod(window, std::move(work), Qt::QueuedConnection);
            },
        .DownloadsAtOnce = sources.DownloadsAtOnce,
    });
    // Must follow the creation of m_watchList, which the handlers take by reference.
    ConnectCommands();
}

// The window is the context of each connection, so they end with it.
void WatchListWindow::ConnectCommands() {
    WatchList& logic = *m_watchList;
    WatchListPanel& panel = m_window.Panel();
    QObject::connect(&panel, &WatchListPanel::AddToListClicked, &m_window,
                     [&logic, &panel] { logic.OnAddToList(panel.ItemNumberText()); });
    QObject::connect(&panel, &WatchListPanel::SiteChosen, &m_window,
                     [&logic](int index) { logic.OnSiteChange(index); });
    QObject::connect(&panel, &WatchListPanel::CellClicked, &m_window,
                     [&logic](qint64 itemId, int column) { logic.OnGridClick(itemId, column); });
    QObject::connect(&m_window, &MainWindow::RefreshRequested, &m_window,
                     [&logic] { logic.OnRefresh(); });
    QObject::connect(&m_window, &MainWindow::OpenInBrowserRequested, &m_window,
                     [&logic] { logic.OnOpenInBrowser(); });
    QObject::connect(&m_window, &MainWindow::DeleteItemRequested, &m_window,
                     [&logic] { logic.OnDeleteItem(); });
    QObject::connect(&m_window, &MainWindow::PreferencesRequested, &m_window,
                     [&logic] { logic.OnPreferences(); });
}

void WatchListWindow::FinishSaving() {
    // An empty text means there is nothing to tell the user.
    const std::wstring lost = UnsavedAtCloseText(m_store->Finish());
    if (!lost.empty()) {
        m_messages.ShowMessage(lost);
    }
}

// Loading may depend on work queued to the window, so events are handled while waiting. The limit
// is in milliseconds: 0 only reports the present state, and a negative one waits without end.
bool WatchListWindow::WaitUntilLoaded(int limit) {
    QDeadlineTimer deadline(limit);
    while (!m_watchList->Loaded() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return m_watchList->Loaded();
}

void WatchListWindow::Start() {
    m_window.show();
    m_watchList->OnInitialUpdate();
}

}  // namespace gavelon
