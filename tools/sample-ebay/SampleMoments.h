#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "SampleItems.h"

// The sample server's sense of time: when it started, what its clock says now, and so what an
// item whose facts change over time shows at this moment. The pages and the API share it.
namespace gavelon::sample {

inline constexpr int DefaultBidRiseSeconds = 5;

class SampleMoments {
public:
    explicit SampleMoments(std::int64_t startTime)
        : m_startTime(startTime), m_started(std::chrono::steady_clock::now()) {}

    std::int64_t StartTime() const { return m_startTime; }
    // The set clock, else the start time and the seconds run since: a UTC instant in seconds
    // since 1970. Never the computer's calendar, so that a test's moments are its own.
    std::int64_t Now() const;
    // From now on the server's clock is `now` (a test's, to move it without waiting).
    void SetClock(std::function<std::int64_t()> now);
    void SetBidRiseSeconds(int seconds) { m_bidRiseSeconds = seconds; }
    int BidRiseSeconds() const { return m_bidRiseSeconds; }

    // The item's facts at Now(): a rising bid has gained 1.00 and one bid for every rise
    // interval since the start, and stays as it was at the end once the item has ended.
    SampleItem FactsNow(const SampleItem& item) const;

private:
    const std::int64_t m_startTime;
    const std::chrono::steady_clock::time_point m_started;
    std::atomic<int> m_bidRiseSeconds{DefaultBidRiseSeconds};
    mutable std::mutex m_mutex;
    std::function<std::int64_t()> m_clock;
};

// The steps a rising bid has taken by `now`, for a server started at `startTime`.
std::int64_t BidRises(const SampleItem& item, std::int64_t startTime, std::int64_t now,
                      int riseSeconds);

}  // namespace gavelon::sample
