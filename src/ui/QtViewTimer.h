#pragma once

#include <QTimer>

#include <functional>

#include "core/ViewTimer.h"

namespace gavelon {

// The watch list's 200 ms timer on the window's event loop.
class QtViewTimer : public ViewTimer {
public:
    explicit QtViewTimer(std::function<void()> onTick);

    void Start() override;
    void Stop() override;
    bool IsRunning() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

}  // namespace gavelon
