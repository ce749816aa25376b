#include "core/SecondTicker.h"

#include <time.h>

#include <chrono>
#include <utility>

namespace gavelon {

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

}  // namespace

std::int64_t BootTimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * NanosecondsPerSecond + now.tv_nsec;
}

SecondTicker::SecondTicker(std::function<void()> onSecond, Clock clock)
    : m_onSecond(std::move(onSecond)),
      m_clock(std::move(clock)),
      m_start(m_clock()),
      m_thread([this] { Run(); }) {}

SecondTicker::~SecondTicker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SecondTicker::Run() {
    std::int64_t ticked = 0;
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        const std::int64_t elapsed = m_clock() - m_start;
        const std::int64_t due = elapsed / NanosecondsPerSecond - ticked;
        if (due <= 0) {
            // The wait runs on the monotonic clock, which stops while the computer sleeps; the
            // next look at the boot-time clock then finds the seconds it missed.
            const std::int64_t untilNext = (ticked + 1) * NanosecondsPerSecond - elapsed;
            m_wake.wait_for(lock, std::chrono::nanoseconds(untilNext));
            continue;
        }
        ticked += due;
        lock.unlock();
        for (std::int64_t i = 0; i < due; ++i) {
            m_onSecond();
        }
        lock.lock();
    }
}

}  // namespace gavelon
