/*
 * Builds the watch list and the parts around it from the services it is handed, and joins the
 * window's signals to them. Commands go from the window to the WatchList; its history reader sends
 * samples back to the detail pane. Slow reads run on the worker pool through RunInBackground, and
 * their answers return to the window's thread through PostToWindow. One timer callback drives the
 * recurring work. Parts that need an optional service stay null without it and are tested before
 * use. Start comes after construction; FinishSaving reports the changes that could not be saved.
 */
#include "ui/window/WatchListWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QMetaObject>
#include <QStatusBar>

#include "core/list/StatusStates.h"
#include "ui/alerts/RemoteAlertsHub.h"
#include "ui/detail/HistoryExport.h"
#include "ui/detail/PhotoImage.h"
#include "ui/list/ItemDropTarget.h"
#include "ui/window/AddSeveralDialog.h"
#include "ui/window/QtText.h"

namespace gavelon {

namespace {

// Without a millisecond clock the seconds are multiplied: 12 becomes 12000, so ticks are then
// timed from whole seconds. The functions are copied, not referenced, because the constructor
// moves members out of the sources later.
std::function<std::int64_t()> ViewTickClock(const WatchListSources& sources) {
    if (sources.EbayMilliseconds) {
        return sources.EbayMilliseconds;
    }
    return [ebayNow = sources.EbayNow] { return ebayNow() * std::int64_t{1000}; };
}

}  // namespace

// A missing browser or keyring is replaced by the desktop's; a missing notification or sleep bus
// leaves a null pointer instead. The sources are moved from piece by piece, so each member must be
// read before the step that takes it.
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
      m_sleepGuard(sources.SleepBus ? std::make_unique<LogindSleepGuard>(*sources.SleepBus)
                                    : nullptr),
      m_timer(
          [this] {
              // Runs on each tick. The watch list, the budget pane and the searches are made only
              // in the constructor's body and are used here without a test, so they must exist
              // before the first tick; the tray and the sold price cells may be null. The budget
              // function must be set, as calling an empty one throws.
              m_watchList->Tick();
              if (m_tray) {
                  m_tray->Update();
              }
              m_budgetPane->Show(m_apiBudget());
              m_searches->StartDueRuns();
              if (m_sellsFor) {
                  m_sellsFor->Tick();
              }
              ShowFailingChannels();
          },
          ViewTickClock(sources)),
      m_workers(std::make_unique<WorkerPool>(MaxDownloadsAtOnce)) {
    // Copied before EbayNow is moved into the watch list's time source below; the remote channels,
    // price cells, tray, searches and views all take their clock from this copy.
    std::function<std::int64_t()> ebayNow = sources.EbayNow;
    m_watchList = std::make_unique<WatchList>(
        ListScreen{
            .Rows = m_window.Panel().Grid(),
            .Form = m_window.Panel(),
            .Messages = m_messages,
            .Browser = *m_browser,
            .PreferencesDialog = m_preferences,
            .Alerts = m_alerts,
            .Timer = m_timer,
            .Status = &m_window,
            .Sleep = m_sleepGuard.get(),
        },
        *m_store,
        EbayTimeSource{
            .Now = std::move(sources.EbayNow),
            .StartSync = std::move(sources.StartClockSync),
            .Settled = std::move(sources.ClockSettled),
            .Reading = std::move(sources.ClockReading),
        },
        ItemReads{
            .Refresh = std::move(sources.Refresh),
            .RunInBackground = RunInBackground(),
            .PostToWindow = PostToWindow(),
            .DownloadsAtOnce = sources.DownloadsAtOnce,
            .TakeKeysRejectedNotice = std::move(sources.TakeKeysRejectedNotice),
        });
    // The grid gets a plain pointer, which the destructor takes back.
    m_window.Panel().Grid().SetRecords(m_watchList.get());
    m_apiBudget = std::move(sources.ApiBudget);
    // The status bar is the parent and deletes the pane; the member only points to it.
    m_budgetPane = new ApiBudgetPane(m_window.statusBar());
    m_window.statusBar()->addPermanentWidget(m_budgetPane);
    ConnectRemoteChannels(sources, ebayNow);
    ConnectCommands();
    // Made once and shared by the detail pane and the searches; empty when there are no sold
    // prices to ask.
    const SoldPricesView::Asker askSold = SoldPricesAsker(sources.SoldPrices);
    ConnectDetailPane(askSold);
    ConnectPhotos(sources.Photos);
    if (sources.SoldPrices) {
        m_sellsFor = std::make_unique<SellsForCells>(m_window.Panel().Grid(), m_watchList->Items(),
                                                     *sources.SoldPrices, ebayNow,
                                                     RunInBackground(), PostToWindow());
        // Words edited in the pane are the column's question for that item too.
        QObject::connect(&m_window.Detail().Sold(), &SoldPricesView::Answered, m_sellsFor.get(),
                         &SellsForCells::WordsChanged);
    }
    ConnectChoiceEditors();
    ConnectAddingSeveral();
    // Without a tray m_tray stays null, and Start then shows the window even when asked to hide
    // it.
    if (sources.TrayAvailable) {
        m_tray = std::make_unique<TrayPresence>(m_window, m_watchList->Items(), ebayNow);
        m_window.SetTrayAvailable(true);
        QObject::connect(&m_window, &MainWindow::FirstClosedToTray, m_tray.get(),
                         &TrayPresence::SayStillRunning);
    }
    m_searches =
        std::make_unique<SearchesController>(m_window, *m_watchList, std::move(sources.Searcher),
                                             RunInBackground(), PostToWindow(), ebayNow, askSold);
    QObject::connect(m_searches.get(), &SearchesController::OpenListingRequested, &m_window,
                     [this](const QString& address) { m_browser->Open(ToWide(address)); });
    // The last user of the clock, so it may be moved here and no earlier.
    m_views = std::make_unique<ListViewsController>(m_window, *m_watchList, m_messages,
                                                    std::move(ebayNow));
}

// The rows show the watch list's records: they are taken back before it goes.
WatchListWindow::~WatchListWindow() {
    m_window.Panel().Grid().SetRecords(nullptr);
}

// Does nothing without remote channels: m_remoteChannels stays null, and ShowFailingChannels
// returns at once, never touching the label that is made only here.
void WatchListWindow::ConnectRemoteChannels(WatchListSources& sources,
                                            std::function<std::int64_t()> now) {
    if (!sources.RemoteChannels) {
        return;
    }
    m_remoteChannels = std::make_unique<RemoteChannelsKeeper>(
        sources.ChannelKeyring ? std::move(sources.ChannelKeyring) : MakeDesktopKeyring(),
        *sources.RemoteChannels);
    m_watchList->SetRemoteAlerts(sources.RemoteChannels);
    m_preferences.ShowRemoteChannels(m_remoteChannels.get(), std::move(now));
    // Owned by the status bar and hidden until ShowFailingChannels has a text for it.
    m_failingChannels = new QLabel(m_window.statusBar());
    m_failingChannels->setVisible(false);
    m_window.statusBar()->addPermanentWidget(m_failingChannels);
    m_remoteChannels->Apply();
}

// Rebuilds the text from the channels' statuses at each tick. With two of three failing, the label
// names those two with a comma between them, and the tooltip gives each its own line with its last
// answer. Once none fails, the text is empty and the label hides.
void WatchListWindow::ShowFailingChannels() {
    if (!m_remoteChannels) {
        return;
    }
    QStringList failing;
    QStringList answers;
    for (const ChannelStatus& status : m_remoteChannels->Statuses()) {
        if (status.failing) {
            failing << QString::fromStdString(status.kind);
            answers << QStringLiteral("%1: %2").arg(QString::fromStdString(status.kind),
                                                    QString::fromStdString(status.lastAnswer));
        }
    }
    const QString text =
        failing.isEmpty()
            ? QString()
            : QCoreApplication::translate("WatchListWindow", "Alerts not getting through: %1")
                  .arg(failing.join(QStringLiteral(", ")));
    // The label is changed only when its text differs, so ticks without news do not lay out the
    // status bar again.
    if (m_failingChannels->text() != text) {
        m_failingChannels->setText(text);
        m_failingChannels->setToolTip(answers.join(QLatin1Char('\n')));
        m_failingChannels->setVisible(!text.isEmpty());
    }
}

BackgroundRunner WatchListWindow::RunInBackground() {
    // The runner holds the bare pool pointer, so it must not be called once the pool is gone. The
    // pool is made before the constructor's body, where the first runner is handed out.
    return
        [workers = m_workers.get()](std::function<void()> work) { workers->Run(std::move(work)); };
}

// Work posted to a window that is gone by then is dropped by Qt.
WindowPoster WatchListWindow::PostToWindow() {
    return [window = &m_window](std::function<void()> work) {
        // Queued, so the work runs later from the window's event loop, even when posted from the
        // window's own thread. Code that posts cannot count on it being done when the call
        // returns.
        QMetaObject::invokeMethod(window, std::move(work), Qt::QueuedConnection);
    };
}

// The slots hold references to the WatchList object itself, not to m_watchList, so the object must
// stay the same for as long as these connections live.
void WatchListWindow::ConnectCommands() {
    WatchList& logic = *m_watchList;
    WatchListPanel& panel = m_window.Panel();
    QObject::connect(&panel, &WatchListPanel::AddToListClicked, &m_window,
                     [&logic, &panel] { logic.AddEntered(panel.ItemNumberText()); });
    QObject::connect(&panel, &WatchListPanel::SiteChosen, &m_window,
                     [&logic](int index) { logic.SelectSite(index); });
    QObject::connect(&panel, &WatchListPanel::CellClicked, &m_window,
                     [&logic](qint64 itemId, int column) { logic.OpenCell(itemId, column); });
    QObject::connect(&m_window, &MainWindow::RefreshRequested, &m_window,
                     [&logic] { logic.RequestRefreshAll(); });
    QObject::connect(&m_window, &MainWindow::OpenInBrowserRequested, &m_window,
                     [&logic] { logic.OpenSelectedInBrowser(); });
    QObject::connect(&m_window, &MainWindow::DeleteItemRequested, &m_window,
                     [&logic] { logic.DeleteSelected(); });
    QObject::connect(&m_window, &MainWindow::PreferencesRequested, &m_window,
                     [&logic] { logic.EditPreferences(); });
    QObject::connect(&m_window, &MainWindow::ExportHistoryRequested, &m_window,
                     [this] { AskAndExportHistory(); });
    ConnectListExchange();
}

// Returns a function that asks on a worker and hands the answer over in the window's thread. It
// keeps the bare pointer, so the sold prices must outlive the work still queued.
SoldPricesView::Asker WatchListWindow::SoldPricesAsker(SoldPricesOnFile* soldPrices) {
    if (!soldPrices) {
        return {};
    }
    return [soldPrices, run = RunInBackground(), post = PostToWindow()](
               std::size_t site, std::wstring words, bool auctionsOnly,
               std::function<void(const SoldPriceAnswer&)> answered) {
        // The words and the callback are moved into the job, since the caller's arguments are gone
        // when it runs.
        run([soldPrices, site, words = std::move(words), auctionsOnly, post,
             answered = std::move(answered)] {
            SoldPriceAnswer answer = soldPrices->Ask(site, words, auctionsOnly);
            post([answered, answer = std::move(answer)] { answered(answer); });
        });
    };
}

// The detail pane follows the grid in two steps: a change of selection makes FollowSelection tell
// the history which item to read, and the history's viewer then fills the pane.
void WatchListWindow::ConnectDetailPane(SoldPricesView::Asker askSold) {
    m_window.Detail().Sold().SetAsker(std::move(askSold));
    QObject::connect(&m_window.Detail().Sold(), &SoldPricesView::OpenListingRequested, &m_window,
                     [this](const QString& address) { m_browser->Open(ToWide(address)); });
    WatchListGrid& grid = m_window.Panel().Grid();
    // Bound to the selection model the grid has now; giving the view another model would replace
    // it and lose this connection.
    QObject::connect(grid.selectionModel(), &QItemSelectionModel::selectionChanged, &m_window,
                     [this] { FollowSelection(); });
    // A deleted row leaves the selection without telling.
    QObject::connect(grid.model(), &QAbstractItemModel::rowsRemoved, &m_window,
                     [this] { FollowSelection(); });
    QObject::connect(&m_window.ShowDetailAction(), &QAction::toggled, &m_window,
                     [this] { FollowSelection(); });
    m_watchList->History().SetViewer([this](std::int64_t itemId, std::vector<PriceSample> samples) {
        DetailPane& pane = m_window.Detail();
        // The item is looked up afresh when its samples arrive, as it may have left the list
        // since; the pane is then emptied.
        if (const WatchedItem* record = m_watchList->Items().Find(itemId)) {
            pane.Show(record->Facts, std::move(samples));
            pane.Choices().Show(itemId, record->Facts, record->Choices);
            pane.Sold().Show(itemId, record->Facts, record->Choices.MyMax);
            pane.Photo().Show(itemId, record->Facts);
        } else {
            pane.ShowNothing();
        }
    });
}

void WatchListWindow::ConnectPhotos(KeptPhotos* photos) {
    if (!photos) {
        return;
    }
    m_window.Detail().Photo().SetFetcher([photos, run = RunInBackground(), post = PostToWindow()](
                                             std::int64_t itemId, std::wstring address, QSize box,
                                             std::function<void(QImage)> shown) {
        // Reading and scaling both happen on the worker. A QImage may be made there, while a
        // QPixmap belongs to the GUI thread.
        run([photos, itemId, address = std::move(address), box, post, shown = std::move(shown)] {
            const auto kept = photos->Photo(itemId, address, ReadableImageKind);
            // An item without a kept photo still gets an answer, a null image, so the pane is told
            // in either case.
            QImage image = kept ? LoadPhotoToFit(*kept, box) : QImage();
            post([shown, image = std::move(image)] { shown(image); });
        });
    });
}

void WatchListWindow::ConnectChoiceEditors() {
    // One handler serves the grid, the pane and the sold prices, so a maximum set in any of them
    // is stored first and then shown in the pane from the record.
    const auto setMyMax = [this](qint64 itemId, double amount) {
        m_watchList->SetMyMax(itemId, amount);
        ShowChoicesInPane(itemId);
    };
    const auto setNote = [this](qint64 itemId, const QString& note) {
        m_watchList->SetNote(itemId, ToWide(note));
        ShowChoicesInPane(itemId);
    };
    WatchListModel& grid = m_window.Panel().Grid().Model();
    ItemChoicesFields& pane = m_window.Detail().Choices();
    QObject::connect(&grid, &WatchListModel::MyMaxEdited, &m_window, setMyMax);
    QObject::connect(&grid, &WatchListModel::NoteEdited, &m_window, setNote);
    QObject::connect(&pane, &ItemChoicesFields::MyMaxEdited, &m_window, setMyMax);
    QObject::connect(&pane, &ItemChoicesFields::NoteEdited, &m_window, setNote);
    QObject::connect(&m_window.Detail().Sold(), &SoldPricesView::MyMaxChosen, &m_window, setMyMax);
}

void WatchListWindow::ShowChoicesInPane(std::int64_t itemId) {
    ItemChoicesFields& fields = m_window.Detail().Choices();
    const WatchedItem* record = m_watchList->Items().Find(itemId);
    // An edit in the grid may concern another item than the one in the pane; the pane is then left
    // alone. The sold prices are shown again too, as they are given the maximum.
    if (record != nullptr && fields.ItemId() == itemId) {
        fields.Show(itemId, record->Facts, record->Choices);
        m_window.Detail().Sold().Show(itemId, record->Facts, record->Choices.MyMax);
    }
}

void WatchListWindow::ConnectAddingSeveral() {
    QObject::connect(&m_window, &MainWindow::AddSeveralRequested, &m_window,
                     [this] { AskAndAddSeveral(); });
    // Dropped text and text too long for the entry take the same way as the dialog's text.
    const auto addSeveral = [this](const QString& text) {
        m_watchList->AddSeveralEntered(ToWide(text));
    };
    new ItemDropTarget(m_window, addSeveral);
    QObject::connect(&m_window.Panel().ItemNumberEntry(), &ItemNumberField::TooLongForTheEntry,
                     &m_window, addSeveral);
}

void WatchListWindow::AskAndAddSeveral() {
    AddSeveralDialog dialog(&m_window);
    if (dialog.exec() == QDialog::Accepted) {
        m_watchList->AddSeveralEntered(ToWide(dialog.Text()));
    }
}

// Picks the one item whose history is read. With the third and fifth rows selected, it is the
// third row's. With nothing selected the pane is emptied and the history follows nothing.
void WatchListWindow::FollowSelection() {
    // In the order the rows show.
    const std::vector<std::int64_t> selected = m_window.Panel().Grid().SelectedItems();
    if (selected.empty()) {
        m_window.Detail().ShowNothing();
    }
    // A hidden pane reads nothing; it follows again when shown.
    const bool reading = !selected.empty() && m_window.ShowDetailAction().isChecked();
    m_watchList->History().Follow(reading ? std::optional(selected.front()) : std::nullopt);
}

// Returns false when nothing is selected, and `finished` is then never called. True means only
// that the export was handed on; its result comes through `finished`.
bool WatchListWindow::ExportHistory(const QString& path,
                                    std::function<void(const QString& error)> finished) {
    const std::vector<std::int64_t> selected = m_window.Panel().Grid().SelectedItems();
    if (selected.empty()) {
        return false;
    }
    // The namespace must be written out: inside the class the plain name finds this method, not
    // the free function.
    gavelon::ExportHistory(*m_watchList, selected, path, RunInBackground(), PostToWindow(),
                           std::move(finished));
    return true;
}

void WatchListWindow::AskAndExportHistory() {
    // Tested before the file dialog, so that nobody picks a file for nothing.
    if (m_window.Panel().Grid().SelectedItems().empty()) {
        m_messages.ShowMessage(QCoreApplication::translate(
            "WatchListWindow", "Select the auctions whose history to export."));
        return;
    }
    const QString path = QFileDialog::getSaveFileName(
        &m_window, QCoreApplication::translate("WatchListWindow", "Export History"),
        QDir::home().filePath(QStringLiteral("gavelon-history.csv")),
        QCoreApplication::translate("WatchListWindow", "CSV files (*.csv);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    // An empty error means success, which is not announced.
    ExportHistory(path, [this, path](const QString& error) {
        if (!error.isEmpty()) {
            // Both places are filled by one arg() call: with two calls in a row, a "%2" within the
            // path would be taken for the error's place.
            m_messages.ShowMessage(
                QCoreApplication::translate("WatchListWindow",
                                            "The history could not be written to %1: %2")
                    .arg(QDir::toNativeSeparators(path), error));
        }
    });
}

// Finish comes before TakeRejected, so that refusals arising while the last writes are made are
// collected too. The user sees the refused changes first, then the lost ones, each only if there
// are some.
void WatchListWindow::FinishSaving() {
    const UnsavedWrites lost = m_store->Finish();
    // Given up at closing, or since the last tick told them.
    const UnsavedWrites rejected = m_store->TakeRejected();
    for (const UnsavedWrites& unsaved : {rejected, lost}) {
        if (!unsaved.Empty()) {
            m_messages.ShowMessage(ChangesNotSaved{unsaved});
        }
    }
}

// Keeps the event loop turning, so that work posted to the window can run while this waits. The
// limit is in milliseconds: 0 only reports the present state, and -1 waits without end.
bool WatchListWindow::WaitUntilLoaded(int limit) {
    QDeadlineTimer deadline(limit);
    while (!m_watchList->Loaded() && !deadline.hasExpired()) {
        // At most about 10 ms of events at a time, so the deadline is looked at often.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Asked again, because the last round of events may have finished the loading just as the time
    // ran out.
    return m_watchList->Loaded();
}

void WatchListWindow::Start(bool hiddenInTray) {
    // Hidden only if a tray icon exists to bring the window back. The watch list starts in either
    // case.
    if (!hiddenInTray || !m_tray) {
        m_window.show();
    }
    m_watchList->Start();
}

}  // namespace gavelon
