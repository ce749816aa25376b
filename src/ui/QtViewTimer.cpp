/*
 * Calls the given function at a fixed interval on the event loop, from Start until Stop.
 */
#include "ui/QtViewTimer.h"

namespace gavelon {

QtViewTimer::QtViewTimer(std::function<void()> onTick) {
    m_timer.setInterval(ViewTimerMilliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
}

void QtViewTimer::Start() {
    m_timer.start();
}

void QtViewTimer::Stop() {
    m_timer.stop();
}

}  // namespace gavelon
