/*
 * Builds the main window, turns its commands into signals or direct calls, shows progress, clock
 * and save state in the status bar, and keeps the layout in QSettings. The layout is read during
 * construction, but the splitter sizes wait for the first show event; closing a visible window
 * writes it back. The detail pane is sized differently for an item and for its hint, so the item
 * height is tracked apart from the splitter's present sizes. Closing either hides the window for
 * the tray or announces that the program is to end.
 */
#include "ui/window/MainWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>
#include <utility>

#include "ui/window/AppIdentity.h"
#include "ui/window/ClockStatusLine.h"
#include "ui/window/NoticeWords.h"
#include "ui/window/UiResources.h"

namespace gavelon {
namespace {

// These names are the keys in the user's stored settings: after a rename, the value saved under
// the old name is no longer found and the default applies.
const QString GeometryKey = QStringLiteral("MainWindow/Geometry");
const QString StateKey = QStringLiteral("MainWindow/State");
const QString StatusBarKey = QStringLiteral("MainWindow/StatusBar");
const QString DetailPaneKey = QStringLiteral("MainWindow/DetailPane");
const QString DetailSplitKey = QStringLiteral("MainWindow/DetailSplit");
const QString GroupSplitKey = QStringLiteral("MainWindow/GroupSplit");
// Named by the number of columns: a state saved with other columns is not read back.
const QString GridColumnsKey = QStringLiteral("MainWindow/GridColumns%1").arg(WatchListColumnCount);
const QString KeepInTrayKey = QStringLiteral("MainWindow/KeepRunningInTray");
const QString ToldClosedToTrayKey = QStringLiteral("MainWindow/ToldClosedToTray");
// Every column, "Time Left" included, shows on a 1280-pixel screen.
constexpr int DefaultWidth = 1240;
// Also the base for the vertical split: the panel's minimum height is 600 / 4 = 150 and the first
// item height of the detail pane is 600 / 2 = 300.
constexpr int DefaultHeight = 600;

}  // namespace

// The order of the Build calls matters. BuildMenus makes the actions and the View menu that the
// toolbar, status bar and detail pane use; BuildStatusBar adds the idle label that
// BuildFindAndOrder inserts a pane after; BuildFindAndOrder makes the group splitter that
// BuildDetailPane puts into the vertical one. RestoreLayout comes last, as it reads into widgets
// that must exist by then, and after resize, so that a saved geometry wins over the default size.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_panel(this) {
    EnsureUiResources();
    setWindowTitle(tr("%1 - %2").arg(tr("eBay Auction Watch List"), ApplicationTitle));
    setWindowIcon(QIcon(QStringLiteral(":/icons/gavelon.svg")));
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildFindAndOrder();
    BuildDetailPane();
    resize(DefaultWidth, DefaultHeight);
    RestoreLayout();
}

// The icon is a bare name, "refresh" for ":/icons/refresh.svg", and an empty one leaves the action
// without an icon. The prompt shows in the status bar while the command is pointed at. The window
// owns the action.
QAction* MainWindow::MakeCommand(const QString& text, const QString& icon, const QString& prompt,
                                 const QString& tip) {
    auto* action = new QAction(text, this);
    if (!icon.isEmpty()) {
        action->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(icon)));
    }
    action->setStatusTip(prompt);
    action->setToolTip(tip);
    return action;
}

