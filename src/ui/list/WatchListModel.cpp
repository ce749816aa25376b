/*
 * Keeps the item ids in the order they came and answers the view from records looked up through
 * m_records at each call. m_rowOf mirrors m_rows and has to change with it, or ids lead to the
 * wrong rows. "Sells for" stands apart: its values are held here, filled by SetSellsFor and shown
 * without a record. Edits are not stored but announced by signals; the change methods then tell
 * the view which cells to read again, and clear the text widths kept for them.
 */
#include "ui/list/WatchListModel.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QStyle>

#include <algorithm>
#include <array>

#include "ui/list/RowTexts.h"
#include "ui/window/AmountText.h"
#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {

int WatchListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int WatchListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : WatchListColumnCount;
}

std::optional<RowRecord> WatchListModel::RecordAt(int row) const {
    // Without records, as before SetRecords, the rows still exist but their record cells come out
    // blank.
    if (m_records == nullptr || row < 0 || row >= rowCount()) {
        return std::nullopt;
    }
    return m_records->Record(m_rows[row].itemId);
}

QVariant WatchListModel::data(const QModelIndex& index, int role) const {
    // Everything below indexes m_rows by this row, so a stale or foreign index must stop here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const int column = index.column();
    if (role == ItemIdRole) {
        return QVariant::fromValue<qint64>(m_rows[index.row()].itemId);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Answered before the record is fetched, since this column needs only the id. Roles other than
    // text and sorting get nothing here.
    if (column == SellsForColumn) {
        const std::int64_t itemId = m_rows[index.row()].itemId;
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return SellsForText(itemId);
        }
        const auto cell = m_sellsFor.find(itemId);
        return role == SortRole && cell != m_sellsFor.end() ? QVariant(cell->second.median)
                                                            : QVariant();
    }
    const std::optional<RowRecord> record = RecordAt(index.row());
    if (!record) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return CellText(*record, column);
        case Qt::EditRole:
            if (column == MyMaxColumn) {
                // The editor starts from the amount itself, not from the cell's text; a My Max of
                // 0 or less is passed on as 0.0.
                return EditableAmount(record->Choices->MyMax > 0 ? record->Choices->MyMax : 0.0);
            }
            return CellText(*record, column);
        case Qt::BackgroundRole:
            // The stripes are the view's alternating rows, whatever the order.
            if (column == BidColumn && record->AboveMyMax) {
                return QBrush(ShownBackground(AboveMyMaxBackground, QGuiApplication::palette()));
            }
            return {};
        case SortRole: {
            const std::optional<double> value = CellSortValue(*record, column);
            // An empty variant marks a cell without a value to sort by.
            return value ? QVariant(*value) : QVariant();
        }
        case Qt::ForegroundRole:
            if (IsLinkCell(index.row(), column)) {
                return QBrush(ShownText(LinkText, QGuiApplication::palette()));
            }
            if (column == TimeLeftColumn) {
                return QBrush(ShownText(UrgencyColour(UrgencyOf(record->TimeLeft)),
                                        QGuiApplication::palette()));
            }
            return {};
        case Qt::FontRole:
            if (IsLinkCell(index.row(), column)) {
                // Only the underline is set, so the view's own font supplies the rest.
                QFont underlined;
                underlined.setUnderline(true);
                return underlined;
            }
            return {};
        case Qt::DecorationRole:
            if (column == ItemNumberColumn && record->Health.Failed()) {
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            }
            return {};
        case Qt::ToolTipRole: {
            // The grid adds full texts of cut cells.
            const QString tip = CellTip(*record, column);
            return tip.isEmpty() ? QVariant() : QVariant(tip);
        }
        default:
            return {};
    }
}

QVariant WatchListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= WatchListColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ColumnTitle(section);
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
    // Compared as text with what the editor was given, so closing it unchanged announces nothing.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        value.toString() == data(index, Qt::EditRole).toString()) {
        return false;
    }
    const qint64 itemId = m_rows[index.row()].itemId;
    if (index.column() == NoteColumn) {
        // The note is not written here; the cell shows it once the record holds it and ItemChanged
        // reports the choice.
        emit NoteEdited(itemId, value.toString());
        return true;
    }
    if (index.column() != MyMaxColumn) {
        return false;
    }
    const std::optional<double> amount = ReadAmount(value.toString());
    if (!amount) {
        // The grid shows the hint under the cell; the old amount stays, as nothing was stored.
        emit EditRefused(index, BadAmountHint());
        return false;
    }
    emit MyMaxEdited(itemId, *amount);
    return true;
}

