#pragma once

#include <QAction>
#include <QMenu>

#include <cstddef>
#include <optional>
#include <vector>

#include "base/ItemChoices.h"

namespace gavelon {

// The menu of a right click on rows. The actions are only announced here; whoever shows the
// menu connects them.
class RowContextMenu : public QMenu {
    Q_OBJECT

public:
    // `currentGroup`, `noAlerts` and `currentSite` (a SiteTable row) are the clicked item's,
    // shown checked.
    RowContextMenu(const std::vector<ItemGroup>& groups, int currentGroup, bool noAlerts,
                   std::optional<std::size_t> currentSite, QWidget* parent = nullptr);

    QAction& OpenInBrowserAction() { return *m_open; }
    QAction& RefreshAction() { return *m_refresh; }
    QAction& CopyAddressAction() { return *m_copyAddress; }
    QMenu& MoveToGroupMenu() { return *m_moveTo; }
    QMenu& MoveToSiteMenu() { return *m_moveToSite; }
    QAction& EditNoteAction() { return *m_editNote; }
    QAction& NoAlertsAction() { return *m_noAlerts; }
    QAction& DeleteAction() { return *m_delete; }
    // The "Move to group" entry for the group; 0 is "No group". Null when there is none.
    QAction* MoveToGroupAction(int groupId);
    // The "Move to Site" entry for the SiteTable row.
    QAction* MoveToSiteAction(std::size_t site);

signals:
    void MoveToGroupChosen(int groupId);
    void MoveToSiteChosen(std::size_t site);

private:
    QAction* m_open = nullptr;
    QAction* m_refresh = nullptr;
    QAction* m_copyAddress = nullptr;
    QMenu* m_moveTo = nullptr;
    QMenu* m_moveToSite = nullptr;
    QAction* m_editNote = nullptr;
    QAction* m_noAlerts = nullptr;
    QAction* m_delete = nullptr;
};

}  // namespace gavelon
