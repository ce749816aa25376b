/*
 * Shows the fixed views and the user's groups as rows that carry their own view in two data roles,
 * and reports choices, drops and menu requests as signals. Show compares the rows wanted with
 * those present: the same views get new texts in place, other views rebuild the list, after which
 * Choose restores the choice. ChosenView, GroupAt and the drop handling read the view from the
 * entry itself, so no second table of rows has to be kept in step. A group id of 0 means no group.
 */
#include "ui/list/GroupList.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "ui/list/ItemIdsMime.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

constexpr int KindRole = Qt::UserRole;
constexpr int GroupRole = Qt::UserRole + 1;

ListView ViewOf(const QListWidgetItem& entry) {
    return {static_cast<ListViewKind>(entry.data(KindRole).toInt()), entry.data(GroupRole).toInt()};
}

// Takes rows from the grid onto a group's entry.
class DropList : public QListWidget {
public:
    DropList(QWidget* parent, std::function<void(int, QList<qint64>)> dropped)
        : QListWidget(parent), m_dropped(std::move(dropped)) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override {
        // Any place in the list lets the ids in; which row can take them is settled at each move.
        if (event->mimeData()->hasFormat(QLatin1String(ItemIdsMimeType))) {
            event->acceptProposedAction();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        // Only a group can receive rows: over a fixed view or bare space the drop is refused.
        if (GroupUnder(event->position().toPoint()) != 0 &&
            event->mimeData()->hasFormat(QLatin1String(ItemIdsMimeType))) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }
    void dropEvent(QDropEvent* event) override {
        const int groupId = GroupUnder(event->position().toPoint());
        // Data of the right format may still hold no readable id, and such a drop is refused like
        // one beside a group.
        const std::vector<std::int64_t> itemIds = ReadItemIdsMime(*event->mimeData());
        if (groupId == 0 || itemIds.empty()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        m_dropped(groupId, QList<qint64>(itemIds.begin(), itemIds.end()));
    }

private:
    int GroupUnder(const QPoint& position) const {
        const QListWidgetItem* entry = itemAt(position);
        return entry == nullptr || ViewOf(*entry).Kind != ListViewKind::Group
                   ? 0
                   : ViewOf(*entry).GroupID;
    }

    std::function<void(int, QList<qint64>)> m_dropped;
};

QString EntryText(const QString& name, int count) {
    return QStringLiteral("%1 (%2)").arg(name).arg(count);
}

// Counts the list makes room for.
constexpr int WidestCount = 9999;

}  // namespace

GroupList::GroupList(QWidget* parent) : QWidget(parent) {
    // DropList has no Q_OBJECT and so no signals of its own; this callback turns its drops into a
    // signal of GroupList.
    m_entries = new DropList(this, [this](int groupId, QList<qint64> itemIds) {
        emit ItemsDropped(groupId, std::move(itemIds));
    });
    m_entries->setObjectName(QStringLiteral("GroupEntries"));
    m_entries->setSelectionMode(QAbstractItemView::SingleSelection);
    m_entries->setContextMenuPolicy(Qt::CustomContextMenu);
    // A name too long for the list is cut in its middle, keeping its count; the tip shows it
    // whole. The list never scrolls sideways.
    m_entries->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_entries->setTextElideMode(Qt::ElideMiddle);
    m_newGroup = new QPushButton(tr("New Group..."), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_entries, 1);
    layout->addWidget(m_newGroup);

    connect(m_entries, &QListWidget::currentRowChanged, this, &GroupList::ViewChosen);
    connect(m_entries, &QWidget::customContextMenuRequested, this, &GroupList::ShowEntryMenu);
    connect(m_newGroup, &QPushButton::clicked, this, &GroupList::NewGroupRequested);
    Show({}, {});
}

void GroupList::Show(const std::vector<ItemGroup>& groups, const ListViewCounts& counts) {
    struct Entry {
        ListView view;
        QString text;
    };
    std::vector<Entry> wanted{
        {{ListViewKind::AllItems}, EntryText(tr("All items"), counts.AllItems)},
        {{ListViewKind::EndingToday}, EntryText(tr("Ending today"), counts.EndingToday)},
        {{ListViewKind::Ended}, EntryText(tr("Ended"), counts.Ended)},
    };
    for (const ItemGroup& group : groups) {
        wanted.push_back({{ListViewKind::Group, group.GroupID},
                          EntryText(FromWide(group.Name), counts.InGroup(group.GroupID))});
    }
    // Read before the entries are cleared, which loses the current one.
    const ListView chosen = ChosenView();
    // Order counts, names do not: a renamed group keeps its row, while groups 3 and 5 coming as 5
    // and 3 rebuild the list.
    bool sameViews = m_entries->count() == static_cast<int>(wanted.size());
    for (int row = 0; sameViews && row < m_entries->count(); ++row) {
        sameViews = ViewOf(*m_entries->item(row)) == wanted[static_cast<std::size_t>(row)].view;
    }
    if (sameViews) {
        // Only the counts changed: the choice and the scroll stay as they are.
        for (int row = 0; row < m_entries->count(); ++row) {
            QListWidgetItem* entry = m_entries->item(row);
            if (entry->text() != wanted[static_cast<std::size_t>(row)].text) {
                entry->setText(wanted[static_cast<std::size_t>(row)].text);
                entry->setToolTip(entry->text());
            }
        }
        return;
    }
    {
        // Clearing and refilling can move the current row; unblocked, such a move would emit
        // ViewChosen over a half-filled list.
        const QSignalBlocker quiet(m_entries);
        m_entries->clear();
        for (const Entry& entry : wanted) {
            // The list given as parent appends the entry and owns it, so clear() deletes it.
            auto* item = new QListWidgetItem(entry.text, m_entries);
            // The list may be narrower than a long name.
            item->setToolTip(entry.text);
            item->setData(KindRole, static_cast<int>(entry.view.Kind));
            item->setData(GroupRole, entry.view.GroupID);
        }
    }
    Choose(chosen);
    // Choose is silent, so a lost view is reported here, once: when the chosen group 7 is deleted,
    // "All items" becomes current and differs from it.
    if (ChosenView() != chosen) {
        emit ViewChosen();
    }
}

// Group names are not measured, so a long one does not widen the list.
int GroupList::FittingWidth() const {
    const QFontMetrics metrics = m_entries->fontMetrics();
    int widest = 0;
    for (const QString& name : {tr("All items"), tr("Ending today"), tr("Ended")}) {
        widest = std::max(widest, metrics.horizontalAdvance(EntryText(name, WidestCount)));
    }
    // The entry's own margins, the frame and a scroll bar for a long list.
    const int around = 2 * m_entries->frameWidth() + 4 * metrics.averageCharWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_entries);
    return std::max(widest + around, m_newGroup->sizeHint().width());
}

