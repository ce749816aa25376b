#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "core/SecondTicker.h"

namespace gavelon {

// What the last synchronisation read: eBay's time then, and how far it was from this
// computer's clock (positive when eBay's time is ahead).
struct EbayTimeReading {
    std::int64_t ReadAt = 0;
    std::int64_t Difference = 0;
    // Taken from the Date header of eBay's answer: the official time page gave no time.
    bool FromDateHeader = false;
};

// Who advances the clock once it runs: its own one-second ticker, or the caller through
// OnClockTick (tests).
enum class ClockTicks { Automatic, Manual };

// What set the clock last: nothing yet (the computer's own time), the official time page, or,
// where that page gives no time, the Date header of eBay's answer to its request.
enum class ClockSource { Computer, TimePage, DateHeader };

// The computer's clock: seconds since 1970-01-01 00:00:00 UTC.
using ComputerClock = std::function<std::int64_t()>;

// The running estimate of eBay's official time, a UTC instant in seconds since 1970: the
// instant end times are counted against. It starts from the computer's clock and advances one
// second per second from its construction; a synchronisation sets it from eBay's time.
class EbayClock {
public:
    EbayClock(ClockTicks ticks, ComputerClock computer);
    // Waits for a synchronisation that is still downloading (at most the download's own
    // time-outs), then stops the ticker.
    ~EbayClock();
    EbayClock(const EbayClock&) = delete;
    EbayClock& operator=(const EbayClock&) = delete;

    std::int64_t GetNow() const;

    // Runs SyncEbayClock on a worker thread of the clock's own; only the first call does.
    void StartSync();

    // Sets the clock and HourOffset from eBay's official time page, each only when the page
    // gave it. Where the page gives no United States time, the answer's Date header sets the
    // clock instead and HourOffset stays. A call while another one runs returns at once.
    // Returns 0.
    int SyncEbayClock();

    ClockSource Source() const { return m_source; }

    // Reads the time page's two official times, as instants, into `usTime` and `ukTime`. False
    // when the page lacks either line or a line does not read as a time; that time and the ones
    // after it keep their values.
    bool FetchEbayTime(std::int64_t& usTime, std::int64_t& ukTime);

    // One second passed.
    void OnClockTick();

    bool TimerRunning() const;
    // A synchronisation has finished, whether or not it read eBay's time: until then the
    // clock's time is only the computer's.
    bool Synchronised() const { return m_synchronised; }
    // What eBay's time page gave, once a synchronisation read it.
    std::optional<EbayTimeReading> Reading() const;

private:
    struct TimePageReading {
        bool unitedStatesRead = false;
        bool complete = false;
        // The lines' wall-clock readings, whose distance is HourOffset.
        std::int64_t usWall = 0;
        std::int64_t ukWall = 0;
        std::optional<std::int64_t> dateUtc;
        std::chrono::steady_clock::time_point headersArrived;
    };
    TimePageReading ReadTimePage(std::int64_t& usTime, std::int64_t& ukTime);
    void StartTimer();
    void StopTimer();

    const ComputerClock m_computer;
    mutable std::mutex m_nowMutex;  // guards m_now only
    std::int64_t m_now;
    const ClockTicks m_ticks;
    std::atomic<bool> m_timerRunning{false};
    std::unique_ptr<SecondTicker> m_ticker;
    std::atomic<bool> m_syncBusy{false};
    std::atomic<bool> m_synchronised{false};
    std::atomic<ClockSource> m_source{ClockSource::Computer};
    std::optional<EbayTimeReading> m_reading;  // guarded by m_nowMutex
    std::thread m_syncThread;
};

}  // namespace gavelon