// Must be a strict order for the sort to work: two cells that are equal, or both without a value,
// give false both ways round.
bool WatchListModel::RecordLess(int a, int b, int column) const {
    if (column == SellsForColumn) {
        const auto left = m_sellsFor.find(m_rows[a].itemId);
        const auto right = m_sellsFor.find(m_rows[b].itemId);
        // Values first, by value, as in every other column.
        if ((left == m_sellsFor.end()) != (right == m_sellsFor.end())) {
            return left != m_sellsFor.end();
        }
        // Past the check above, both have a median or neither has, so testing the left one is
        // enough before reading both.
        return left != m_sellsFor.end() && left->second.median < right->second.median;
    }
    const std::optional<RowRecord> left = RecordAt(a);
    const std::optional<RowRecord> right = RecordAt(b);
    if (!left || !right) {
        // Rows with a record come before rows without; two without count as equal.
        return left.has_value() && !right.has_value();
    }
    // Cells with a value come first, by value; the rest ("N/A", text columns) by text.
    const std::optional<double> leftValue = CellSortValue(*left, column);
    const std::optional<double> rightValue = CellSortValue(*right, column);
    if (leftValue.has_value() != rightValue.has_value()) {
        return leftValue.has_value();
    }
    if (leftValue) {
        return *leftValue < *rightValue;
    }
    // Compares character codes, not the language's order, so "Zebra" comes before "apple".
    return CellText(*left, column) < CellText(*right, column);
}

void WatchListModel::SetRecords(const RowRecords* records) {
    // Any cell may read differently with other records, so the view starts afresh. The ids, their
    // rows and the "Sells for" values stay.
    beginResetModel();
    m_records = records;
    ForgetWidths();
    endResetModel();
}

void WatchListModel::IndexRowsFrom(int first) {
    // After row 2 of five is removed, the old rows 3 and 4 are entered as 2 and 3; rows before
    // `first` keep their numbers.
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
        // Skips ids already in the list as well as repeats within the call. With 3 rows and new
        // ids 7, 9, 7, the first two get rows 3 and 4, the last is refused, and rows 3 to 4 are
        // inserted.
        if (m_rowOf.try_emplace(itemId, first + static_cast<int>(fresh.size())).second) {
            fresh.push_back(itemId);
        }
    }
    // Qt does not accept an insertion whose last row lies before its first.
    if (fresh.empty()) {
        return;
    }
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    for (const std::int64_t itemId : fresh) {
        Row& row = m_rows.emplace_back();
        row.itemId = itemId;
        // -1 stands for a width not measured yet.
        row.widths.fill(-1);
    }
    endInsertRows();
}

void WatchListModel::RemoveRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows({}, row, row);
    // Both maps are cleared while the row still holds its id. The median goes too, so an item
    // added again starts without one.
    m_rowOf.erase(m_rows[row].itemId);
    m_sellsFor.erase(m_rows[row].itemId);
    m_rows.erase(m_rows.begin() + row);
    IndexRowsFrom(row);
    endRemoveRows();
}

namespace {

// The columns that show each kind of fact. My Max and Note only for the user's own: an open
// editor on them is not reset by a read.
constexpr std::array<bool, WatchListColumnCount> ColumnsOf(RowFacts facts) {
    std::array<bool, WatchListColumnCount> columns{};
    for (int column = 0; column < WatchListColumnCount; ++column) {
        const bool mine = column == MyMaxColumn || column == NoteColumn;
        // A read marks all but the user's two columns. A choice marks those two, the site and the
        // bid, whose background depends on AboveMyMax.
        columns[column] =
            ((facts & ReadFacts) != 0 && !mine) ||
            ((facts & ChoiceFacts) != 0 && (mine || column == SiteColumn || column == BidColumn)) ||
            ((facts & HealthFacts) != 0 && column == ItemNumberColumn) ||
            ((facts & TimeLeftFacts) != 0 && column == TimeLeftColumn);
    }
    return columns;
}

}  // namespace

