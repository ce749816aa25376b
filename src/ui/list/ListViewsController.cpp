/*
 * Decides which grid rows are visible and carries out the commands of the groups list and the row
 * menu on the watch list. Changes to rows, filter, view and clock all end in Apply, either
 * directly or through a zero-length timer that merges bursts. Apply redraws the groups list first,
 * because that can change the chosen view, and then tests each row against view and filter. A row
 * menu is built for one clicked item, yet its commands other than the note work on the grid's
 * selection when they fire, so ShowRowMenu settles the selection before opening it.
 */
#include "ui/list/ListViewsController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QStringList>

#include <unordered_set>
#include <utility>

#include "base/SiteTable.h"
#include "core/list/ItemFilter.h"
#include "core/list/ListViews.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

constexpr int ClockTickMilliseconds = 1000;

}  // namespace

// No pass runs here: the first Apply comes with the first signal or clock tick. The clock has to
// run because the view test and the counts depend on the current time, so a row can change views
// with no signal from anywhere.
ListViewsController::ListViewsController(MainWindow& window, WatchList& logic,
                                         DialogMessageBoxes& messages,
                                         std::function<std::int64_t()> now)
    : m_window(window), m_logic(logic), m_messages(messages), m_now(std::move(now)) {
    m_applySoon.setSingleShot(true);
    // With an interval of 0 the timer fires when control returns to the event loop, so 300 rows
    // inserted in one go cost one pass instead of 300.
    m_applySoon.setInterval(0);
    connect(&m_applySoon, &QTimer::timeout, this, &ListViewsController::Apply);
    m_clockTick.setInterval(ClockTickMilliseconds);
    connect(&m_clockTick, &QTimer::timeout, this, &ListViewsController::Apply);
    m_clockTick.start();
    ConnectSignals();
}

void ListViewsController::ConnectSignals() {
    WatchListGrid& grid = m_window.Panel().Grid();
    const QAbstractItemModel* model = grid.model();
    // Inserts, removals and resets can come in bursts, so they only ask for a pass. A sort is
    // applied at once, so that rows are not left under marks made for the old order.
    connect(model, &QAbstractItemModel::rowsInserted, this, &ListViewsController::ApplySoon);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ListViewsController::ApplySoon);
    connect(model, &QAbstractItemModel::modelReset, this, &ListViewsController::ApplySoon);
    // A sort moves rows, and the hidden marks belong to places, not to items.
    connect(model, &QAbstractItemModel::layoutChanged, this, &ListViewsController::Apply);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                // The count-down repaints "Time Left" many times a second; the clock tick
                // covers what time changes.
                if (first.column() != TimeLeftColumn || last.column() != TimeLeftColumn) {
                    // A change that covers more than the time column, such as a whole row, gets
                    // here because its first or last column differs.
                    ApplySoon();
                }
            });
    connect(&m_window.Panel().FilterBox(), &QLineEdit::textChanged, this,
            &ListViewsController::Apply);
    GroupList& groups = m_window.Groups();
    connect(&groups, &GroupList::ViewChosen, this, &ListViewsController::Apply);
    connect(&groups, &GroupList::NewGroupRequested, this, &ListViewsController::NewGroup);
    connect(&groups, &GroupList::RenameGroupRequested, this, &ListViewsController::RenameGroup);
    connect(&groups, &GroupList::DeleteGroupRequested, this, &ListViewsController::DeleteGroup);
    // The ids arrive in Qt's integer type, which on some platforms is a different type from
    // std::int64_t, hence the element by element copy. Items dropped on another group may no
    // longer belong to the view, so the rows are tested again right away.
    connect(&groups, &GroupList::ItemsDropped, this, [this](int groupId, QList<qint64> itemIds) {
        m_logic.MoveToGroup(std::vector<std::int64_t>(itemIds.begin(), itemIds.end()), groupId);
        Apply();
    });
    // Qt sends customContextMenuRequested only under this policy.
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this, &ListViewsController::ShowRowMenu);
}

void ListViewsController::ApplySoon() {
    // Starting a running QTimer begins its wait anew, so a request that is already pending is left
    // as it is.
    if (!m_applySoon.isActive()) {
        m_applySoon.start();
    }
}

