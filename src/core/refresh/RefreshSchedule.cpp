#include "core/refresh/RefreshSchedule.h"

#include <utility>

namespace gavelon {

RefreshSchedule::RefreshSchedule(std::function<std::int64_t()> now) : m_now(std::move(now)) {}

// Planned from the last start, so that a changed rate applies to the wait under way; a start
// after now (the clock went back) counts as now, so the wait is never longer than the rate.
bool RefreshSchedule::TakeRefreshDue(int refreshRateMinutes) {
    const std::int64_t now = m_now();
    if (!m_lastStart) {
        m_lastStart = now;
        return true;
    }
    if (*m_lastStart > now) {
        m_lastStart = now;
    }
    if (refreshRateMinutes <= 0 ||
        now < *m_lastStart + std::int64_t{refreshRateMinutes} * 60) {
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
