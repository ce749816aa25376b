#include "core/refresh/RefreshSchedule.h"

#include <utility>

namespace gavelon {

RefreshSchedule::RefreshSchedule(std::function<std::int64_t()> now, std::function<bool()> settled)
    : m_now(std::move(now)), m_settled(std::move(settled)) {}

// Planned from the last start, so that a changed rate applies to the wait under way; a start
// after now (the clock went back) counts as now, so the wait is never longer than the rate.
bool RefreshSchedule::TakeRefreshDue(int refreshRateMinutes) {
    const std::int64_t now = m_now();
    // The clock's first setting moves it from the computer's time to eBay's, hours at times:
    // no time passed, so the wait under way counts from the setting.
    const bool settledNow = !m_settledSeen && m_settled();
    m_settledSeen = m_settledSeen || settledNow;
    if (!m_lastStart) {
        m_lastStart = now;
        return true;
    }
    if (settledNow || *m_lastStart > now) {
        m_lastStart = now;
    }
    if (refreshRateMinutes <= 0 || now < *m_lastStart + std::int64_t{refreshRateMinutes} * 60) {
        return false;
    }
    m_lastStart = now;
    return true;
}

std::optional<std::int64_t> RefreshSchedule::TakeNearEndCheck() {
    const std::int64_t now = m_now();
    if (m_lastNearEndCheck == now) {
        return std::nullopt;
    }
    m_lastNearEndCheck = now;
    return now;
}

}  // namespace gavelon
