/*
 * Lets DueLead pick a lead only when the item's alerts are on, the clock is settled and the time
 * left is a count-down.
 */
#include "core/alerts/EndingAlertDue.h"

#include "core/alerts/AlertRules.h"

namespace gavelon {
namespace {

// An alert this close to the end is shown as critical.
constexpr std::int64_t CriticalSeconds = 120;

}  // namespace

std::optional<DueEndingAlert> EndingAlertDue(const std::vector<int>& leads,
                                             const TimeLeftValue& left, int alertedLead,
                                             const ItemChoices& choices, bool clockSettled) {
    if (choices.NoAlerts || !clockSettled || left.Kind != TimeLeftKind::Counting) {
        return std::nullopt;
    }
    const std::optional<int> lead = DueLead(leads, left.SecondsLeft, alertedLead);
    if (!lead) {
        return std::nullopt;
    }
    // 119 seconds left are critical, 120 are not.
    return DueEndingAlert{.LeadMinutes = *lead, .Critical = left.SecondsLeft < CriticalSeconds};
}

}  // namespace gavelon