void WatchListModel::Changed(int row, RowFacts facts) {
    const std::array<bool, WatchListColumnCount> columns = ColumnsOf(facts);
    int first = -1;
    // Runs one step past the last column to close a run that reaches the end. Changed columns 2,
    // 3, 4 and 7 give two signals, 2 to 4 and 7 to 7, so the columns between are not reported.
    for (int column = 0; column <= WatchListColumnCount; ++column) {
        const bool changed = column < WatchListColumnCount && columns[column];
        if (changed) {
            m_rows[row].widths[column] = -1;
            if (first < 0) {
                first = column;
            }
        } else if (first >= 0) {
            emit dataChanged(index(row, first), index(row, column - 1));
            first = -1;
        }
    }
}

void WatchListModel::ItemChanged(int row, RowFacts facts) {
    // The grid passes RowOf's result straight in, which is -1 for an unknown id.
    if (row < 0 || row >= rowCount()) {
        return;
    }
    Changed(row, facts);
}

void WatchListModel::TimeLeftsChanged(const std::vector<int>& rows) {
    // One signal covers the whole span: rows 5, -1 and 2 report rows 2 to 5. Rows 3 and 4 are read
    // again too but keep their widths. With no row in range, `last` stays -1 and nothing is sent.
    int first = rowCount();
    int last = -1;
    for (const int row : rows) {
        if (row < 0 || row >= rowCount()) {
            continue;
        }
        m_rows[row].widths[TimeLeftColumn] = -1;
        first = std::min(first, row);
        last = std::max(last, row);
    }
    if (last >= 0) {
        emit dataChanged(index(first, TimeLeftColumn), index(last, TimeLeftColumn),
                         {Qt::DisplayRole, Qt::ForegroundRole});
    }
}

void WatchListModel::ForgetWidths() {
    // No signal is sent, as only the measurements are out of date; the next sizing of the columns
    // takes them anew.
    for (const Row& row : m_rows) {
        row.widths.fill(-1);
    }
}

bool WatchListModel::IsFailed(int row) const {
    const std::optional<RowRecord> record = RecordAt(row);
    return record && record->Health.Failed();
}

bool WatchListModel::IsLinkCell(int row, int column) const {
    // The item number is a link even while the row has no record; the seller's cells need one with
    // NoFacts unset.
    if (column == ItemNumberColumn) {
        return row >= 0 && row < rowCount();
    }
    if (column != SellerColumn && column != SellerReputationColumn) {
        return false;
    }
    const std::optional<RowRecord> record = RecordAt(row);
    return record && !record->NoFacts;
}

QString WatchListModel::SellsForText(std::int64_t itemId) const {
    const auto cell = m_sellsFor.find(itemId);
    // The number follows the default locale: 1234.5 in EUR reads "1,234.50 EUR" in US English.
    return cell == m_sellsFor.end() ? QString()
                                    : QLocale().toString(cell->second.median, 'f', 2) + u' ' +
                                          FromWide(cell->second.currency);
}

void WatchListModel::SetSellsFor(std::int64_t itemId, std::optional<double> median,
                                 const std::wstring& currency) {
    const int at = RowOf(itemId);
    // A value for an item no longer listed is dropped; no RemoveRow would come to clear it.
    if (at < 0) {
        return;
    }
    const auto known = m_sellsFor.find(itemId);
    // An unchanged value, or none where none was held, sends no signal and keeps the width.
    if (median ? known != m_sellsFor.end() && known->second.median == *median &&
                     known->second.currency == currency
               : known == m_sellsFor.end()) {
        return;
    }
    if (median) {
        m_sellsFor[itemId] = {*median, currency};
    } else {
        // `known` is a real entry here: with neither a median nor an entry, the check above has
        // returned.
        m_sellsFor.erase(known);
    }
    m_rows[at].widths[SellsForColumn] = -1;
    emit dataChanged(index(at, SellsForColumn), index(at, SellsForColumn));
}

QString WatchListModel::Text(int row, int column) const {
    if (column == SellsForColumn && row >= 0 && row < rowCount()) {
        return SellsForText(m_rows[row].itemId);
    }
    const std::optional<RowRecord> record = RecordAt(row);
    if (!record || column < 0 || column >= WatchListColumnCount) {
        return {};
    }
    return CellText(*record, column);
}

}  // namespace gavelon
