#pragma once

#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <chrono>

#include "ui/alerts/AlertLink.h"

namespace gavelon {

// One ending alert: a small frameless window with its own caption and close button that slides
// in, stays translucent except under the pointer, and closes itself a while after it appeared
// unless the pointer rests on it. It deletes itself when closed.
class AlertPopup : public QWidget {
    Q_OBJECT

public:
    static constexpr double Opacity = 230.0 / 255.0;

    // `title` heads the alert; `message`, above the name, says why it came.
    AlertPopup(const QString& title, const QString& message, const QString& itemName,
               std::chrono::milliseconds autoClose, QWidget* parent = nullptr);

    // Slides in from below the bottom of the free screen area up to `place`.
    void SlideIn(const QRect& place, int screenBottom);

    // Where the alert stands once it has slid in.
    QRect Place() const { return m_place; }
    QString ItemName() const { return m_name.text(); }
    AlertLink& Link() { return m_link; }

signals:
    void LinkClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnCloseTime();

    QToolButton* m_closeButton;
    QLabel m_message;
    QLabel m_name;
    AlertLink m_link;
    QTimer m_closeTimer;
    QPropertyAnimation m_slide;
    QRect m_place;
    bool m_hovered = false;
};

}  // namespace gavelon
