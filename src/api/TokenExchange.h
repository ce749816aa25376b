#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/ApiOutcome.h"
#include "api/BrowseApiSession.h"
#include "net/HttpRequest.h"

namespace gavelon {

struct TokenExchange {
    // Set when no answer worth reading came: no token, or a fresh token refused too.
    std::optional<ApiOutcome> failed{};
    HttpAnswer answer{};
    // eBay's time from the Date header of the last answer, as a UTC instant, when it came.
    std::optional<std::int64_t> ebayDateUtc{};
};

// GET `url` with the session's token and `headers`. A refused token (401) is fetched again
// once. The token is wiped from the request afterwards.
TokenExchange GetWithToken(BrowseApiSession& session, const std::string& url,
                           const std::vector<std::string>& headers);

// The outcome of an answer that is not 200: the day's calls spent, eBay unreachable or failing,
// or `otherwise`.
ApiOutcome FailedAnswerOutcome(const HttpAnswer& answer, ApiOutcome otherwise);

}  // namespace gavelon
