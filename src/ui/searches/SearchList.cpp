/*
 * Shows the saved searches as a list and turns a choice made there into a signal with the search's
 * id, changing no search itself. Data comes in through Show, which keeps a copy in m_shown and
 * rebuilds the entries. Each entry carries its SearchID under SearchRole, and activation and the
 * context menu read it back from there.
 */
#include "ui/searches/SearchList.h"

#include <QMenu>
#include <QVBoxLayout>

#include "ui/window/QtText.h"

namespace gavelon {
namespace {

constexpr int SearchRole = Qt::UserRole;

}  // namespace

SearchList::SearchList(QWidget* parent) : QWidget(parent) {
    m_title = new QLabel(tr("Saved searches"), this);
    m_entries = new QListWidget(this);
    m_entries->setObjectName(QStringLiteral("SearchEntries"));
    m_entries->setContextMenuPolicy(Qt::CustomContextMenu);
    m_entries->setMaximumHeight(120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_title);
    layout->addWidget(m_entries);
    connect(m_entries, &QListWidget::itemActivated, this, [this](QListWidgetItem* entry) {
        emit OpenRequested(entry->data(SearchRole).toInt());
    });
    connect(m_entries, &QWidget::customContextMenuRequested, this, &SearchList::ShowEntryMenu);
    setVisible(false);
}

QString SearchList::EntryText(const SavedSearch& search) {
    const QString name = FromWide(search.Name);
    return search.NewMatches > 0 ? tr("%1 (%2 new)").arg(name).arg(search.NewMatches) : name;
}

void SearchList::Show(const std::vector<SavedSearch>& searches) {
    m_shown = searches;
    // Read before clear(), which loses the current row.
    const int current = m_entries->currentRow();
    m_entries->clear();
    for (const SavedSearch& search : searches) {
        auto* entry = new QListWidgetItem(EntryText(search), m_entries);
        entry->setData(SearchRole, search.SearchID);
        entry->setToolTip(FromWide(search.Query.Keywords));
        QFont font = entry->font();
        font.setBold(search.NewMatches > 0);
        entry->setFont(font);
    }
    // Keeps the position, not the search: with row 4 current and four entries left, row 3 becomes
    // current. An empty list gives -1, meaning none.
    m_entries->setCurrentRow(std::min(current, m_entries->count() - 1));
    setVisible(!searches.empty());
}

void SearchList::ShowEntryMenu(const QPoint& position) {
    const QListWidgetItem* entry = m_entries->itemAt(position);
    if (entry == nullptr) {
        return;
    }
    // Copied out before the menu opens: exec() runs an event loop, in which Show may delete the
    // entry.
    const int searchId = entry->data(SearchRole).toInt();
    const auto shown = std::ranges::find(m_shown, searchId, &SavedSearch::SearchID);
    QMenu menu(this);
    QAction* open = menu.addAction(tr("&Open"));
    QAction* run = menu.addAction(tr("&Run Now"));
    QAction* sold = menu.addAction(tr("Sold &Prices..."));
    QAction* autoAdd = menu.addAction(tr("&Add New Matches by Themselves"));
    autoAdd->setCheckable(true);
    autoAdd->setChecked(shown != m_shown.end() && shown->AutoAdd);
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("&Delete Search"));
    // Null when the menu is dismissed, which matches none of the branches.
    const QAction* chosen = menu.exec(m_entries->viewport()->mapToGlobal(position));
    if (chosen == open) {
        emit OpenRequested(searchId);
    } else if (chosen == run) {
        emit RunRequested(searchId);
    } else if (chosen == sold) {
        emit SoldPricesRequested(searchId);
    } else if (chosen == autoAdd) {
        // Choosing a checkable action has already toggled it, so this is the new state: false if
        // AutoAdd was on.
        emit AutoAddChanged(searchId, autoAdd->isChecked());
    } else if (chosen == remove) {
        emit DeleteRequested(searchId);
    }
}

}  // namespace gavelon
