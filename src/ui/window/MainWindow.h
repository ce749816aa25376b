#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSplitter>
#include <QToolBar>

#include "ui/detail/DetailPane.h"
#include "ui/list/GroupList.h"
#include "ui/window/LockKeyIndicators.h"
#include "ui/window/WatchListPanel.h"

namespace gavelon {

// The main window: menu bar, toolbar and status bar around the watch-list form. The commands
// are only announced here; the watch list acts on them.
class MainWindow : public QMainWindow, public StatusDisplay {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    WatchListPanel& Panel() { return m_panel; }
    DetailPane& Detail() { return *m_detail; }
    GroupList& Groups() { return *m_groups; }
    QAction& FocusFilterAction() { return *m_focusFilter; }
    const QLabel& ShownCountMessage() const { return *m_shownCount; }
    // "12 of 300 shown"; nothing when empty.
    void ShowShownCount(const QString& text);
    QSplitter& DetailSplitter() { return *m_split; }
    // The groups list, left, and the form with the grid.
    QSplitter& GroupSplitter() { return *m_groupSplit; }
    QAction& ShowDetailAction() { return *m_showDetail; }
    QAction& ExportHistoryAction() { return *m_exportHistory; }
    QAction& AddSeveralAction() { return *m_addSeveral; }
    QAction& FindAuctionsAction() { return *m_findAuctions; }
    QAction& ImportListAction() { return *m_importList; }
    QAction& ExportListAction() { return *m_exportList; }
    QAction& RefreshAction() { return *m_refresh; }
    QAction& OpenInBrowserAction() { return *m_openInBrowser; }
    QAction& DeleteItemAction() { return *m_deleteItem; }
    QAction& PreferencesAction() { return *m_preferences; }
    QAction& AboutAction() { return *m_about; }
    QToolBar& ToolBar() { return *m_toolBar; }
    const QLabel& IdleMessage() const { return *m_idle; }
    const QLabel& ClockMessage() const { return *m_clock; }
    const QLabel& SaveMessage() const { return *m_save; }
    const QProgressBar& RefreshProgress() const { return *m_progress; }
    QAction& ExitAction() { return *m_exit; }
    QAction& FocusEntryAction() { return *m_focusEntry; }

    void ShowRefreshProgress(int done, int total) override;
    void ShowClockState(const ClockState& state) override;
    void ShowSaveState(const SaveState& state) override;

    // Brings the window to the front, also from minimised or hidden in the tray.
    void BringToFront();
    // Where a tray shows the program, closing the window only hides it while the user's
    // preference asks for that; Quit ends it either way.
    void SetTrayAvailable(bool available) { m_trayAvailable = available; }
    void Quit();
    static bool KeepsRunningInTray();
    static void SetKeepsRunningInTray(bool keep);
    void ShowAbout();

signals:
    void RefreshRequested();
    void OpenInBrowserRequested();
    void DeleteItemRequested();
    void PreferencesRequested();
    void ExportHistoryRequested();
    void AddSeveralRequested();
    void FindAuctionsRequested();
    void ImportListRequested();
    void ExportListRequested();
    // The window was hidden instead of closed, for the first time ever.
    void FirstClosedToTray();
    // The window closed and the program is to end.
    void ClosedForGood();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* MakeCommand(const QString& text, const QString& icon, const QString& prompt,
                         const QString& tip);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildDetailPane();
    // The groups list left of the form, in a splitter; the Ctrl+F key.
    void BuildFindAndOrder();
    void RestoreLayout();
    void SaveLayout();
    // The pane is low while it shows only its hint, and as high as the user made it for items.
    void FitDetailPane();

    WatchListPanel m_panel;
    // The panel above, the detail pane below.
    QSplitter* m_split = nullptr;
    DetailPane* m_detail = nullptr;
    QAction* m_showDetail = nullptr;
    QAction* m_importList = nullptr;
    QAction* m_exportList = nullptr;
    QAction* m_exportHistory = nullptr;
    QAction* m_addSeveral = nullptr;
    QAction* m_findAuctions = nullptr;
    // The splitter's sizes as last closed, set once the window has its size.
    QByteArray m_savedSplit;
    QAction* m_refresh = nullptr;
    QAction* m_openInBrowser = nullptr;
    QAction* m_deleteItem = nullptr;
    QAction* m_preferences = nullptr;
    QAction* m_about = nullptr;
    QAction* m_exit = nullptr;
    QMenu* m_viewMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QLabel* m_idle = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_clock = nullptr;
    QLabel* m_save = nullptr;
    QAction* m_focusEntry = nullptr;
    GroupList* m_groups = nullptr;
    QSplitter* m_groupSplit = nullptr;
    QByteArray m_savedGroupSplit;
    QAction* m_focusFilter = nullptr;
    QLabel* m_shownCount = nullptr;
    bool m_trayAvailable = false;
    bool m_quitting = false;
    // The detail pane's height for an item, kept while the hint shows.
    int m_itemPaneHeight = 0;
};

}  // namespace gavelon
