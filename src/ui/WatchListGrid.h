#pragma once

#include <QHash>
#include <QTableView>

#include "core/WatchListPorts.h"
#include "ui/WatchListHeader.h"
#include "ui/WatchListModel.h"

namespace gavelon {

// The watch-list grid: whole-row multi-selection, sorting by a click on a title, link cells with
// the hand cursor. Row numbers are the watch list's: row 0 is the title row.
class WatchListGrid : public QTableView, public WatchListRows {
    Q_OBJECT

public:
    explicit WatchListGrid(QWidget* parent = nullptr);

    int RowCount() const override;
    void AppendRow() override;
    void DeleteRow(int row) override;
    std::wstring Text(int row, int column) const override;
    void SetCell(int row, int column, const std::wstring& text, Rgb background,
                 std::optional<double> sortValue = std::nullopt) override;
    void SetTimeLeft(int row, const std::wstring& text, Rgb textColour) override;
    void MakeLinkCell(int row, int column) override;
    void SetHealth(int row, bool failed, const std::wstring& tip) override;
    std::int64_t Hidden(int row, HiddenValue which) const override;
    void SetHidden(int row, HiddenValue which, std::int64_t value) override;
    bool IsRowSelected(int row) const override;
    void RedrawAll() override;
    void Layout() override;

    // The tooltip of an item cell: the row's health for the "Item Number" cell, and the full
    // text of a cell too narrow for it. Empty when there is none.
    QString ToolTipAt(const QModelIndex& index) const;

    // Sorts as a click on the column's title does.
    void SortByColumn(int column);

    WatchListModel& Model() { return m_model; }
    WatchListHeader& Header() { return m_header; }

signals:
    // A click on an item cell, in watch-list rows.
    void CellClicked(int row, int column);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void SizeColumnsToTexts();
    int TextWidth(const QString& text, const QFontMetrics& metrics);
    // The room the warning mark of a failed row takes in its item-number cell.
    int WarningMarkWidth() const;

    WatchListModel m_model;
    WatchListHeader m_header;
    // Measured text widths in the grid's font: a layout of many rows measures each text once.
    QHash<QString, int> m_textWidths;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // Of the click being released: Ctrl or Shift only select.
    Qt::KeyboardModifiers m_clickModifiers;
};

}  // namespace gavelon
