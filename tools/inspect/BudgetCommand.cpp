// gavelon-inspect budget: eBay's own figures for the day's Browse API calls (getRateLimits),
// with the keys of GAVELON_EBAY_CLIENT_ID and GAVELON_EBAY_CLIENT_SECRET.
#include <iostream>

#include "ApiSession.h"
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "api/RateLimits.h"
#include "base/PlainText.h"

namespace gavelon::inspect {

int RunBudget(const CommandWords& words) {
    const Arguments arguments(words, {});
    arguments.ExpectAtMost(0);
    BrowseApiSession session = EnvironmentApiSession();
    const RateLimitsResult result = ReadRateLimits(session);
    nlohmann::json answer = {{"ok", result.quota.has_value()},
                             {"api_outcome", OutcomeName(result.outcome)}};
    if (result.quota) {
        answer["limit"] = result.quota->Limit;
        answer["remaining"] = result.quota->Remaining;
        answer["reset"] = IsoUtcText(result.quota->ResetUtc);
        answer["spent"] = result.quota->Remaining == 0;
    }
    PrintJson(answer);
    return result.quota ? 0 : 1;
}

}  // namespace gavelon::inspect
