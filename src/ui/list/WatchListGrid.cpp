#include "ui/list/WatchListGrid.h"

#include <QDrag>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "ui/list/ItemIdsMime.h"
#include "ui/list/NoFocusFrameDelegate.h"
#include "ui/list/RowTexts.h"
#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

constexpr int CellPadding = 10;
constexpr int RowPadding = 6;
constexpr double HeaderHeightFactor = 1.7;

}  // namespace

WatchListGrid::WatchListGrid(QWidget* parent) : QTableView(parent), m_header(this) {
    setHorizontalHeader(&m_header);
    setModel(&m_shown);
    QFont bold = font();
    bold.setBold(true);
    m_header.setFont(bold);
    m_header.setSectionResizeMode(QHeaderView::Interactive);
    // The name takes what the other columns leave; the user may move the columns.
    m_header.setSectionResizeMode(ItemNameColumn, QHeaderView::Stretch);
    m_header.setSectionsMovable(true);
    m_header.setMinimumSectionSize(8);
    setItemDelegate(new NoFocusFrameDelegate(this));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + RowPadding);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the user's own cells take edits (the model's flags say which).
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    // Tab moves on to the next control of the form, not to the next cell.
    setTabKeyNavigation(false);
    setMouseTracking(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setAlternatingRowColors(true);
    // Unsorted until a title is clicked: the rows show in the order the items came.
    m_header.setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);

    m_header.moveSection(m_header.visualIndex(TotalColumn), m_header.visualIndex(BidColumn) + 1);
    for (const int column : OptionalColumns) {
        m_header.setSectionHidden(column, true);
    }
    m_header.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&m_header, &QWidget::customContextMenuRequested, this, &WatchListGrid::ShowTitlesMenu);
    // The name column follows the window's width; another column resized while a button is
    // down on the titles was dragged by the user.
    connect(&m_header, &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_sizing && m_header.Pressed() && column != ItemNameColumn) {
            m_userSized = true;
        }
    });
    connect(&m_model, &WatchListModel::EditRefused, this, &WatchListGrid::ShowEditHint);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Ctrl- and Shift-clicks add rows to the selection; they open nothing.
        if (m_clickModifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
            return;
        }
        emit CellClicked(m_shown.ItemAt(index.row()), index.column());
    });
}

void WatchListGrid::AddRow(std::int64_t itemId) {
    m_model.AppendRows({itemId});
}

void WatchListGrid::AddRows(const std::vector<std::int64_t>& itemIds) {
    m_model.AppendRows(itemIds);
}

void WatchListGrid::RemoveRow(std::int64_t itemId) {
    m_model.RemoveRow(m_model.RowOf(itemId));
}

std::wstring WatchListGrid::ShownText(int row, int column) const {
    return ToWide(m_shown.Text(row, column));
}

void WatchListGrid::ItemChanged(std::int64_t itemId, unsigned facts) {
    m_model.ItemChanged(m_model.RowOf(itemId), facts);
}

void WatchListGrid::TimeLeftsChanged(const std::vector<std::int64_t>& itemIds) {
    std::vector<int> rows;
    rows.reserve(itemIds.size());
    for (const std::int64_t itemId : itemIds) {
        rows.push_back(m_model.RowOf(itemId));
    }
    m_model.TimeLeftsChanged(rows);
}

void WatchListGrid::ShowEditHint(const QModelIndex& index, const QString& hint) {
    QToolTip::showText(viewport()->mapToGlobal(visualRect(index).bottomLeft()), hint, viewport());
}

std::vector<std::int64_t> WatchListGrid::ShownOrder() const {
    std::vector<std::int64_t> order;
    order.reserve(static_cast<std::size_t>(m_model.rowCount()));
    for (int row = 0; row < m_shown.rowCount(); ++row) {
        order.push_back(m_shown.ItemAt(row));
    }
    // Rows the filter leaves out come after those shown: they are still read, only later.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_shown.IsLeftOut(m_model.ItemAt(row))) {
            order.push_back(m_model.ItemAt(row));
        }
    }
    return order;
}

