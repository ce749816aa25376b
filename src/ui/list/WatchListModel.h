#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// The rows behind the grid, one for each item, each named by its item's id, in the order they
// came; the grid sorts and filters them (ShownRows). The texts are what the watch list gave to
// show; the model keeps nothing else of the item. The stripes are the view's: only a mark
// (above the maximum) colours a cell's background. An edit of "My Max" or
// "Note" only goes out as a signal: the cell changes when the watch list shows the new value.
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

    // -1 for an id without a row.
    int RowOf(std::int64_t itemId) const;
    std::int64_t ItemAt(int row) const;

    // At the end, in one insertion; ids that have a row already are left out.
    void AppendRows(const std::vector<std::int64_t>& itemIds);
    void RemoveRow(int row);
    void SetCell(int row, int column, const QString& text, Rgb background,
                 std::optional<double> sortValue);
    void SetTimeLeft(int row, const QString& text, Rgb textColour);
    struct TimeLeftCell {
        int row = -1;
        QString text;
        Rgb textColour;
    };
    // Announced as one change from the first row given to the last: the view repaints what of
    // them it shows, once.
    void SetTimeLefts(const std::vector<TimeLeftCell>& cells);
    void MakeLinkCell(int row, int column);
    void SetHealth(int row, bool failed, const QString& tip);
    void SetEndTimeTip(int row, const QString& tip);
    void SetCellTip(int row, int column, const QString& tip);
    bool IsFailed(int row) const;
    bool IsLinkCell(int row, int column) const;
    const QString& Text(int row, int column) const;
    // The width `measure` gives the cell's text, asked again only once the text changed: a
    // layout of many rows measures only what changed since the last.
    template <typename Measure>
    int TextWidth(int row, int column, Measure&& measure) const {
        const Cell& cell = m_rows[row].cells[column];
        if (cell.width < 0) {
            cell.width = measure(cell.text);
        }
        return cell.width;
    }
    // The font changed: every text is measured again.
    void ForgetWidths();

signals:
    // 0 clears the maximum.
    void MyMaxEdited(qint64 itemId, double amount);
    void NoteEdited(qint64 itemId, const QString& note);
    void EditRefused(const QModelIndex& index, const QString& hint);

private:
    struct Cell {
        QString text;
        QString tip;
        std::optional<double> sortValue;
        std::optional<Rgb> textColour;
        Rgb background = OddRowBackground;
        bool link = false;
        // Of the text; -1 until measured.
        mutable int width = -1;
    };
    struct Row {
        std::int64_t itemId = 0;
        std::array<Cell, WatchListColumnCount> cells;
        bool failed = false;
        QString healthTip;
        QString endTimeTip;
    };

    // Places of the rows from `first` on, after rows moved.
    void IndexRowsFrom(int first);

    // Not a vector: growing by many thousand rows moves none of those there.
    std::deque<Row> m_rows;
    std::unordered_map<std::int64_t, int> m_rowOf;
};

}  // namespace gavelon