void MainWindow::BuildMenus() {
    m_refresh =
        MakeCommand(tr("&Refresh"), QStringLiteral("refresh"), tr("Refresh list"), tr("Refresh"));
    m_openInBrowser = MakeCommand(tr("&Open in Browser"), QStringLiteral("open-in-browser"),
                                  tr("Open item in web browser"), tr("Open in browser"));
    m_deleteItem = MakeCommand(tr("&Delete Item"), QStringLiteral("delete-item"),
                               tr("Delete item from watch list"), tr("Delete Item"));
    m_preferences = MakeCommand(tr("&Preferences..."), QStringLiteral("preferences"),
                                tr("Configure preferences"), tr("Preferences"));
    m_exportHistory =
        MakeCommand(tr("Export &History..."), QString(),
                    tr("Save the selected auctions' price history as CSV"), tr("Export history"));
    m_importList = MakeCommand(tr("&Import..."), QString(),
                               tr("Add the items a file names: an exported list or "
                                  "any text with item numbers or addresses"),
                               tr("Import"));
    m_exportList = MakeCommand(tr("&Export..."), QString(),
                               tr("Save the whole list as CSV or JSON"), tr("Export"));
    m_addSeveral = MakeCommand(tr("Add &Several..."), QString(),
                               tr("Add the items whose numbers or addresses you paste"),
                               tr("Add several items"));
    m_exit = MakeCommand(tr("E&xit"), QString(), tr("Quit the application"), tr("Exit"));
    m_about =
        MakeCommand(tr("&About Gavelon..."), QStringLiteral("about"),
                    tr("Display program information, version number and copyright"), tr("About"));
    m_refresh->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    // The item number entry takes Delete for itself while it has the focus.
    m_deleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_findAuctions = MakeCommand(tr("&Find Auctions..."), QString(),
                                 tr("Search eBay for auctions to watch, and keep searches"),
                                 tr("Find auctions"));
    m_findAuctions->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(m_findAuctions, &QAction::triggered, this, &MainWindow::FindAuctionsRequested);
    m_focusEntry = new QAction(tr("Go to Item Number"), this);
    m_focusEntry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // No menu or toolbar holds this action, so it is added to the window itself; without that its
    // shortcut would not work.
    addAction(m_focusEntry);
    connect(m_focusEntry, &QAction::triggered, this, [this] {
        m_panel.FocusItemNumberEntry();
        m_panel.ItemNumberEntry().selectAll();
    });
    // Most commands only pass their trigger on as a signal of the window; Exit and About are
    // carried out here.
    connect(m_refresh, &QAction::triggered, this, &MainWindow::RefreshRequested);
    connect(m_openInBrowser, &QAction::triggered, this, &MainWindow::OpenInBrowserRequested);
    connect(m_deleteItem, &QAction::triggered, this, &MainWindow::DeleteItemRequested);
    connect(m_preferences, &QAction::triggered, this, &MainWindow::PreferencesRequested);
    connect(m_exportHistory, &QAction::triggered, this, &MainWindow::ExportHistoryRequested);
    connect(m_addSeveral, &QAction::triggered, this, &MainWindow::AddSeveralRequested);
    connect(m_importList, &QAction::triggered, this, &MainWindow::ImportListRequested);
    connect(m_exportList, &QAction::triggered, this, &MainWindow::ExportListRequested);
    connect(m_exit, &QAction::triggered, this, &MainWindow::Quit);
    connect(m_about, &QAction::triggered, this, &MainWindow::ShowAbout);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(m_addSeveral);
    file->addSeparator();
    file->addActions({m_refresh, m_openInBrowser, m_deleteItem});
    file->addSeparator();
    file->addActions({m_importList, m_exportList, m_exportHistory});
    file->addSeparator();
    file->addAction(m_preferences);
    file->addSeparator();
    file->addAction(m_exit);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(m_findAuctions);
    // Left empty here: the toolbar, status bar and detail pane each add their own entry as they
    // are built, so the order of the Build calls is also the order in this menu.
    m_viewMenu = menuBar()->addMenu(tr("&View"));
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(m_about);
}