std::vector<std::int64_t> WatchListGrid::SelectedItems() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::int64_t> items;
    items.reserve(rows.size());
    for (const int row : rows) {
        items.push_back(m_shown.ItemAt(row));
    }
    return items;
}

void WatchListGrid::RedrawAll() {
    m_header.viewport()->update();
    viewport()->update();
}

void WatchListGrid::SortByColumn(int column) {
    if (column < 0 || column >= WatchListColumnCount) {
        return;
    }
    const bool again = m_header.sortIndicatorSection() == column &&
                       m_header.sortIndicatorOrder() == Qt::AscendingOrder;
    sortByColumn(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QPalette WatchListGrid::RowPalette() const {
    const QPalette application = QGuiApplication::palette();
    QPalette rows = palette();
    rows.setColor(QPalette::Base, ShownBackground(OddRowBackground, application));
    rows.setColor(QPalette::AlternateBase, ShownBackground(EvenRowBackground, application));
    return rows;
}

void WatchListGrid::initViewItemOption(QStyleOptionViewItem* option) const {
    QTableView::initViewItemOption(option);
    option->palette = RowPalette();
}

// The view has no icon size of its own until one is set: the style's small icons are drawn.
int WatchListGrid::WarningMarkWidth() const {
    const int icon = iconSize().isValid()
                         ? iconSize().width()
                         : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    return icon + 4;
}

void WatchListGrid::SizeColumnsToTexts() {
    const QFontMetrics metrics(font());
    std::vector<int> widths(WatchListColumnCount);
    for (int column = 0; column < WatchListColumnCount; ++column) {
        widths[column] = m_header.TitleWordWidth(column);
    }
    // A text that many cells show is measured once in a layout; the model keeps each cell's
    // width until the cell changes, so the texts themselves are not kept.
    QHash<QString, int> measured;
    const auto measure = [&](const QString& text) {
        const auto known = measured.constFind(text);
        if (known != measured.cend()) {
            return *known;
        }
        const int width = metrics.horizontalAdvance(text);
        measured.insert(text, width);
        return width;
    };
    for (int row = 0; row < m_model.rowCount(); ++row) {
        for (int column = 0; column < WatchListColumnCount; ++column) {
            int width = m_model.TextWidth(row, column, measure) + CellPadding;
            if (column == ItemNumberColumn && m_model.IsFailed(row)) {
                width += WarningMarkWidth();
            }
            widths[column] = std::max(widths[column], width);
        }
    }
    // When the texts need more than the width, the note gives way first, down to its title's
    // width, then the item name down to a readable part of it, the seller's columns and the
    // end time, and the item name last: "Time Left" and "My Max" stay in sight. A hidden
    // column takes no room. The name takes whatever is left over.
    int total = 0;
    for (int column = 0; column < WatchListColumnCount; ++column) {
        if (!m_header.isSectionHidden(column)) {
            total += widths[column];
        }
    }
    const auto floorOf = [&](int column) {
        return std::max(m_header.TitleWordWidth(column), 4 * metrics.averageCharWidth());
    };
    const int readableName = std::max(floorOf(ItemNameColumn), 20 * metrics.averageCharWidth());
    const std::pair<int, int> cuts[] = {
        {NoteColumn, floorOf(NoteColumn)},
        {ItemNameColumn, readableName},
        {SellerColumn, floorOf(SellerColumn)},
        {SellerReputationColumn, floorOf(SellerReputationColumn)},
        {EndTimeColumn, floorOf(EndTimeColumn)},
        {ItemNameColumn, floorOf(ItemNameColumn)},
    };
    for (const auto& [column, floor] : cuts) {
        const int over = total - viewport()->width();
        if (over <= 0) {
            break;
        }
        const int cut = std::min(over, std::max(0, widths[column] - floor));
        widths[column] -= cut;
        total -= cut;
    }
    // A column never narrows for a shorter text, as long as the columns fit: it would jump
    // with every change of the data.
    int kept = 0;
    for (int column = 0; column < WatchListColumnCount; ++column) {
        if (column != ItemNameColumn && !m_header.isSectionHidden(column)) {
            kept += std::max(widths[column], m_header.sectionSize(column));
        }
    }
    const bool keepWider = kept + widths[ItemNameColumn] <= viewport()->width();
    const QScopedValueRollback sizing(m_sizing, true);
    for (int column = 0; column < WatchListColumnCount; ++column) {
        if (column != ItemNameColumn) {
            m_header.resizeSection(
                column, keepWider ? std::max(widths[column], m_header.sectionSize(column))
                                  : widths[column]);
        }
    }
}

QByteArray WatchListGrid::SaveColumns() const {
    return m_header.saveState();
}

void WatchListGrid::RestoreColumns(const QByteArray& state) {
    if (state.isEmpty() || !m_header.restoreState(state)) {
        return;
    }
    m_userSized = true;
    sortByColumn(m_header.sortIndicatorSection(), m_header.sortIndicatorOrder());
    for (const int column : OptionalColumns) {
        emit OptionalColumnShown(column, ColumnShown(column));
    }
}

void WatchListGrid::ShowColumn(int column, bool shown) {
    if (std::find(std::begin(OptionalColumns), std::end(OptionalColumns), column) ==
        std::end(OptionalColumns)) {
        return;
    }
    {
        const QScopedValueRollback sizing(m_sizing, true);
        m_header.setSectionHidden(column, !shown);
    }
    Layout();
    emit OptionalColumnShown(column, shown);
}

void WatchListGrid::ShowTitlesMenu(const QPoint& position) {
    QMenu menu(this);
    for (const int column : OptionalColumns) {
        QAction* choice = menu.addAction(ColumnTitle(column));
        choice->setCheckable(true);
        choice->setChecked(ColumnShown(column));
        connect(choice, &QAction::toggled, this,
                [this, column](bool shown) { ShowColumn(column, shown); });
    }
    menu.exec(m_header.viewport()->mapToGlobal(position));
}

void WatchListGrid::Layout() {
    // The columns fit the texts until the user sizes one or sizes come back from the last run;
    // after that only the user changes their widths. The name column takes what the window's
    // width leaves.
    if (!m_userSized) {
        SizeColumnsToTexts();
    }
    const int titleHeight = m_header.WrappedTitleHeight();
    m_header.SetHeight(static_cast<int>(titleHeight * HeaderHeightFactor));
    updateGeometries();
}

void WatchListGrid::mouseMoveEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && m_shown.IsLinkCell(index.row(), index.column())) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
    QTableView::mouseMoveEvent(event);
}

