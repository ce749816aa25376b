/*
 * Makes a plain label act as a link: the pointer's coming and going switches the underline, and a
 * left click recolours the text and emits Clicked. What the click opens is left to whoever
 * connects to the signal.
 */
#include "ui/alerts/AlertLink.h"

#include <QMouseEvent>

namespace gavelon {

AlertLink::AlertLink(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    SetColour(QColor(0, 0, 255));
}

void AlertLink::SetUnderlined(bool underlined) {
    QFont underlinedFont = font();
    underlinedFont.setUnderline(underlined);
    setFont(underlinedFont);
}

void AlertLink::SetColour(const QColor& colour) {
    // Changes a copy of the palette, so its other colours stay.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void AlertLink::enterEvent(QEnterEvent* event) {
    SetUnderlined(true);
    QLabel::enterEvent(event);
}

void AlertLink::leaveEvent(QEvent* event) {
    SetUnderlined(false);
    QLabel::leaveEvent(event);
}

void AlertLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A release after dragging off the label still arrives here, but does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Shown as visited from then on.
        SetColour(QColor(128, 0, 128));
        emit Clicked();
    }
}

}  // namespace gavelon
