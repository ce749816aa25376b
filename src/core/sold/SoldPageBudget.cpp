#include "core/sold/SoldPageBudget.h"

#include <algorithm>

namespace gavelon {

SoldPageBudget::SoldPageBudget(std::function<std::int64_t()> nowUtc)
    : m_nowUtc(std::move(nowUtc)) {}

std::int64_t SoldPageBudget::NextAllowedAt(std::int64_t now) {
    while (!m_taken.empty() && m_taken.front() <= now - Hour) {
        m_taken.pop_front();
    }
    if (m_taken.empty()) {
        return now;
    }
    // A clock set back must not hold the pages for as long as it went back: a page taken
    // "later" than now counts as taken now.
    for (std::int64_t& taken : m_taken) {
        taken = std::min(taken, now);
    }
    std::int64_t next = m_taken.back() + MinimumGap;
    if (m_taken.size() >= static_cast<std::size_t>(PagesPerHour)) {
        next = std::max(next, m_taken[m_taken.size() - PagesPerHour] + Hour);
    }
    return next;
}

std::int64_t SoldPageBudget::NextAllowedAt() {
    const std::lock_guard lock(m_mutex);
    return NextAllowedAt(m_nowUtc());
}

bool SoldPageBudget::TryTake() {
    const std::lock_guard lock(m_mutex);
    const std::int64_t now = m_nowUtc();
    if (NextAllowedAt(now) > now) {
        return false;
    }
    m_taken.push_back(now);
    return true;
}

}  // namespace gavelon
