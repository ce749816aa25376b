#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>

#include "core/refresh/ViewTimer.h"

namespace gavelon {

// The watch list's 200 ms timer on the window's event loop, its ticks on eBay's time: each
// start waits for the next tick that MillisecondsToNextViewTick gives.
class QtViewTimer : public ViewTimer {
public:
    QtViewTimer(std::function<void()> onTick, std::function<std::int64_t()> ebayMilliseconds);

    void Start() override;
    void Stop() override;
    bool IsRunning() const { return m_timer.isActive(); }
    int RemainingMilliseconds() const { return m_timer.remainingTime(); }

private:
    QTimer m_timer;
    std::function<std::int64_t()> m_ebayMilliseconds;
};

}  // namespace gavelon
