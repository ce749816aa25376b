#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace gavelon::testing {

// Runs `respond` on the next modal window as soon as it is shown, from inside its event loop.
inline void RespondToNextModal(std::function<void(QWidget&)> respond) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, respond = std::move(respond)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            respond(*modal);
        }
    });
    poll->start();
}

}  // namespace gavelon::testing