void WatchListGrid::mouseReleaseEvent(QMouseEvent* event) {
    m_clickModifiers = event->modifiers();
    QTableView::mouseReleaseEvent(event);
    m_clickModifiers = {};
}

QString WatchListGrid::ToolTipAt(const QModelIndex& index) const {
    if (!index.isValid()) {
        return {};
    }
    QStringList parts;
    const QString text = m_shown.Text(index.row(), index.column());
    const int room =
        visualRect(index).width() - CellPadding / 2 -
        (m_shown.IsFailed(index.row()) && index.column() == ItemNumberColumn ? WarningMarkWidth()
                                                                             : 0);
    if (!text.isEmpty() && QFontMetrics(font()).horizontalAdvance(text) > room) {
        parts << text;
    }
    const QString health = index.data(Qt::ToolTipRole).toString();
    if (!health.isEmpty()) {
        parts << health;
    }
    return parts.join(QLatin1Char('\n'));
}

bool WatchListGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(indexAt(help->pos()));
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            // Notes and names are the user's and the seller's words: never markup.
            QToolTip::showText(help->globalPos(),
                               Qt::mightBeRichText(tip)
                                   ? Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal)
                                   : tip,
                               viewport());
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

void WatchListGrid::startDrag(Qt::DropActions) {
    const std::vector<std::int64_t> items = SelectedItems();
    if (items.empty()) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(MakeItemIdsMime(items).release());
    drag->exec(Qt::MoveAction);
}

void WatchListGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        m_model.ForgetWidths();
    }
    QTableView::changeEvent(event);
}

void WatchListGrid::leaveEvent(QEvent* event) {
    viewport()->unsetCursor();
    QTableView::leaveEvent(event);
}

}  // namespace gavelon
