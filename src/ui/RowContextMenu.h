#pragma once

#include <QAction>
#include <QMenu>

#include <vector>

#include "base/ItemChoices.h"

namespace gavelon {

// The menu of a right click on rows. The actions are only announced here; whoever shows the
// menu connects them.
class RowContextMenu : public QMenu {
    Q_OBJECT

public:
    // `currentGroup` and `noAlerts` are the clicked item's, shown checked.
    RowContextMenu(const std::vector<ItemGroup>& groups, int currentGroup, bool noAlerts,
                   QWidget* parent = nullptr);

    QAction& OpenInBrowserAction() { return *m_open; }
    QAction& RefreshAction() { return *m_refresh; }
    QAction& CopyAddressAction() { return *m_copyAddress; }
    QMenu& MoveToGroupMenu() { return *m_moveTo; }
    QAction& EditNoteAction() { return *m_editNote; }
    QAction& NoAlertsAction() { return *m_noAlerts; }
    QAction& DeleteAction() { return *m_delete; }
    // The "Move to group" entry for the group; 0 is "No group". Null when there is none.
    QAction* MoveToGroupAction(int groupId);

signals:
    void MoveToGroupChosen(int groupId);

private:
    QAction* m_open = nullptr;
    QAction* m_refresh = nullptr;
    QAction* m_copyAddress = nullptr;
    QMenu* m_moveTo = nullptr;
    QAction* m_editNote = nullptr;
    QAction* m_noAlerts = nullptr;
    QAction* m_delete = nullptr;
};

}  // namespace gavelon
