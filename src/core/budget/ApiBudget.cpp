/*
 * Keeps one set of daily figures under a mutex, lowered by each granted call and replaced when
 * eBay's own quota arrives. Spending, marking and reading first roll the figures over if the reset
 * instant has passed, so no timer is needed.
 */
#include "core/budget/ApiBudget.h"

#include <algorithm>

#include "base/TimeZones.h"

namespace gavelon {

ApiBudget::ApiBudget(std::function<std::int64_t()> nowUtc) : m_nowUtc(std::move(nowUtc)) {
    const std::int64_t now = m_nowUtc();
    m_figures = {.Limit = DefaultDailyCalls,
                 .Remaining = DefaultDailyCalls,
                 .ResetUtc = NextPacificMidnight(now)};
}

void ApiBudget::RollOver(std::int64_t now) {
    if (now < m_figures.ResetUtc) {
        return;
    }
    m_figures.Remaining = m_figures.Limit;
    m_figures.Spent = false;
    m_figures.ResetUtc = NextPacificMidnight(now);
}

bool ApiBudget::TrySpend(ApiUse use) {
    const std::lock_guard lock(m_mutex);
    RollOver(m_nowUtc());
    // With a limit of 5000, 5000 * 10 / 100 keeps 500 back: a helpful call is refused once 500
    // remain, a vital one only at 0.
    const int kept = use == ApiUse::Vital ? 0 : m_figures.Limit * VitalShare / 100;
    if (m_figures.Spent || m_figures.Remaining <= kept) {
        return false;
    }
    --m_figures.Remaining;
    return true;
}

void ApiBudget::MarkSpent() {
    const std::lock_guard lock(m_mutex);
    // Rolled over first, or the next call would find the old reset due and undo the mark.
    RollOver(m_nowUtc());
    m_figures.Spent = true;
    m_figures.Remaining = 0;
}

void ApiBudget::Learn(const ApiQuota& quota) {
    const std::lock_guard lock(m_mutex);
    const std::int64_t now = m_nowUtc();
    // A reset already past (a slow answer, a clock apart) says nothing about today.
    if (quota.Limit <= 0 || quota.ResetUtc <= now) {
        return;
    }
    m_figures.Limit = quota.Limit;
    m_figures.Remaining = std::clamp(quota.Remaining, 0, quota.Limit);
    m_figures.ResetUtc = quota.ResetUtc;
    m_figures.Spent = m_figures.Remaining == 0;
}

bool ApiBudget::ClaimFiguresAsk() {
    const std::lock_guard lock(m_mutex);
    const std::int64_t now = m_nowUtc();
    // A clock set back to before the last ask also lets the claim through, rather than blocking it
    // until the clock catches up.
    if (m_figuresAskedAt && now - *m_figuresAskedAt < FiguresAskedEvery &&
        now >= *m_figuresAskedAt) {
        return false;
    }
    m_figuresAskedAt = now;
    return true;
}

ApiBudgetFigures ApiBudget::Figures() {
    const std::lock_guard lock(m_mutex);
    RollOver(m_nowUtc());
    return m_figures;
}

}  // namespace gavelon