void MainWindow::BuildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("Standard"));
    // saveState and restoreState know a toolbar by its object name, so without this one its place
    // would not be restored.
    m_toolBar->setObjectName(QStringLiteral("Standard"));
    m_toolBar->setIconSize(QSize(16, 16));
    // The same action objects as in the menus, so disabling or renaming one changes both places.
    m_toolBar->addActions({m_refresh, m_openInBrowser, m_deleteItem});
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_preferences);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_about);

    QAction* showToolBar = m_toolBar->toggleViewAction();
    showToolBar->setText(tr("&Toolbar"));
    showToolBar->setStatusTip(tr("Show or hide the toolbar"));
    m_viewMenu->addAction(showToolBar);
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    // A normal pane: command prompts cover it while they show, and it shows again after.
    m_idle = new QLabel(tr("Ready"), bar);
    bar->addWidget(m_idle, 1);
    m_progress = new QProgressBar(bar);
    m_progress->setMaximumWidth(120);
    // Held to the height of a text line so that showing the bar does not make the status bar
    // taller.
    m_progress->setMaximumHeight(fontMetrics().height());
    m_progress->setTextVisible(false);
    m_progress->hide();
    bar->addPermanentWidget(m_progress);
    // Shown only while some change is not saved.
    m_save = new QLabel(bar);
    m_save->hide();
    bar->addPermanentWidget(m_save);
    m_clock = new QLabel(bar);
    bar->addPermanentWidget(m_clock);
    // Not kept in a member: it makes itself a child of the bar and is deleted with it.
    new LockKeyIndicators(*bar);

    QAction* showStatusBar = m_viewMenu->addAction(tr("&Status Bar"));
    showStatusBar->setCheckable(true);
    showStatusBar->setChecked(true);
    showStatusBar->setStatusTip(tr("Show or hide the status bar"));
    connect(showStatusBar, &QAction::toggled, bar, &QWidget::setVisible);
    // RestoreLayout shows or hides the bar without touching this action, so the check mark is
    // brought up to date each time the menu opens. isHidden tells the bar's own setting, where
    // isVisible would also be false whenever the window is not shown.
    connect(m_viewMenu, &QMenu::aboutToShow, showStatusBar,
            [showStatusBar, bar] { showStatusBar->setChecked(!bar->isHidden()); });
}

void MainWindow::BuildDetailPane() {
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->setChildrenCollapsible(false);
    m_split->addWidget(m_groupSplit);
    m_detail = new DetailPane(m_split);
    m_split->addWidget(m_detail);
    // The form and a few rows of the grid always show.
    m_panel.setMinimumHeight(DefaultHeight / 4);
    m_split->setStretchFactor(0, 1);
    m_itemPaneHeight = DefaultHeight / 2;
    m_split->setSizes({DefaultHeight / 2, DefaultHeight / 2});
    setCentralWidget(m_split);
    // When an item gives way to the hint, its height is read before FitDetailPane shrinks the
    // pane, so that the next item can have it again.
    connect(m_detail, &DetailPane::ItemShownChanged, this, [this](bool showsItem) {
        if (!showsItem) {
            m_itemPaneHeight = m_split->sizes().value(1, m_itemPaneHeight);
        }
        FitDetailPane();
    });
    // A drag sets the item height only while an item shows; one made over the hint is not
    // remembered.
    connect(m_split, &QSplitter::splitterMoved, this, [this] {
        if (m_detail->ShowsItem()) {
            m_itemPaneHeight = m_split->sizes().value(1, m_itemPaneHeight);
        }
    });
    FitDetailPane();

    m_showDetail = m_viewMenu->addAction(tr("&Detail Pane"));
    m_showDetail->setCheckable(true);
    m_showDetail->setChecked(true);
    m_showDetail->setStatusTip(tr("Show or hide the selected auction's details"));
    connect(m_showDetail, &QAction::toggled, m_detail, &QWidget::setVisible);
}

