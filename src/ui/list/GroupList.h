#pragma once

#include <QList>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <vector>

#include "base/ItemChoices.h"
#include "core/list/ListViews.h"

namespace gavelon {

// The list beside the grid: "All items", "Ending today", "Ended", then the user's groups, each
// with its count. The entry chosen narrows the rows shown; rows dropped on a group move there.
class GroupList : public QWidget {
    Q_OBJECT

public:
    explicit GroupList(QWidget* parent = nullptr);

    // Keeps the chosen view, or goes back to "All items" when its group is gone.
    void Show(const std::vector<ItemGroup>& groups, const ListViewCounts& counts);
    ListView ChosenView() const;
    void Choose(const ListView& view);

    // Wide enough for the fixed views with counts of four digits, and for the New Group button.
    int FittingWidth() const;

    // The group of the entry at `row`; 0 for the views that are not groups.
    int GroupAt(int row) const;
    QListWidget& Entries() { return *m_entries; }
    QPushButton& NewGroupButton() { return *m_newGroup; }

signals:
    void ViewChosen();
    void NewGroupRequested();
    void RenameGroupRequested(int groupId);
    void DeleteGroupRequested(int groupId);
    void ItemsDropped(int groupId, QList<qint64> itemIds);

private:
    void ShowEntryMenu(const QPoint& position);

    QListWidget* m_entries = nullptr;
    QPushButton* m_newGroup = nullptr;
};

}  // namespace gavelon
