#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "core/refresh/ViewTimer.h"

namespace gavelon {

// A window thread without a window: runs posted work in order on the thread that calls
// RunUntil, the watch list's view timer, and a heartbeat every HeartbeatPeriod while idle, as
// a window's input and paint events would come. A handler that holds the thread shows as a
// long gap between two dispatches.
class WindowLoop : public ViewTimer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds HeartbeatPeriod{5};

    explicit WindowLoop(std::function<void()> onTimer) : m_onTimer(std::move(onTimer)) {}

    // From any thread.
    void Post(std::function<void()> work);

    void Start() override;
    void Stop() override;

    // Dispatches until `done` holds after a dispatch.
    void RunUntil(const std::function<bool()>& done);

    // The longest time from one dispatch's start to the next's since the last reset. It
    // counts the time the thread waited for a core too; LongestHandler only the handlers' own.
    void ResetLongestGap();
    Clock::duration LongestGap() const { return m_longestGap; }
    Clock::duration LongestHandler() const { return m_longestHandler; }

private:
    std::function<void()> NextWork();

    std::function<void()> m_onTimer;
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_queue;
    // Touched on the loop's thread only.
    bool m_timerArmed = false;
    Clock::time_point m_timerDue;
    Clock::time_point m_lastDispatch;
    Clock::duration m_longestGap{};
    Clock::duration m_longestHandler{};
};

}  // namespace gavelon
