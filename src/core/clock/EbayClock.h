#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "core/clock/EbayTimeCheck.h"

namespace gavelon {

// The computer's clock: milliseconds since 1970-01-01 00:00:00 UTC (SystemUtcMilliseconds).
using ComputerClock = std::function<std::chrono::milliseconds()>;

// Nanoseconds on a clock that counts steadily, the computer's sleep included
// (BootTimeNanoseconds).
using BootClock = std::function<std::int64_t()>;

// The running estimate of eBay's official time, a UTC instant to the millisecond: the instant
// end times are counted against. It starts from the computer's clock and runs on with the boot
// clock, so the seconds the computer slept count too; a synchronisation that eBay's answers
// bear out sets it from eBay's time.
class EbayClock {
public:
    EbayClock(ComputerClock computer, BootClock boot);
    // Waits for a synchronisation that is still downloading (at most the download's own
    // time-outs).
    ~EbayClock();
    EbayClock(const EbayClock&) = delete;
    EbayClock& operator=(const EbayClock&) = delete;

    // Whole seconds since 1970: the second eBay's clock is in.
    std::int64_t GetNow() const;
    std::int64_t NowMilliseconds() const;

    // Runs SyncEbayClock on a worker thread of the clock's own; only the first call does.
    void StartSync();

    // Reads eBay's official time page and the Date header of its answer, and sets the clock
    // and HourOffset from what ChooseEbayTime takes of them. A call while another one runs
    // returns at once. Returns 0.
    int SyncEbayClock();

    ClockSource Source() const { return m_source; }

    // Reads the time page's two official times, as instants, into `usTime` and `ukTime`. False
    // when the page lacks either line or a line does not read as a time; that time and the ones
    // after it keep their values.
    bool FetchEbayTime(std::int64_t& usTime, std::int64_t& ukTime);

    // A synchronisation has finished, whether or not it took eBay's time: until then the
    // clock's time is only the computer's.
    bool Synchronised() const { return m_synchronised; }
    // What the synchronisation read and took, once it read anything.
    std::optional<EbayTimeReading> Reading() const;

private:
    struct TimePageReading {
        bool unitedStatesRead = false;
        bool complete = false;
        std::int64_t usTime = 0;
        std::int64_t ukTime = 0;
        // The lines' wall-clock readings, whose distance is HourOffset.
        std::int64_t usWall = 0;
        std::int64_t ukWall = 0;
        std::optional<std::int64_t> dateUtc;
        // The boot clock and the computer's, in milliseconds, as the answer's status line
        // arrived; none when no answer came.
        std::optional<std::int64_t> bootAtAnswer;
        std::int64_t computerAtAnswer = 0;
    };
    TimePageReading ReadTimePage();

    const ComputerClock m_computer;
    const BootClock m_boot;
    // eBay's time less the boot clock, in milliseconds.
    std::atomic<std::int64_t> m_offset;
    std::atomic<bool> m_syncBusy{false};
    std::atomic<bool> m_synchronised{false};
    std::atomic<ClockSource> m_source{ClockSource::Computer};
    mutable std::mutex m_readingMutex;
    std::optional<EbayTimeReading> m_reading;  // guarded by m_readingMutex
    std::thread m_syncThread;
};

}  // namespace gavelon
