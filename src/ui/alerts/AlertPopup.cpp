/*
 * Lays out one alert and runs its life: slide in, wait, close. The slide's end starts the close
 * timer unless the pointer is on the alert, and the pointer's leaving starts it afresh. m_hovered,
 * the timer and the slide's state together decide when the alert may go, so a change to one
 * handler has to be checked against the others.
 */
#include "ui/alerts/AlertPopup.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/window/DialogUnits.h"
#include "ui/window/UiResources.h"

namespace gavelon {
namespace {

constexpr int SlideMilliseconds = 300;
const QColor CaptionColour(70, 125, 46);
const QColor BodyColour(250, 250, 240);

}  // namespace

AlertPopup::AlertPopup(const QString& title, const QString& message, const QString& itemName,
                       std::chrono::milliseconds autoClose, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_closeButton(nullptr),
      m_message(message, this),
      m_name(itemName, this),
      m_link(tr("Click here to open the auction"), this),
      m_slide(this, "pos") {
    EnsureUiResources();
    // Closing deletes the alert, so it must be created with new, and holders need a pointer that
    // notices the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    // Appearing must not take the keyboard focus from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(title);
    setWindowOpacity(Opacity);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/gavelon.svg")).pixmap(16, 16));
    auto* caption = new QLabel(title, this);
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    caption->setFont(captionFont);
    caption->setStyleSheet(QStringLiteral("color: white"));
    m_closeButton = new QToolButton(this);
    m_closeButton->setText(QStringLiteral("\u2715"));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setAutoRaise(true);
    m_closeButton->setStyleSheet(QStringLiteral("color: white"));
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    const DialogUnits units(font());
    // Outside texts are shown as they are, never read as markup.
    m_message.setTextFormat(Qt::PlainText);
    m_name.setTextFormat(Qt::PlainText);
    m_name.setWordWrap(true);
    m_name.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The name has a box of fixed size, so a long one wraps within it and does not make the alert
    // taller.
    m_name.setFixedHeight(units.Y(19));
    m_name.setFixedWidth(units.X(121));
    m_link.setAlignment(Qt::AlignCenter);

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(6, 3, 3, 3);
    captionRow->addWidget(icon);
    captionRow->addWidget(caption, 1);
    captionRow->addWidget(m_closeButton);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(units.X(9), units.Y(9), units.X(9), units.Y(6));
    body->addWidget(&m_message);
    body->addSpacing(units.Y(6));
    body->addWidget(&m_name, 0, Qt::AlignHCenter);
    body->addSpacing(units.Y(4));
    body->addWidget(&m_link);
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(1, 1, 1, 1);
    whole->setSpacing(0);
    whole->addLayout(captionRow);
    whole->addLayout(body);
    // Fixing the size here lets the caller place the alert by its size before it is shown.
    setFixedWidth(std::max(units.X(152), sizeHint().width()));
    setFixedHeight(sizeHint().height());

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(autoClose);
    connect(&m_closeTimer, &QTimer::timeout, this, &AlertPopup::OnCloseTime);
    connect(&m_link, &AlertLink::Clicked, this, &AlertPopup::LinkClicked);
    m_slide.setDuration(SlideMilliseconds);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    // The time to close counts from the moment the alert stands in its place.
    connect(&m_slide, &QPropertyAnimation::finished, this, [this] {
        // With the pointer resting on the alert the timer stays off; leaveEvent starts it later.
        if (!m_hovered) {
            m_closeTimer.start();
        }
    });
}

// Keeps the final place at once, so that Place() is right while the alert is still moving.
void AlertPopup::SlideIn(const QRect& place, int screenBottom) {
    m_place = place;
    m_slide.setStartValue(QPoint(place.left(), screenBottom));
    m_slide.setEndValue(place.topLeft());
    // Moved to the start before show(), or it could flash up elsewhere first.
    move(place.left(), screenBottom);
    show();
    m_slide.start();
}

void AlertPopup::OnCloseTime() {
    if (!m_hovered) {
        close();
    }
}

void AlertPopup::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    m_closeTimer.stop();
    setWindowOpacity(1.0);
    QWidget::enterEvent(event);
}

void AlertPopup::leaveEvent(QEvent* event) {
    m_hovered = false;
    setWindowOpacity(Opacity);
    // During the slide the timer is left to the slide's finished handler, so the waiting time is
    // not cut short by the movement. Otherwise the full time counts again from here.
    if (m_slide.state() != QAbstractAnimation::Running) {
        m_closeTimer.start();
    }
    QWidget::leaveEvent(event);
}

void AlertPopup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // bottom() is the button's last row, so one of the 4 completes its height and three cover the
    // caption row's lower margin: a bottom of 23 gives a caption 27 high.
    const int captionHeight = m_closeButton->geometry().bottom() + 4;
    painter.fillRect(rect(), BodyColour);
    painter.fillRect(QRect(0, 0, width(), std::max(0, captionHeight)), CaptionColour);
    painter.setPen(CaptionColour.darker(150));
    // The outline is drawn one pixel past the rectangle's width and height, so it is shrunk by one
    // to stay inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace gavelon
