/*
 * Gives the grid a sorted view of the model's rows without the left-out items, and translates
 * between shown rows and record rows. Questions about a shown row pass through RecordRow to the
 * model, which answers -1 with 0, false or an empty text; RowOf goes the other way. LeaveOut swaps
 * the set that filterAcceptsRow reads and then has the rows filtered again.
 */
#include "ui/list/ShownRows.h"

#include <utility>

namespace gavelon {

ShownRows::ShownRows(WatchListModel& records, QObject* parent)
    : QSortFilterProxyModel(parent), m_records(records) {
    setSourceModel(&records);
    setSortRole(WatchListModel::SortRole);
    // Filtered by id alone: a changed text never filters a row again.
    setFilterRole(WatchListModel::ItemIdRole);
    setDynamicSortFilter(true);
}

int ShownRows::RecordRow(int row) const {
    if (row < 0 || row >= rowCount()) {
        return -1;
    }
    return mapToSource(index(row, 0)).row();
}

int ShownRows::RowOf(std::int64_t itemId) const {
    const int record = m_records.RowOf(itemId);
    if (record < 0) {
        return -1;
    }
    const QModelIndex shown = mapFromSource(m_records.index(record, 0));
    // A record the filter dropped has no place in the proxy, so it maps to an invalid index.
    return shown.isValid() ? shown.row() : -1;
}

std::int64_t ShownRows::ItemAt(int row) const {
    return m_records.ItemAt(RecordRow(row));
}

QString ShownRows::Text(int row, int column) const {
    return m_records.Text(RecordRow(row), column);
}

bool ShownRows::IsFailed(int row) const {
    return m_records.IsFailed(RecordRow(row));
}

bool ShownRows::IsLinkCell(int row, int column) const {
    return m_records.IsLinkCell(RecordRow(row), column);
}

void ShownRows::LeaveOut(std::unordered_set<std::int64_t> itemIds) {
    if (itemIds == m_leftOut) {
        return;
    }
    m_leftOut = std::move(itemIds);
    invalidateRowsFilter();
}

bool ShownRows::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Both indexes are the model's own, so their rows go on unmapped.
    return m_records.RecordLess(left.row(), right.row(), left.column());
}

bool ShownRows::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return m_leftOut.empty() || !m_leftOut.contains(m_records.ItemAt(sourceRow));
}

}  // namespace gavelon
