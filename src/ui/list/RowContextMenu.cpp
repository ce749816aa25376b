/*
 * Builds the menu for a right click on rows, with two submenus of checkable choices, one for the
 * group and one for the site. Triggering a choice emits its group id or site row as a signal. The
 * group lookup searches by the number stored in the action, the site lookup goes by position, so
 * the site submenu must hold its entries in table order and nothing else.
 */
#include "ui/list/RowContextMenu.h"

#include <QActionGroup>

#include "base/SiteTable.h"
#include "ui/window/QtText.h"
#include "ui/window/SiteNames.h"

namespace gavelon {

RowContextMenu::RowContextMenu(const std::vector<ItemGroup>& groups, int currentGroup,
                               bool noAlerts, std::optional<std::size_t> currentSite,
                               QWidget* parent)
    : QMenu(parent) {
    m_open = addAction(tr("Open in Browser"));
    m_refresh = addAction(tr("Refresh This Item"));
    m_copyAddress = addAction(tr("Copy Item Address"));
    addSeparator();
    m_moveTo = addMenu(tr("Move to Group"));
    auto* choices = new QActionGroup(m_moveTo);
    // The outer captures are references and serve only during construction. The handler inside
    // copies groupId, because it runs long after this call.
    const auto addChoice = [&](const QString& name, int groupId) {
        QAction* choice = m_moveTo->addAction(name);
        choice->setData(groupId);
        choice->setCheckable(true);
        choice->setChecked(groupId == currentGroup);
        // The action group is exclusive, so checking one choice clears the others. A currentGroup
        // that matches no entry leaves all unchecked.
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this,
                [this, groupId] { emit MoveToGroupChosen(groupId); });
    };
    addChoice(tr("No Group"), 0);
    if (!groups.empty()) {
        m_moveTo->addSeparator();
    }
    for (const ItemGroup& group : groups) {
        addChoice(FromWide(group.Name), group.GroupID);
    }
    // The same listing on another site: read there, in that site's currency.
    m_moveToSite = addMenu(tr("Move to Site"));
    auto* sites = new QActionGroup(m_moveToSite);
    for (std::size_t site = 0; site < SiteCount; ++site) {
        QAction* choice = m_moveToSite->addAction(SiteName(site));
        choice->setData(static_cast<int>(site));
        choice->setCheckable(true);
        // An empty optional equals no number, so an unknown site checks nothing.
        choice->setChecked(currentSite == site);
        sites->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, site] { emit MoveToSiteChosen(site); });
    }
    m_editNote = addAction(tr("Edit Note..."));
    m_noAlerts = addAction(tr("No Alerts for This Item"));
    m_noAlerts->setCheckable(true);
    m_noAlerts->setChecked(noAlerts);
    addSeparator();
    m_delete = addAction(tr("Delete"));
}

QAction* RowContextMenu::MoveToGroupAction(int groupId) {
    for (QAction* choice : m_moveTo->actions()) {
        // A separator has no data and would read as 0, the id of "No Group", so separators are
        // passed over.
        if (!choice->isSeparator() && choice->data().toInt() == groupId) {
            return choice;
        }
    }
    return nullptr;
}

QAction* RowContextMenu::MoveToSiteAction(std::size_t site) {
    const QList<QAction*> choices = m_moveToSite->actions();
    // A site past the last entry gives null instead of an invalid index.
    return site < static_cast<std::size_t>(choices.size()) ? choices[static_cast<qsizetype>(site)]
                                                           : nullptr;
}

}  // namespace gavelon
