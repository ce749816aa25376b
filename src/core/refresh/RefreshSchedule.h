#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace gavelon {

// When the whole list is read again and when the items near their end are looked at, by the
// instants of an injected clock (seconds): a tick that comes late or a timer that skips ticks
// moves no refresh, and a clock set back does not put the next one off.
class RefreshSchedule {
public:
    // `settled`: whether the clock's first setting from eBay's time is done (EbayTimeSource).
    explicit RefreshSchedule(
        std::function<std::int64_t()> now, std::function<bool()> settled = [] { return true; });

    // Asked on each tick once the list is loaded: true for the first tick, then once every
    // `refreshRateMinutes` from the last refresh it gave (none when the rate is 0 or less).
    // A refresh given counts as started now.
    bool TakeRefreshDue(int refreshRateMinutes);
    // The instant to plan the near-end reads at, once for each second of the clock.
    std::optional<std::int64_t> TakeNearEndCheck();

private:
    std::function<std::int64_t()> m_now;
    std::function<bool()> m_settled;
    bool m_settledSeen = false;
    std::optional<std::int64_t> m_lastStart;
    std::optional<std::int64_t> m_lastNearEndCheck;
};

}  // namespace gavelon
