#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

#include <cstdint>
#include <functional>

#include "core/list/WatchListItems.h"
#include "ui/desktop/TrayTexts.h"
#include "ui/window/MainWindow.h"

namespace gavelon {

// The tray icon: says what ends soon, shows or hides the window on a click, and offers Show,
// Refresh, Preferences and Quit.
class TrayPresence : public QObject {
    Q_OBJECT

public:
    TrayPresence(MainWindow& window, const WatchListItems& items,
                 std::function<std::int64_t()> ebayNow);

    // On the window's timer tick; the texts are rebuilt once a second at most.
    void Update();
    // The one-time word that the program went on running in the tray.
    void SayStillRunning();
    QMenu& Menu() { return m_menu; }

private:
    void ToggleWindow();

    MainWindow& m_window;
    const WatchListItems& m_items;
    std::function<std::int64_t()> m_ebayNow;
    QSystemTrayIcon m_icon;
    QMenu m_menu;
    QAction* m_heading = nullptr;
    QAction* m_endingsEnd = nullptr;
    QList<QAction*> m_endings;
    std::int64_t m_shownSecond = -1;
};

}  // namespace gavelon
