#include "base/TimeFooting.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace gavelon {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr int StandardOffset = -8 * 3600;
constexpr int DaylightOffset = -7 * 3600;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const auto dayOfYear =
        static_cast<unsigned>((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1);
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// 0 = Sunday.
int Weekday(std::int64_t days) {
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

// Day of month of the `nth` Sunday (1-based) of a month, or of its last Sunday for nth = 0.
int SundayOfMonth(std::int64_t year, int month, int nth) {
    if (nth == 0) {
        static constexpr std::array<int, 12> Lengths = {31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
        const int last = Lengths[static_cast<std::size_t>(month - 1)];
        return last - Weekday(DaysFromCivil(year, month, last));
    }
    const int firstWeekday = Weekday(DaysFromCivil(year, month, 1));
    return 1 + (7 - firstWeekday) % 7 + (nth - 1) * 7;
}

std::tm BrokenDownUtc(std::int64_t seconds) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm broken{};
    gmtime_r(&value, &broken);
    return broken;
}

}  // namespace

int PacificUtcOffset(std::int64_t utc) {
    const std::int64_t year = std::int64_t{BrokenDownUtc(utc).tm_year} + 1900;
    // Both changes happen at 2:00 local time: 10:00 UTC in spring (standard time), 9:00 UTC
    // in autumn (daylight time).
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (year >= 2007) {
        start = DaysFromCivil(year, 3, SundayOfMonth(year, 3, 2)) * SecondsPerDay + 10 * 3600;
        end = DaysFromCivil(year, 11, SundayOfMonth(year, 11, 1)) * SecondsPerDay + 9 * 3600;
    } else {
        start = DaysFromCivil(year, 4, SundayOfMonth(year, 4, 1)) * SecondsPerDay + 10 * 3600;
        end = DaysFromCivil(year, 10, SundayOfMonth(year, 10, 0)) * SecondsPerDay + 9 * 3600;
    }
    return utc >= start && utc < end ? DaylightOffset : StandardOffset;
}

std::int64_t FootingFromUtc(std::int64_t utc) {
    // A day beyond either end is far enough for any zone's offset, and keeps gmtime in range.
    utc = std::clamp<std::int64_t>(utc, -SecondsPerDay, LatestDateTime + SecondsPerDay);
    const int offset = PacificUtcOffset(utc);
    const std::tm wall = BrokenDownUtc(utc + offset);
    // Pacific's own daylight flag settles the repeated autumn hour where the local zone has
    // the same change; where the flag does not fit the local zone, mktime decides as it does
    // for every text.
    std::tm local = wall;
    local.tm_isdst = offset == DaylightOffset ? 1 : 0;
    std::time_t converted = std::mktime(&local);
    if (local.tm_hour != wall.tm_hour || local.tm_mday != wall.tm_mday) {
        local = wall;
        local.tm_isdst = -1;
        converted = std::mktime(&local);
    }
    // mktime's error value -1 is also 1969-12-31 23:59:59 UTC: below the range either way.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(converted), 0, LatestDateTime);
}

std::int64_t FootingNow() {
    return FootingFromUtc(static_cast<std::int64_t>(std::time(nullptr)));
}

std::wstring PacificTimeText(std::int64_t utc) {
    static constexpr std::array<const char*, 12> Months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int offset = PacificUtcOffset(utc);
    const std::tm wall = BrokenDownUtc(utc + offset);
    char text[40];
    std::snprintf(text, sizeof text, "%s-%02d-%02d %02d:%02d:%02d %s",
                  Months[static_cast<std::size_t>(wall.tm_mon)], wall.tm_mday, wall.tm_year % 100,
                  wall.tm_hour, wall.tm_min, wall.tm_sec, offset == DaylightOffset ? "PDT" : "PST");
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace gavelon