ListView GroupList::ChosenView() const {
    const QListWidgetItem* entry = m_entries->currentItem();
    return entry == nullptr ? ListView{} : ViewOf(*entry);
}

// A view not in the list falls back to row 0, "All items". ViewChosen is not emitted, so the
// caller acts on the change itself.
void GroupList::Choose(const ListView& view) {
    int found = 0;
    for (int row = 0; row < m_entries->count(); ++row) {
        if (ViewOf(*m_entries->item(row)) == view) {
            found = row;
        }
    }
    const QSignalBlocker quiet(m_entries);
    m_entries->setCurrentRow(found);
}

int GroupList::GroupAt(int row) const {
    // item() gives null for a row out of range, such as the -1 of a click below the last entry.
    const QListWidgetItem* entry = m_entries->item(row);
    return entry == nullptr || ViewOf(*entry).Kind != ListViewKind::Group ? 0
                                                                          : ViewOf(*entry).GroupID;
}

void GroupList::ShowEntryMenu(const QPoint& position) {
    // Taken from the place clicked and captured by value, so the actions keep their group even if
    // the list is rebuilt while the menu is open.
    const int groupId = GroupAt(m_entries->indexAt(position).row());
    QMenu menu(this);
    menu.addAction(tr("New Group..."), this, &GroupList::NewGroupRequested);
    if (groupId != 0) {
        menu.addAction(tr("Rename Group..."), this,
                       [this, groupId] { emit RenameGroupRequested(groupId); });
        menu.addAction(tr("Delete Group"), this,
                       [this, groupId] { emit DeleteGroupRequested(groupId); });
    }
    // The position is in the viewport's coordinates. exec returns once the menu has closed, so the
    // local menu lives long enough.
    menu.exec(m_entries->viewport()->mapToGlobal(position));
}

}  // namespace gavelon
