#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/list/RowRecords.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

// The rows behind the grid, one for each item, each named by its item's id, in the order they
// came; the grid sorts and filters them (ShownRows). Each cell is made from the item's record
// (RowRecords) when it is asked for: the model keeps only the ids and the widths measured. The
// stripes are the view's: only a mark (above the maximum) colours a cell's background. An edit
// of "My Max" or "Note" only goes out as a signal: the cell changes when the watch list tells
// of the new value.
class WatchListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Role : int {
        // The cell's value as it orders the column: a double, or none for a cell that sorts
        // after every value, by text.
        SortRole = Qt::UserRole,
        // The row's item id, on every cell.
        ItemIdRole,
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows can be dragged onto a group; My Max and Note are edited in place.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // False for an amount that is not one (EditRefused says why) and for an unchanged value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Row `a` before row `b` in `column`: values first, by value; the rest by text.
    bool RecordLess(int a, int b, int column) const;

    // The records the cells are made from; until they are given every cell is empty.
    void SetRecords(const RowRecords* records);

    // -1 for an id without a row.
    int RowOf(std::int64_t itemId) const;
    std::int64_t ItemAt(int row) const;

    // At the end, in one insertion; ids that have a row already are left out.
    void AppendRows(const std::vector<std::int64_t>& itemIds);
    void RemoveRow(int row);
    // The row's cells that show `facts` (RowFact bits) are announced as changed.
    void ItemChanged(int row, RowFacts facts);
    // The rows' "Time Left" cells, announced as one change from the first row given to the
    // last: the view repaints what of them it shows, once.
    void TimeLeftsChanged(const std::vector<int>& rows);
    bool IsFailed(int row) const;
    bool IsLinkCell(int row, int column) const;
    // What the cell shows; empty outside the model.
    QString Text(int row, int column) const;
    // The width `measure` gives the cell's text, asked again only once the cell changed: a
    // layout of many rows measures only what changed since the last.
    template <typename Measure>
    int TextWidth(int row, int column, Measure&& measure) const {
        std::int16_t& width = m_rows[row].widths[column];
        if (width < 0) {
            width = static_cast<std::int16_t>(std::min<int>(
                measure(Text(row, column)), std::numeric_limits<std::int16_t>::max()));
        }
        return width;
    }
    // The font changed: every text is measured again.
    void ForgetWidths();
    // The item's "Sells For" cell: the median of its kept sold prices in `currency`; none
    // empties it. Not the watch list's: the window asks it on its own.
    void SetSellsFor(std::int64_t itemId, std::optional<double> median,
                     const std::wstring& currency);

signals:
    // 0 clears the maximum.
    void MyMaxEdited(qint64 itemId, double amount);
    void NoteEdited(qint64 itemId, const QString& note);
    void EditRefused(const QModelIndex& index, const QString& hint);

private:
    struct Row {
        std::int64_t itemId = 0;
        // Of each cell's text, in pixels; -1 until measured. Short: a list holds many rows.
        mutable std::array<std::int16_t, WatchListColumnCount> widths;
    };

    // An item's "Sells For" cell; only the items that have one are kept.
    struct SellsForCell {
        double median = 0.0;
        std::wstring currency;
    };
    QString SellsForText(std::int64_t itemId) const;

    std::optional<RowRecord> RecordAt(int row) const;
    // The cells' widths in the columns of `facts` are measured again; the columns announced.
    void Changed(int row, RowFacts facts);

    // Places of the rows from `first` on, after rows moved.
    void IndexRowsFrom(int first);

    // Not a vector: growing by many thousand rows moves none of those there.
    std::deque<Row> m_rows;
    std::unordered_map<std::int64_t, int> m_rowOf;
    const RowRecords* m_records = nullptr;
    std::unordered_map<std::int64_t, SellsForCell> m_sellsFor;
};

}  // namespace gavelon