void ListViewsController::Apply() {
    // This pass covers whatever a pending request wanted, so that request is dropped.
    m_applySoon.stop();
    // One instant serves both the counts and the row test; with two readings an item ending in
    // between could be counted in one view and shown in another.
    const std::int64_t now = m_now();
    {
        // A deleted group's view falls back to "All items" here; the rows below follow it.
        GroupList& groups = m_window.Groups();
        // A ViewChosen sent while the list is being redrawn would call Apply from inside Apply.
        // Signals are held back until this block ends.
        const QSignalBlocker quiet(groups);
        groups.Show(m_logic.Groups().All(), CountListViews(m_logic.Items(), now));
    }
    const ItemFilter filter(ToWide(m_window.Panel().FilterBox().text()));
    const ListViewTest view(m_window.Groups().ChosenView(), now);
    WatchListGrid& grid = m_window.Panel().Grid();
    const WatchListModel& model = grid.Model();
    const int total = model.rowCount();
    // Item ids are collected rather than row numbers, which would point to other items after a
    // sort.
    std::unordered_set<std::int64_t> leftOut;
    for (int row = 0; row < total; ++row) {
        const std::int64_t itemId = model.ItemAt(row);
        const WatchedItem* record = m_logic.Items().Find(itemId);
        // The null test must come first, as both other tests read the record. A row whose item is
        // gone from the watch list is left out.
        if (record == nullptr || !view.Shows(*record) || !filter.Matches(*record)) {
            leftOut.insert(itemId);
        }
    }
    // Taken before the set is moved away below. With 300 rows and 288 ids left out, 12 are shown;
    // the sum holds only while no two rows carry the same id.
    const int shown = total - static_cast<int>(leftOut.size());
    // A row left out leaves the selection too: no command given on what shows reaches it.
    grid.Shown().LeaveOut(std::move(leftOut));
    // The core's "12 of 300 shown", built here to be translated.
    m_window.ShowShownCount(shown < total ? tr("%1 of %2 shown").arg(shown).arg(total) : QString());
}

// An item without a record still gets a menu, with default choices and no site checked. The
// handlers read the selection when an action is triggered, not when the menu is built.
std::unique_ptr<RowContextMenu> ListViewsController::MakeRowMenu(std::int64_t itemId) {
    const WatchedItem* record = m_logic.Items().Find(itemId);
    const ItemChoices choices = record == nullptr ? ItemChoices{} : record->Choices;
    const std::optional<std::size_t> site =
        record == nullptr ? std::nullopt : SiteOfDomain(record->Facts.Domain);
    // The window is the Qt parent and the caller owns the pointer. There is no double delete,
    // since a QObject destroyed early takes itself off its parent's list.
    auto menu = std::make_unique<RowContextMenu>(m_logic.Groups().All(), choices.GroupID,
                                                 choices.NoAlerts, site, &m_window);
    WatchListGrid& grid = m_window.Panel().Grid();
    connect(&menu->OpenInBrowserAction(), &QAction::triggered, this,
            [this] { m_logic.OpenSelectedInBrowser(); });
    connect(&menu->RefreshAction(), &QAction::triggered, this, [this, &grid] {
        for (const std::int64_t selected : grid.SelectedItems()) {
            m_logic.RefreshItem(selected);
        }
    });
    connect(&menu->CopyAddressAction(), &QAction::triggered, this,
            &ListViewsController::CopyAddresses);
    // Rows moved to another group may have to leave the view at once. The site and alert commands
    // below make no such call; the clock tick tests the rows again within a second.
    connect(menu.get(), &RowContextMenu::MoveToGroupChosen, this, [this, &grid](int groupId) {
        m_logic.MoveToGroup(grid.SelectedItems(), groupId);
        Apply();
    });
    connect(menu.get(), &RowContextMenu::MoveToSiteChosen, this, [this, &grid](std::size_t to) {
        for (const std::int64_t selected : grid.SelectedItems()) {
            m_logic.MoveToSite(selected, to);
        }
    });
    // The note is the one command bound to the clicked item: its id is copied into the handler,
    // and the other selected rows are not touched.
    connect(&menu->EditNoteAction(), &QAction::triggered, this,
            [this, itemId] { EditNote(itemId); });
    // The signal carries the new check state, and each selected row is set to it rather than
    // flipped. If the clicked item had alerts on, a mixed selection ends with alerts off for all
    // its rows.
    connect(&menu->NoAlertsAction(), &QAction::triggered, this, [this, &grid](bool noAlerts) {
        for (const std::int64_t selected : grid.SelectedItems()) {
            m_logic.SetNoAlerts(selected, noAlerts);
        }
    });
    connect(&menu->DeleteAction(), &QAction::triggered, this, [this] { m_logic.DeleteSelected(); });
    return menu;
}

