#include "core/list/TimeLeft.h"

#include <ctime>

namespace gavelon {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t SecondsPerHour = 3600;

// 2037-01-01 and 2038-01-01 at 00:00 UTC, widened by two days for every time zone: outside
// this span no local calendar can read 2037, so the costly conversion is skipped.
constexpr std::int64_t Start2037Utc = 2114380800;
constexpr std::int64_t Start2038Utc = 2145916800;
constexpr std::int64_t ZoneMargin = 2 * SecondsPerDay;

bool IsLocalYear2037(std::int64_t endTime) {
    if (endTime < Start2037Utc - ZoneMargin || endTime >= Start2038Utc + ZoneMargin) {
        return false;
    }
    const auto time = static_cast<std::time_t>(endTime);
    std::tm local{};
    return localtime_r(&time, &local) != nullptr && local.tm_year + 1900 == 2037;
}

}  // namespace

TimeLeftValue TimeLeftAt(std::int64_t endTime, std::int64_t now, int result) {
    // No end time was ever read (0): nothing to count down, and the item has not ended.
    if (endTime <= 0) {
        return {.Kind = TimeLeftKind::NoEnd};
    }
    const std::int64_t left = endTime > now ? endTime - now : 0;
    if (IsLocalYear2037(endTime)) {
        return {.Kind = TimeLeftKind::Indefinite, .SecondsLeft = left};
    }
    if (left > 0) {
        return {.Kind = TimeLeftKind::Counting, .SecondsLeft = left};
    }
    return {.Kind = TimeLeftKind::Ended, .Result = result};
}

Urgency UrgencyOf(const TimeLeftValue& value) {
    switch (value.Kind) {
        case TimeLeftKind::Counting:
            return value.SecondsLeft >= SecondsPerHour ? Urgency::Calm : Urgency::LastHour;
        case TimeLeftKind::Indefinite:
            return Urgency::Indefinite;
        default:
            return Urgency::Over;
    }
}

TimeLeftValue AsShown(const TimeLeftValue& value) {
    TimeLeftValue shown = value;
    if (value.Kind == TimeLeftKind::Indefinite) {
        shown.SecondsLeft = 0;
    } else if (value.Kind == TimeLeftKind::Counting && value.SecondsLeft >= SecondsPerHour) {
        shown.SecondsLeft = value.SecondsLeft / 60 * 60;
    }
    return shown;
}

}  // namespace gavelon
