#include "ui/window/QtViewTimer.h"

namespace gavelon {

QtViewTimer::QtViewTimer(std::function<void()> onTick,
                         std::function<std::int64_t()> ebayMilliseconds)
    : m_ebayMilliseconds(std::move(ebayMilliseconds)) {
    m_timer.setSingleShot(true);
    // A coarse timer may fire a twentieth of its wait late: too late for a second's start.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(onTick));
}

void QtViewTimer::Start() {
    m_timer.start(MillisecondsToNextViewTick(m_ebayMilliseconds()));
}

void QtViewTimer::Stop() {
    m_timer.stop();
}

}  // namespace gavelon
