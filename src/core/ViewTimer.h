#pragma once

namespace gavelon {

// The watch list's 200-millisecond timer; each expiry calls WatchList::OnTimer.
class ViewTimer {
public:
    virtual ~ViewTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

inline constexpr int ViewTimerMilliseconds = 200;

}  // namespace gavelon
