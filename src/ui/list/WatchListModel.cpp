#include "ui/list/WatchListModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QStyle>

#include <algorithm>


#include "ui/window/AmountText.h"
#include "ui/window/CoreTexts.h"
#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {

int WatchListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int WatchListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : WatchListColumnCount;
}

QVariant WatchListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Cell& cell = m_rows[index.row()].cells[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::EditRole:
            if (index.column() == MyMaxColumn) {
                return EditableAmount(cell.sortValue.value_or(0.0));
            }
            return cell.text;
        case Qt::BackgroundRole:
            // The stripes are the view's alternating rows, whatever the order.
            if (cell.background == OddRowBackground || cell.background == EvenRowBackground) {
                return {};
            }
            return QBrush(ShownBackground(cell.background, QGuiApplication::palette()));
        case SortRole:
            return cell.sortValue ? QVariant(*cell.sortValue) : QVariant();
        case ItemIdRole:
            return QVariant::fromValue<qint64>(m_rows[index.row()].itemId);
        case Qt::ForegroundRole:
            if (cell.link) {
                return QBrush(ShownText(LinkText, QGuiApplication::palette()));
            }
            return cell.textColour
                       ? QVariant(QBrush(ShownText(*cell.textColour, QGuiApplication::palette())))
                       : QVariant();
        case Qt::FontRole:
            if (cell.link) {
                // Only the underline is set, so the view's own font supplies the rest.
                QFont underlined;
                underlined.setUnderline(true);
                return underlined;
            }
            return {};
        case Qt::DecorationRole:
            if (index.column() == ItemNumberColumn && m_rows[index.row()].failed) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
        case Qt::ToolTipRole: {
            // The health of the row's facts and the end in local time; the grid adds full
            // texts of cut cells.
            const Row& row = m_rows[index.row()];
            if (index.column() == ItemNumberColumn && !row.healthTip.isEmpty()) {
                return row.healthTip;
            }
            if (index.column() == EndTimeColumn && !row.endTimeTip.isEmpty()) {
                return row.endTimeTip;
            }
            return cell.tip.isEmpty() ? QVariant() : QVariant(cell.tip);
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant WatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= WatchListColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return CoreText(WatchListColumnTitles[section]);
    }
    if (role == Qt::InitialSortOrderRole) {
        return Qt::AscendingOrder;
    }
    return {};
}

Qt::ItemFlags WatchListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return QAbstractTableModel::flags(index);
    }
    const Qt::ItemFlags plain = QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
    if (index.column() == MyMaxColumn || index.column() == NoteColumn) {
        return plain | Qt::ItemIsEditable;
    }
    return plain;
}

bool WatchListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        value.toString() == data(index, Qt::EditRole).toString()) {
        return false;
    }
    const qint64 itemId = m_rows[index.row()].itemId;
    if (index.column() == NoteColumn) {
        emit NoteEdited(itemId, value.toString());
        return true;
    }
    if (index.column() != MyMaxColumn) {
        return false;
    }
    const std::optional<double> amount = ReadAmount(value.toString());
    if (!amount) {
        emit EditRefused(index, BadAmountHint());
        return false;
    }
    emit MyMaxEdited(itemId, *amount);
    return true;
}

bool WatchListModel::RecordLess(int a, int b, int column) const {
    const Cell& left = m_rows[a].cells[column];
    const Cell& right = m_rows[b].cells[column];
    // Cells with a value come first, by value; the rest ("N/A", text columns) by text.
    if (left.sortValue.has_value() != right.sortValue.has_value()) {
        return left.sortValue.has_value();
    }
    if (left.sortValue) {
        return *left.sortValue < *right.sortValue;
    }
    return left.text < right.text;
}

void WatchListModel::IndexRowsFrom(int first) {
    for (int row = first; row < rowCount(); ++row) {
        m_rowOf[m_rows[row].itemId] = row;
    }
}

int WatchListModel::RowOf(std::int64_t itemId) const {
    const auto found = m_rowOf.find(itemId);
    return found == m_rowOf.end() ? -1 : found->second;
}

std::int64_t WatchListModel::ItemAt(int row) const {
    return row >= 0 && row < rowCount() ? m_rows[row].itemId : 0;
}