void ListViewsController::ShowRowMenu(const QPoint& position) {
    WatchListGrid& grid = m_window.Panel().Grid();
    const QModelIndex index = grid.indexAt(position);
    // A click on the empty space below the last row has no index and opens no menu.
    if (!index.isValid()) {
        return;
    }
    // A right click outside the selection acts on the clicked row alone.
    if (!grid.selectionModel()->isRowSelected(index.row())) {
        grid.selectionModel()->select(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current cell to the clicked one without altering the selection just
        // made.
        grid.selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    const std::unique_ptr<RowContextMenu> menu = MakeRowMenu(grid.Shown().ItemAt(index.row()));
    // The position is in the viewport's coordinates, not those of the grid with its headers. The
    // call blocks until the menu closes, so the menu outlives the handlers it triggers.
    menu->exec(grid.viewport()->mapToGlobal(position));
}

void ListViewsController::CopyAddresses() {
    QStringList addresses;
    for (const std::int64_t selected : m_window.Panel().Grid().SelectedItems()) {
        const std::wstring address = m_logic.ItemPageAddress(selected);
        // Items without an address are skipped. If none has one, the clipboard keeps what it held.
        if (!address.empty()) {
            addresses << FromWide(address);
        }
    }
    if (!addresses.isEmpty()) {
        QGuiApplication::clipboard()->setText(addresses.join(QLatin1Char('\n')));
    }
}

void ListViewsController::NewGroup() {
    bool accepted = false;
    const QString name =
        QInputDialog::getText(&m_window, tr("New Group"), tr("Name of the new group:"),
                              QLineEdit::Normal, QString(), &accepted);
    // The flag tells Cancel from an empty name confirmed with OK; the latter goes on to AddGroup,
    // which alone decides whether a name will do.
    if (!accepted) {
        return;
    }
    if (!m_logic.AddGroup(ToWide(name))) {
        m_messages.ShowMessage(tr("Please enter a name that no other group has."));
        return;
    }
    Apply();
}

void ListViewsController::RenameGroup(int groupId) {
    // The pointer is used only to fill in the dialog. The dialog runs its own event loop, where
    // timers and signals go on changing things, so the rename afterwards goes by id.
    const ItemGroup* group = m_logic.Groups().Find(groupId);
    if (group == nullptr) {
        return;
    }
    bool accepted = false;
    const QString name =
        QInputDialog::getText(&m_window, tr("Rename Group"), tr("New name of the group:"),
                              QLineEdit::Normal, FromWide(group->Name), &accepted);
    if (!accepted) {
        return;
    }
    if (!m_logic.RenameGroup(groupId, ToWide(name))) {
        m_messages.ShowMessage(tr("Please enter a name that no other group has."));
        return;
    }
    Apply();
}

void ListViewsController::DeleteGroup(int groupId) {
    const ItemGroup* group = m_logic.Groups().Find(groupId);
    // An unknown group ends here without a question, as the second test runs only when the first
    // finds a group.
    if (group == nullptr ||
        !m_messages.AskYesNo(
            tr("Delete the group \u201c%1\u201d? Its items stay in the list, in no group.")
                .arg(FromWide(group->Name)))) {
        return;
    }
    m_logic.DeleteGroup(groupId);
    Apply();
}

void ListViewsController::EditNote(std::int64_t itemId) {
    const WatchedItem* record = m_logic.Items().Find(itemId);
    if (record == nullptr) {
        return;
    }
    bool accepted = false;
    const QString note = QInputDialog::getMultiLineText(
        &m_window, tr("Edit Note"),
        tr("Note for item %1:").arg(FromWide(record->Facts.eBayItemNumber)),
        FromWide(record->Choices.Note), &accepted);
    // Cancel leaves the note alone, while confirming an empty text hands on an empty note.
    if (accepted) {
        m_logic.SetNote(itemId, ToWide(note));
    }
}

}  // namespace gavelon
