/*
 * Paints the column titles and tells the grid how much room they need. Measuring and painting
 * share the same font, paddings and wrap flags, so a change to one of them must reach both or
 * titles get cut. The grid sets the section widths, asks for the wrapped height and hands a height
 * back through SetHeight(), which sizeHint() then reports.
 */
#include "ui/WatchListHeader.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

#include "core/WatchListPorts.h"
#include "ui/QtText.h"

namespace gavelon {
namespace {

constexpr int HorizontalPadding = 4;
constexpr int VerticalPadding = 2;
constexpr int TitleFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

WatchListHeader::WatchListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
}

QString WatchListHeader::Title(int section) const {
    return model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
}

// Wrapping breaks between words, so the longest word sets the least width. A word of 50 pixels
// gives 50 + 2 * 4 + 1 = 59; an empty title gives 9.
int WatchListHeader::TitleWordWidth(int section) const {
    const QFontMetrics metrics(font());
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : Title(section).split(blanks, Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return widest + 2 * HorizontalPadding + 1;
}

int WatchListHeader::WrappedTitleHeight() const {
    const QFontMetrics metrics(font());
    int tallest = metrics.height();
    for (int section = 0; section < count(); ++section) {
        // A section 8 pixels wide has nothing left after its padding; max() keeps the rectangle at
        // least 1 wide.
        const int width = std::max(1, sectionSize(section) - 2 * HorizontalPadding);
        // The rectangle is far taller than a title needs, so only its width shapes the wrapping.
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
    // Until a height is set, m_height is 0 and Qt's own hint stands.
    if (m_height > 0) {
        size.setHeight(m_height);
    }
    return size;
}

void WatchListHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, ToQColor(HeaderBackground));
    painter->setPen(ToQColor(HeaderBackground).darker(140));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(ToQColor(HeaderText));
    painter->setFont(font());
    const QRect textRect =
        rect.adjusted(HorizontalPadding, VerticalPadding, -HorizontalPadding, -VerticalPadding);
    // Clipping starts after the border lines are drawn, as they lie outside the text area. It cuts
    // a word wider than its column, and restore() lifts it again for the next section.
    painter->setClipRect(textRect);
    painter->drawText(textRect, TitleFlags, Title(logicalIndex));
    painter->restore();
}

}  // namespace gavelon
