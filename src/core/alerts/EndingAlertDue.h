#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ItemChoices.h"
#include "core/list/TimeLeft.h"

namespace gavelon {

// An alert before an item's end, as the count-down finds it due.
struct DueEndingAlert {
    int LeadMinutes = 0;
    // Under two minutes left: the desktop shows it as critical.
    bool Critical = false;
    constexpr bool operator==(const DueEndingAlert&) const = default;
};

// The lead alert due for an item with `left` before its end, its nearest lead alerted so far
// `alertedLead` (0: none): none for an item whose alerts are silenced, before eBay's clock is
// settled, or for a time left that is no count-down.
std::optional<DueEndingAlert> EndingAlertDue(const std::vector<int>& leads,
                                             const TimeLeftValue& left, int alertedLead,
                                             const ItemChoices& choices, bool clockSettled);

}  // namespace gavelon
