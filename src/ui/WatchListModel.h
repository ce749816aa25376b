#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/WatchListPorts.h"

namespace gavelon {

// The watch-list rows behind the grid. Model row r is watch-list row r + 1: the header row of
// the watch list is the view's header, not a model row.
class WatchListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows move with all their cells, hidden values and colours; equal keys keep their order.
    void sort(int column, Qt::SortOrder order) override;

    void AppendRow();
    void RemoveRow(int row);
    void SetCell(int row, int column, const QString& text, Rgb background,
                 std::optional<double> sortValue);
    void SetTimeLeft(int row, const QString& text, Rgb textColour);
    void MakeLinkCell(int row, int column);
    void SetHealth(int row, bool failed, const QString& tip);
    bool IsFailed(int row) const;
    bool IsLinkCell(int row, int column) const;
    const QString& Text(int row, int column) const;
    std::int64_t Hidden(int row, HiddenValue which) const;
    void SetHidden(int row, HiddenValue which, std::int64_t value);

private:
    struct Cell {
        QString text;
        std::optional<double> sortValue;
        std::optional<Rgb> textColour;
        Rgb background = OddRowBackground;
        bool link = false;
    };
    struct Row {
        std::array<Cell, WatchListColumnCount> cells;
        std::array<std::int64_t, HiddenValueCount> hidden{};
        bool failed = false;
        QString healthTip;
    };

    bool RowLess(const Row& a, const Row& b, int column) const;

    std::vector<Row> m_rows;
};

}  // namespace gavelon
