#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "api/RateLimits.h"

namespace gavelon {

// Why a call would go to eBay's API rather than the page.
enum class ApiUse {
    // Must be read well: an item in its last hour, or its final read after the end.
    Vital,
    // Useful: an item whose page failed to read, a search.
    Helpful,
};

struct ApiBudgetFigures {
    int Limit = 0;
    int Remaining = 0;
    // When eBay's day ends and the calls are given back, a UTC instant.
    std::int64_t ResetUtc = 0;
    // eBay answered that the day's calls are spent: the pages serve until ResetUtc.
    bool Spent = false;
    bool operator==(const ApiBudgetFigures&) const = default;
};

// The day's calls of eBay's Browse API: counted here as they are made, and set right from
// eBay's own figures whenever they are read. The day starts at midnight in California. Worker
// threads spend while the window reads the figures, so every member may be called from any
// thread.
class ApiBudget {
public:
    // eBay's default for an application.
    static constexpr int DefaultDailyCalls = 5000;
    // What only vital reads may spend: the last hours of the day must not find it gone.
    static constexpr int VitalShare = 10;  // percent of the limit
    // eBay's figures are asked again after this long.
    static constexpr std::int64_t FiguresAskedEvery = 30 * 60;

    // `nowUtc`: the current UTC instant in seconds.
    explicit ApiBudget(std::function<std::int64_t()> nowUtc);

    // Takes one call when the budget allows one for `use`; false leaves it to the pages.
    bool TrySpend(ApiUse use);
    // eBay answered that the day's calls are spent (429).
    void MarkSpent();
    // eBay's own figures.
    void Learn(const ApiQuota& quota);
    // True at most once per FiguresAskedEvery (and at first): the caller asks eBay then.
    bool ClaimFiguresAsk();
    ApiBudgetFigures Figures();

private:
    void RollOver(std::int64_t now);  // with m_mutex held

    const std::function<std::int64_t()> m_nowUtc;
    std::mutex m_mutex;
    ApiBudgetFigures m_figures;
    std::optional<std::int64_t> m_figuresAskedAt;
};

}  // namespace gavelon