void MainWindow::BuildFindAndOrder() {
    m_groupSplit = new QSplitter(Qt::Horizontal, this);
    m_groupSplit->setChildrenCollapsible(false);
    m_groups = new GroupList(m_groupSplit);
    m_groupSplit->addWidget(m_groups);
    // The panel is a member and not a heap object. It is destroyed with the window's members,
    // which takes it out of the splitter before the QMainWindow base deletes the child widgets.
    m_groupSplit->addWidget(&m_panel);
    // Factors 0 and 1 give added window width to the panel with the grid, while the groups list
    // keeps its own.
    m_groupSplit->setStretchFactor(0, 0);
    m_groupSplit->setStretchFactor(1, 1);
    // Narrow, so that every column of the grid still shows on a 1280-pixel screen; the
    // splitter widens it for long group names, and its place is remembered.
    const int listWidth = m_groups->FittingWidth();
    m_groupSplit->setSizes({listWidth, DefaultWidth - listWidth});

    m_focusFilter = new QAction(tr("Go to Filter"), this);
    m_focusFilter->setShortcut(QKeySequence::Find);
    addAction(m_focusFilter);
    connect(m_focusFilter, &QAction::triggered, this, [this] {
        m_panel.FilterBox().setFocus(Qt::ShortcutFocusReason);
        m_panel.FilterBox().selectAll();
    });

    // The first of the permanent panes (after the one normal pane), left of the refresh
    // progress; shown only while rows are hidden.
    m_shownCount = new QLabel(statusBar());
    m_shownCount->hide();
    statusBar()->insertPermanentWidget(1, m_shownCount);
}

void MainWindow::ShowShownCount(const QString& text) {
    m_shownCount->setText(text);
    m_shownCount->setVisible(!text.isEmpty());
}

// Takes the number of items done and announces the one being worked on: 11 done of 40 reads
// "Refreshing 12 of 40" with the bar at 11. At 40 of 40 the minimum keeps the text from saying 41.
// A total of zero or less ends the display and brings "Ready" back.
void MainWindow::ShowRefreshProgress(int done, int total) {
    if (total <= 0) {
        m_idle->setText(tr("Ready"));
        m_progress->hide();
        return;
    }
    // The core's "Refreshing 12 of 40", built here to be translated.
    m_idle->setText(tr("Refreshing %1 of %2").arg(std::min(done + 1, total)).arg(total));
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->show();
}

void MainWindow::ShowClockState(const ClockState& state) {
    m_clock->setText(ClockStatusLine(state));
    m_clock->setToolTip(ClockStatusTip(state));
}

void MainWindow::ShowSaveState(const SaveState& state) {
    const QString text = SaveStateWords(state);
    m_save->setText(text);
    m_save->setVisible(!text.isEmpty());
}

void MainWindow::RestoreLayout() {
    const QSettings settings(SettingsOrganization, SettingsApplication);
    // On a first run the keys are missing and give empty arrays, which restoreGeometry and
    // restoreState turn down, so the default size and toolbar place stay.
    restoreGeometry(settings.value(GeometryKey).toByteArray());
    restoreState(settings.value(StateKey).toByteArray());
    statusBar()->setVisible(settings.value(StatusBarKey, true).toBool());
    // Only held here: the splitters have not been laid out in the window's final size yet, so
    // showEvent applies both states.
    m_savedSplit = settings.value(DetailSplitKey).toByteArray();
    m_savedGroupSplit = settings.value(GroupSplitKey).toByteArray();
    Panel().Grid().RestoreColumns(settings.value(GridColumnsKey).toByteArray());
    m_showDetail->setChecked(settings.value(DetailPaneKey, true).toBool());
    // setChecked sends toggled only when the mark changes, so the pane's visibility is set here
    // for both cases.
    m_detail->setVisible(m_showDetail->isChecked());
}

// Applies the held splitter states once. std::exchange empties them, so showing the window again
// from the tray does not undo what the user has moved since. The restored lower size becomes the
// item height before FitDetailPane may shrink the pane for its hint.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_savedSplit.isEmpty()) {
        m_split->restoreState(std::exchange(m_savedSplit, {}));
        m_itemPaneHeight = m_split->sizes().value(1, m_itemPaneHeight);
        FitDetailPane();
    }
    if (!m_savedGroupSplit.isEmpty()) {
        m_groupSplit->restoreState(std::exchange(m_savedGroupSplit, {}));
    }
}

