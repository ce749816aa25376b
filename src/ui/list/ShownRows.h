#pragma once

#include <QSortFilterProxyModel>

#include <cstdint>
#include <unordered_set>

#include "ui/list/WatchListModel.h"

namespace gavelon {

// The grid's rows as they show: sorted by the sort role (values before cells without one,
// these by text) and without the items the filter and the list view leave out. Rows are
// counted as they show here; the records stay in the model in the order they came.
class ShownRows : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ShownRows(WatchListModel& records, QObject* parent = nullptr);

    // -1 for an id that does not show.
    int RowOf(std::int64_t itemId) const;
    // 0 outside the rows.
    std::int64_t ItemAt(int row) const;
    QString Text(int row, int column) const;
    bool IsFailed(int row) const;
    bool IsLinkCell(int row, int column) const;

    // The items left out; the rows are filtered again only when the set changed.
    void LeaveOut(std::unordered_set<std::int64_t> itemIds);
    bool IsLeftOut(std::int64_t itemId) const { return m_leftOut.contains(itemId); }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // The model's row behind a shown row; -1 outside.
    int RecordRow(int row) const;

    WatchListModel& m_records;
    std::unordered_set<std::int64_t> m_leftOut;
};

}  // namespace gavelon
