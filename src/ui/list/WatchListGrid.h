#pragma once

#include <QTableView>

#include "core/list/WatchListPorts.h"
#include "ui/list/ShownRows.h"
#include "ui/list/WatchListHeader.h"
#include "ui/list/WatchListModel.h"

namespace gavelon {

// The watch-list grid: whole-row multi-selection, sorting by a click on a title, link cells with
// the hand cursor, "My Max" and "Note" edited in place (F2 or a double-click). The watch list
// names rows by item id.
class WatchListGrid : public QTableView, public WatchListRows {
    Q_OBJECT

public:
    explicit WatchListGrid(QWidget* parent = nullptr);

    // The records the rows show; none until the watch list is there, and again before it goes.
    void SetRecords(const RowRecords* records) { m_model.SetRecords(records); }

    void AddRow(std::int64_t itemId) override;
    void AddRows(const std::vector<std::int64_t>& itemIds) override;
    void RemoveRow(std::int64_t itemId) override;
    void ItemChanged(std::int64_t itemId, unsigned facts) override;
    void TimeLeftsChanged(const std::vector<std::int64_t>& itemIds) override;
    std::vector<std::int64_t> ShownOrder() const override;
    std::vector<std::int64_t> SelectedItems() const override;
    void RedrawAll() override;
    void Layout() override;

    // What the row at `row` (0 is the first item row) shows in `column`; empty outside the
    // grid. For tests and pictures: the watch list never reads it.
    std::wstring ShownText(int row, int column) const;

    // The tooltip of an item cell: the row's health for the "Item Number" cell, and the full
    // text of a cell too narrow for it. Empty when there is none.
    QString ToolTipAt(const QModelIndex& index) const;

    // The colours the rows are drawn in: the stripes, alternating over the rows as they show,
    // in the application palette's look as it is now.
    QPalette RowPalette() const;

    // Sorts as a click on the column's title does: ascending first, then the other way.
    void SortByColumn(int column);
    // The columns' widths, order and hidden ones and the sort, as saved and restored between
    // runs. Restored columns keep their widths when rows arrive.
    QByteArray SaveColumns() const;
    void RestoreColumns(const QByteArray& state);

    // The columns hidden until shown from the titles' menu (a right click on them): the site,
    // the total, which does not fit beside every other column at the first size, and what
    // such items sell for, which asks eBay while it shows.
    static constexpr int OptionalColumns[] = {SiteColumn, TotalColumn, SellsForColumn};
    // Nothing for a column that always shows.
    void ShowColumn(int column, bool shown);
    bool ColumnShown(int column) const { return !m_header.isSectionHidden(column); }

    // The records, in the order they came.
    WatchListModel& Model() { return m_model; }
    const WatchListModel& Model() const { return m_model; }
    // The rows as they show: what the view's rows count.
    ShownRows& Shown() { return m_shown; }
    const ShownRows& Shown() const { return m_shown; }
    WatchListHeader& Header() { return m_header; }

signals:
    // A click on an item cell.
    void CellClicked(qint64 itemId, int column);
    // An optional column was shown or hidden, from the titles' menu or restored.
    void OptionalColumnShown(int column, bool shown);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Rows dragged carry the selected items' ids, for the groups list.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void SizeColumnsToTexts();
    void ShowTitlesMenu(const QPoint& position);
    // Under the cell whose edit was refused.
    void ShowEditHint(const QModelIndex& index, const QString& hint);
    // The room the warning mark of a failed row takes in its item-number cell.
    int WarningMarkWidth() const;

    WatchListModel m_model;
    ShownRows m_shown{m_model};
    WatchListHeader m_header;
    // The user sized a column, now or in the run the columns were restored from.
    bool m_userSized = false;
    // The layout is sizing the columns.
    bool m_sizing = false;
    // Of the click being released: Ctrl or Shift only select.
    Qt::KeyboardModifiers m_clickModifiers;
};

}  // namespace gavelon
