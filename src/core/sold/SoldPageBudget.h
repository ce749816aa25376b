#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace gavelon {

// How many sold-items pages may be asked of eBay: at most PagesPerHour in any hour, and never
// two within MinimumGap, so that a run of questions spreads out instead of bursting. Any
// thread may call it.
class SoldPageBudget {
public:
    static constexpr int PagesPerHour = 30;
    static constexpr std::int64_t Hour = 3600;
    static constexpr std::int64_t MinimumGap = 20;  // seconds

    // `nowUtc`: the current UTC instant in seconds.
    explicit SoldPageBudget(std::function<std::int64_t()> nowUtc);

    // Takes one page when the budget allows one now.
    bool TryTake();
    // The first instant a page may be taken; now or earlier when one may be taken now.
    std::int64_t NextAllowedAt();

private:
    std::int64_t NextAllowedAt(std::int64_t now);  // with m_mutex held

    const std::function<std::int64_t()> m_nowUtc;
    std::mutex m_mutex;
    std::deque<std::int64_t> m_taken;  // the instants of the last hour's pages, oldest first
};

}  // namespace gavelon