void MainWindow::SaveLayout() {
    QSettings settings(SettingsOrganization, SettingsApplication);
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(StateKey, saveState());
    settings.setValue(StatusBarKey, !statusBar()->isHidden());
    settings.setValue(DetailPaneKey, m_showDetail->isChecked());
    settings.setValue(GroupSplitKey, m_groupSplit->saveState());
    settings.setValue(GridColumnsKey, Panel().Grid().SaveColumns());
    // A hidden pane has no size to keep: the one it had shows again. The size kept is the
    // one for items, also while the hint shows.
    if (m_showDetail->isChecked()) {
        if (m_detail->ShowsItem()) {
            m_itemPaneHeight = m_split->sizes().value(1, m_itemPaneHeight);
        }
        // The split is set for an item for just as long as it takes to save it. With 540 and 60
        // showing and an item height of 300, the total of 600 is saved as 300 and 300, and then
        // 540 and 60 are put back.
        const QList<int> shown = m_split->sizes();
        const int total = shown.value(0) + shown.value(1);
        m_split->setSizes({total - m_itemPaneHeight, m_itemPaneHeight});
        settings.setValue(DetailSplitKey, m_split->saveState());
        m_split->setSizes(shown);
    }
}

// Divides the splitter's present height: with 600 in all and an item height of 300, an item gets
// 300 and 300, while a hint 60 high gets 540 and 60. The item height itself is not changed here.
void MainWindow::FitDetailPane() {
    const bool showsItem = m_detail->ShowsItem();
    // Only an item's pane grows with the window.
    m_split->setStretchFactor(1, showsItem ? 1 : 0);
    const QList<int> sizes = m_split->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Before the splitter has been given a height there is nothing to divide.
    if (total <= 0) {
        return;
    }
    // Limited to the total, so that the size asked for the upper part cannot turn negative in a
    // low window.
    const int pane = std::min(showsItem ? m_itemPaneHeight : m_detail->HintHeight(), total);
    m_split->setSizes({total - pane, pane});
}

// Read from the settings at each call, so a changed preference holds from the next close on. Where
// the user has not chosen, the answer is yes.
bool MainWindow::KeepsRunningInTray() {
    return QSettings(SettingsOrganization, SettingsApplication).value(KeepInTrayKey, true).toBool();
}

void MainWindow::SetKeepsRunningInTray(bool keep) {
    QSettings(SettingsOrganization, SettingsApplication).setValue(KeepInTrayKey, keep);
}

// The flag makes closeEvent pass over the tray branch. If the close is refused all the same, the
// flag is taken back, or a later click on the close button would end the program instead of hiding
// the window.
void MainWindow::Quit() {
    m_quitting = true;
    if (!close()) {
        m_quitting = false;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A window hidden by an earlier close had its layout saved then, so it is not saved again when
    // the program quits from the tray.
    if (isVisible()) {
        SaveLayout();
    }
    // Alerts still come while the program runs in the tray.
    if (m_trayAvailable && !m_quitting && KeepsRunningInTray()) {
        // An ignored close event leaves the window as it is, so it has to be hidden explicitly.
        event->ignore();
        hide();
        QSettings settings(SettingsOrganization, SettingsApplication);
        if (!settings.value(ToldClosedToTrayKey, false).toBool()) {
            // Kept in the settings and not in a member, so that the signal is not sent again in
            // later runs.
            settings.setValue(ToldClosedToTrayKey, true);
            emit FirstClosedToTray();
        }
        return;
    }
    QMainWindow::closeEvent(event);
    emit ClosedForGood();
}

// show alone would leave a minimised window minimised, hence showNormal first. Raising and
// activating come last, as they need a window that is shown.
void MainWindow::BringToFront() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void MainWindow::ShowAbout() {
    QMessageBox about(this);
    about.setWindowTitle(tr("About Gavelon"));
    about.setIconPixmap(QIcon(QStringLiteral(":/icons/gavelon.svg")).pixmap(48, 48));
    about.setText(tr("Gavelon, Version %1").arg(ProgramVersion));
    about.setInformativeText(
        tr("Gavelon keeps a watch list of eBay auctions and alerts you before they end.") +
        QStringLiteral("\n\n") + tr("Copyright (C) Brindlecote"));
    about.setStandardButtons(QMessageBox::Ok);
    about.exec();
}

}  // namespace gavelon
