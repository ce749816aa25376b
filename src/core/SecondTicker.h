#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace gavelon {

// Nanoseconds on CLOCK_BOOTTIME: steady, and still counting while the computer sleeps.
std::int64_t BootTimeNanoseconds();

// Calls `onSecond` once for every whole second that passes after construction, on a thread of
// its own. Seconds are counted on the boot-time clock, so a late wake-up loses nothing and the
// seconds the computer slept are made up as soon as it wakes. Destruction stops the thread and
// joins it.
class SecondTicker {
public:
    using Clock = std::function<std::int64_t()>;  // nanoseconds

    explicit SecondTicker(std::function<void()> onSecond, Clock clock = BootTimeNanoseconds);
    ~SecondTicker();
    SecondTicker(const SecondTicker&) = delete;
    SecondTicker& operator=(const SecondTicker&) = delete;

private:
    void Run();

    std::function<void()> m_onSecond;
    Clock m_clock;
    std::int64_t m_start;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;  // last: starts after the members it reads
};

}  // namespace gavelon
