/*
 * Paints the column titles wrapped in their sections and measures the room they need. Wrapping
 * depends on the sections' widths, so the grid sizes the columns first, then reads
 * WrappedTitleHeight and passes a height to SetHeight, which sizeHint reports from then on. Mouse
 * presses are tracked so that a drag on the titles can be told from sizing by code.
 */
#include "ui/list/WatchListHeader.h"

#include <QPainter>
#include <QPolygon>
#include <QRegularExpression>

#include <algorithm>

#include "core/list/WatchListPorts.h"
#include "ui/window/QtText.h"

namespace gavelon {
namespace {

constexpr int HorizontalPadding = 4;
constexpr int VerticalPadding = 2;
constexpr int SortArrowHalfWidth = 4;
// Used for both measuring and painting, so the titles break into lines the same way in each.
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

WatchListHeader::WatchListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

void WatchListHeader::mousePressEvent(QMouseEvent* event) {
    // Set before the base class acts and cleared after it, so a resize signalled from either
    // handler still counts as the user's.
    m_pressed = true;
    QHeaderView::mousePressEvent(event);
}

void WatchListHeader::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    m_pressed = false;
}

QString WatchListHeader::Title(int section) const {
    return model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
}

int WatchListHeader::TitleWordWidth(int section) const {
    const QFontMetrics metrics(font());
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : Title(section).split(blanks, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // A word 50 pixels wide gives 50 + 8 + 1 = 59; WrappedTitleHeight takes the 8 off again, which
    // leaves the word one pixel to spare.
    return widest + 2 * HorizontalPadding + 1;
}

int WatchListHeader::WrappedTitleHeight() const {
    const QFontMetrics metrics(font());
    int tallest = metrics.height();
    for (int section = 0; section < count(); ++section) {
        // A hidden section has size 0, which would give -8 without the lower bound.
        const int width = std::max(1, sectionSize(section) - 2 * HorizontalPadding);
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, width, 1 << 16), TitleFlags, Title(section));
        tallest = std::max(tallest, needed.height());
    }
    return tallest + 2 * VerticalPadding;
}

void WatchListHeader::SetHeight(int height) {
    if (height != m_height) {
        m_height = height;
        updateGeometry();
    }
}

QSize WatchListHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    // Until a height is set, the base class's hint stands.
    if (m_height > 0) {
        size.setHeight(m_height);
    }
    return size;
}

void WatchListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // Pen, brush, font and clip are put back at the end, so they do not reach the next section.
    painter->save();
    painter->fillRect(rect, ToQColor(HeaderBackground));
    painter->setPen(ToQColor(HeaderBackground).darker(140));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(ToQColor(HeaderText));
    painter->setFont(font());
    const QRect textRect =
        rect.adjusted(HorizontalPadding, VerticalPadding, -HorizontalPadding, -VerticalPadding);
    painter->setClipRect(textRect);
    painter->drawText(textRect, TitleFlags, Title(logicalIndex));
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex) {
        // A small arrow in the room under the title, pointing the way the values go.
        painter->setClipping(false);
        const int half = SortArrowHalfWidth;
        const int x = rect.center().x();
        const int bottom = rect.bottom() - VerticalPadding;
        const bool up = sortIndicatorOrder() == Qt::AscendingOrder;
        // With x 50 and bottom 30, ascending draws (46,30), (54,30), (50,26), and descending
        // (46,26), (54,26), (50,30).
        const QPolygon arrow = up ? QPolygon({QPoint(x - half, bottom), QPoint(x + half, bottom),
                                              QPoint(x, bottom - half)})
                                  : QPolygon({QPoint(x - half, bottom - half),
                                              QPoint(x + half, bottom - half), QPoint(x, bottom)});
        painter->setBrush(ToQColor(HeaderText));
        painter->setPen(Qt::NoPen);
        painter->drawPolygon(arrow);
    }
    painter->restore();
}

}  // namespace gavelon
