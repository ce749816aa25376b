#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/WatchListPorts.h"

namespace gavelon {

// The rows behind the grid, one for each item, each named by its item's id. The texts are what
// the watch list gave to show; the model keeps nothing else of the item.
class WatchListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Rows can be dragged onto a group.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Rows move with all their cells and colours; equal keys keep their order.
    void sort(int column, Qt::SortOrder order) override;

    // -1 for an id without a row.
    int RowOf(std::int64_t itemId) const;
    std::int64_t ItemAt(int row) const;

    void AppendRow(std::int64_t itemId);
    void RemoveRow(int row);
    void SetCell(int row, int column, const QString& text, Rgb background,
                 std::optional<double> sortValue);
    void SetTimeLeft(int row, const QString& text, Rgb textColour);
    void MakeLinkCell(int row, int column);
    void SetHealth(int row, bool failed, const QString& tip);
    void SetEndTimeTip(int row, const QString& tip);
    bool IsFailed(int row) const;
    bool IsLinkCell(int row, int column) const;
    const QString& Text(int row, int column) const;

private:
    struct Cell {
        QString text;
        std::optional<double> sortValue;
        std::optional<Rgb> textColour;
        Rgb background = OddRowBackground;
        bool link = false;
    };
    struct Row {
        std::int64_t itemId = 0;
        std::array<Cell, WatchListColumnCount> cells;
        bool failed = false;
        QString healthTip;
        QString endTimeTip;
    };

    static bool RowLess(const Row& a, const Row& b, int column);
    // Places of the rows from `first` on, after rows moved.
    void IndexRowsFrom(int first);

    std::vector<Row> m_rows;
    std::unordered_map<std::int64_t, int> m_rowOf;
};

}  // namespace gavelon
