/*
 * Works out the current moment from a clock that can be replaced, or from steady run time, and
 * turns it into a count of price rises added to a copy of an item. The mutex covers the clock
 * function and the rise interval is atomic, so either can be set while other threads ask for
 * facts.
 */
#include "SampleMoments.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace gavelon::sample {

std::int64_t SampleMoments::Now() const {
    std::function<std::int64_t()> clock;
    {
        const std::lock_guard lock(m_mutex);
        // Copied under the lock but called after it is released, so a clock that itself calls Now
        // or SetClock cannot deadlock.
        clock = m_clock;
    }
    if (clock) {
        return clock();
    }
    return m_startTime + std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now() - m_started)
                             .count();
}

void SampleMoments::SetClock(std::function<std::int64_t()> now) {
    const std::lock_guard lock(m_mutex);
    m_clock = std::move(now);
}

SampleItem SampleMoments::FactsNow(const SampleItem& item) const {
    SampleItem facts = item;
    const std::int64_t rises = BidRises(item, m_startTime, Now(), m_bidRiseSeconds);
    facts.bidCents += 100 * rises;
    facts.bids += static_cast<int>(rises);
    return facts;
}

std::int64_t BidRises(const SampleItem& item, std::int64_t startTime, std::int64_t now,
                      int riseSeconds) {
    if (!item.bidRises || riseSeconds <= 0) {
        return 0;
    }
    // For an item still running, a start of 1000, now 1012 and 5 seconds a rise give 12 / 5 = 2
    // rises; a clock set before the start gives 0.
    const std::int64_t until = std::min(now, ItemEndTime(item, startTime));
    return std::max<std::int64_t>(0, (until - startTime) / riseSeconds);
}

}  // namespace gavelon::sample