void WatchListModel::AppendRows(const std::vector<std::int64_t>& itemIds) {
    // The places are taken first; the rows follow inside the insertion.
    const int first = rowCount();
    std::vector<std::int64_t> fresh;
    fresh.reserve(itemIds.size());
    for (const std::int64_t itemId : itemIds) {
        if (m_rowOf.try_emplace(itemId, first + static_cast<int>(fresh.size())).second) {
            fresh.push_back(itemId);
        }
    }
    if (fresh.empty()) {
        return;
    }
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    for (const std::int64_t itemId : fresh) {
        m_rows.emplace_back().itemId = itemId;
    }
    endInsertRows();
}

void WatchListModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    m_rowOf.erase(m_rows[row].itemId);
    m_rows.erase(m_rows.begin() + row);
    IndexRowsFrom(row);
    endRemoveRows();
}

void WatchListModel::SetCell(int row, int column, const QString& text, Rgb background,
                             std::optional<double> sortValue) {
    if (!index(row, column).isValid()) {
        return;
    }
    Cell& cell = m_rows[row].cells[column];
    // An unchanged cell is not announced: the view would reset an open editor on it.
    if (cell.text == text && cell.background == background && cell.sortValue == sortValue) {
        return;
    }
    if (cell.text != text) {
        cell.text = text;
        cell.width = -1;
    }
    cell.background = background;
    cell.sortValue = sortValue;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed);
}

void WatchListModel::SetTimeLeft(int row, const QString& text, Rgb textColour) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    Cell& cell = m_rows[row].cells[TimeLeftColumn];
    if (cell.text != text) {
        cell.text = text;
        cell.width = -1;
    }
    cell.textColour = textColour;
    const QModelIndex changed = index(row, TimeLeftColumn);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::ForegroundRole});
}

void WatchListModel::SetTimeLefts(const std::vector<TimeLeftCell>& cells) {
    int first = rowCount();
    int last = -1;
    for (const TimeLeftCell& given : cells) {
        if (given.row < 0 || given.row >= rowCount()) {
            continue;
        }
        Cell& cell = m_rows[given.row].cells[TimeLeftColumn];
        if (cell.text != given.text) {
            cell.text = given.text;
            cell.width = -1;
        }
        cell.textColour = given.textColour;
        first = std::min(first, given.row);
        last = std::max(last, given.row);
    }
    if (last >= 0) {
        emit dataChanged(index(first, TimeLeftColumn), index(last, TimeLeftColumn),
                         {Qt::DisplayRole, Qt::ForegroundRole});
    }
}

void WatchListModel::MakeLinkCell(int row, int column) {
    if (!index(row, column).isValid()) {
        return;
    }
    m_rows[row].cells[column].link = true;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::ForegroundRole, Qt::FontRole});
}

void WatchListModel::SetHealth(int row, bool failed, const QString& tip) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_rows[row].failed = failed;
    m_rows[row].healthTip = tip;
    const QModelIndex changed = index(row, ItemNumberColumn);
    emit dataChanged(changed, changed, {Qt::DecorationRole, Qt::ToolTipRole});
}

void WatchListModel::SetEndTimeTip(int row, const QString& tip) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    m_rows[row].endTimeTip = tip;
    const QModelIndex changed = index(row, EndTimeColumn);
    emit dataChanged(changed, changed, {Qt::ToolTipRole});
}

void WatchListModel::SetCellTip(int row, int column, const QString& tip) {
    if (!index(row, column).isValid() || m_rows[row].cells[column].tip == tip) {
        return;
    }
    m_rows[row].cells[column].tip = tip;
    const QModelIndex changed = index(row, column);
    emit dataChanged(changed, changed, {Qt::ToolTipRole});
}

void WatchListModel::ForgetWidths() {
    for (const Row& row : m_rows) {
        for (const Cell& cell : row.cells) {
            cell.width = -1;
        }
    }
}

bool WatchListModel::IsFailed(int row) const {
    return row >= 0 && row < rowCount() && m_rows[row].failed;
}

bool WatchListModel::IsLinkCell(int row, int column) const {
    return index(row, column).isValid() && m_rows[row].cells[column].link;
}

const QString& WatchListModel::Text(int row, int column) const {
    static const QString empty;
    if (!index(row, column).isValid()) {
        return empty;
    }
    return m_rows[row].cells[column].text;
}

}  // namespace gavelon
