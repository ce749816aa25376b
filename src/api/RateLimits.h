#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "api/ApiOutcome.h"
#include "api/BrowseApiSession.h"

namespace gavelon {

// eBay's own figures for the Browse API's calls in the current window.
struct ApiQuota {
    int Limit = 0;
    int Remaining = 0;
    std::int64_t ResetUtc = 0;  // a UTC instant in seconds
    bool operator==(const ApiQuota&) const = default;
};

struct RateLimitsResult {
    ApiOutcome outcome = ApiOutcome::Unavailable;  // Read when `quota` is set
    std::optional<ApiQuota> quota{};
};

// getRateLimits for the Browse API, with the session's application token. It is eBay's
// Analytics API and does not count against the Browse API's calls.
RateLimitsResult ReadRateLimits(BrowseApiSession& session);

// The Browse API's daily rate from a getRateLimits answer: of every rate listed for the buy
// context's browse API, the one with the fewest calls remaining. Nullopt when none is listed.
std::optional<ApiQuota> BrowseQuotaFromAnswer(std::string_view json);

}  // namespace gavelon
