/*
 * Hands work to one thread in a fixed preference: posted functions, then the due view timer, then
 * an empty heartbeat. `NextWork` waits for the first of these and `RunUntil` times and runs it.
 * The mutex guards only the queue and is free while a handler runs, so a handler may post more
 * work.
 */
#include "WindowLoop.h"

#include <algorithm>

namespace gavelon {

void WindowLoop::Post(std::function<void()> work) {
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    m_posted.notify_one();
}

void WindowLoop::Start() {
    m_timerArmed = true;
    m_timerDue = Clock::now() + std::chrono::milliseconds(ViewTimerMilliseconds);
}

void WindowLoop::Stop() {
    m_timerArmed = false;
}

void WindowLoop::ResetLongestGap() {
    m_lastDispatch = Clock::now();
    m_longestGap = {};
    m_longestHandler = {};
}

// Posted work first, then a due timer; an empty function is a heartbeat.
std::function<void()> WindowLoop::NextWork() {
    std::unique_lock lock(m_mutex);
    Clock::time_point wakeAt = Clock::now() + HeartbeatPeriod;
    if (m_timerArmed) {
        wakeAt = std::min(wakeAt, m_timerDue);
    }
    m_posted.wait_until(lock, wakeAt, [this] { return !m_queue.empty(); });
    if (!m_queue.empty()) {
        std::function<void()> work = std::move(m_queue.front());
        m_queue.pop_front();
        return work;
    }
    if (m_timerArmed && Clock::now() >= m_timerDue) {
        // Disarmed before the callback runs, so the timer fires once per `Start` and the callback
        // can arm it again.
        m_timerArmed = false;
        return m_onTimer;
    }
    return {};
}

void WindowLoop::RunUntil(const std::function<bool()>& done) {
    do {
        const std::function<void()> work = NextWork();
        const Clock::time_point start = Clock::now();
        // Measured from start to start, heartbeats included: a 30 ms handler makes the next gap at
        // least 30 ms.
        m_longestGap = std::max(m_longestGap, start - m_lastDispatch);
        m_lastDispatch = start;
        if (work) {
            work();
            m_longestHandler = std::max(m_longestHandler, Clock::now() - start);
        }
    } while (!done());
}

}  // namespace gavelon
