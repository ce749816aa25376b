#include "core/refresh/NearEnd.h"

#include <algorithm>

namespace gavelon {

bool TakeNearEndRead(NearEndPlan& plan, std::int64_t endTime, std::int64_t lastRead,
                     std::int64_t now) {
    const std::int64_t left = endTime - now;
    if (const std::optional<std::int64_t> interval = NearEndInterval(left)) {
        plan.Seen = true;
        if (now - std::max(plan.LastAsked, lastRead) < *interval) {
            return false;
        }
        plan.LastAsked = now;
        return true;
    }
    // Only items seen before their end: at start-up the first cycle reads the rest.
    if (left <= -FinalReadDelay && left > -FinalReadWindow && plan.Seen && !plan.FinalReadDone) {
        plan.FinalReadDone = true;
        return true;
    }
    return false;
}

}  // namespace gavelon
