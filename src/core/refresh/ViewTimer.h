#pragma once

#include <cstdint>

namespace gavelon {

// The watch list's 200-millisecond timer; each expiry calls WatchList::Tick.
class ViewTimer {
public:
    virtual ~ViewTimer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

inline constexpr int ViewTimerMilliseconds = 200;

// How long from `ebayMilliseconds` (eBay's time) to the view's next tick. The ticks fall on
// eBay's fifths of a second, so one falls on each of its whole seconds: times left change and
// alerts go off as eBay's second begins, not up to a tick later.
inline int MillisecondsToNextViewTick(std::int64_t ebayMilliseconds) {
    const std::int64_t into = ebayMilliseconds % ViewTimerMilliseconds;
    return ViewTimerMilliseconds - static_cast<int>(into < 0 ? into + ViewTimerMilliseconds : into);
}

}  // namespace gavelon
