#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/list/WatchList.h"
#include "ui/list/RowContextMenu.h"
#include "ui/window/DialogMessageBoxes.h"
#include "ui/window/MainWindow.h"

namespace gavelon {

// Which rows the grid shows: those of the view chosen in the groups list whose item matches the
// filter box. Hidden rows stay in the list: they are refreshed, counted down and alerted as
// before. Also carries out the groups list's commands and the rows' context menu.
class ListViewsController : public QObject {
    Q_OBJECT

public:
    // `now` is eBay's time, a UTC instant in seconds. The references must outlive this.
    ListViewsController(MainWindow& window, WatchList& logic, DialogMessageBoxes& messages,
                        std::function<std::int64_t()> now);

    // Hides and shows rows, and updates the counts and the status bar's "12 of 300 shown".
    // Runs by itself soon after rows, the filter or the view change, and every second.
    void Apply();

    // The menu for a right click on the item's row, acting on the selected rows.
    std::unique_ptr<RowContextMenu> MakeRowMenu(std::int64_t itemId);

    // The groups list's commands; each asks its question first.
    void NewGroup();
    void RenameGroup(int groupId);
    void DeleteGroup(int groupId);
    // Asks for the item's note in a small dialog and keeps it.
    void EditNote(std::int64_t itemId);

private:
    void ApplySoon();
    void ConnectSignals();
    void ShowRowMenu(const QPoint& position);
    void CopyAddresses();

    MainWindow& m_window;
    WatchList& m_logic;
    DialogMessageBoxes& m_messages;
    std::function<std::int64_t()> m_now;
    QTimer m_applySoon;
    // Items end and the day turns while nothing else changes.
    QTimer m_clockTick;
};

}  // namespace gavelon
