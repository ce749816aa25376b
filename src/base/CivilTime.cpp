#include "base/CivilTime.h"

#include <array>

namespace gavelon {
namespace {

constexpr std::array<int, 12> MonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// 0 = Sunday; 1970-01-01 was a Thursday.
int WeekdayOfDays(std::int64_t days) {
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

}  // namespace

int MonthLength(std::int64_t year, int month) {
    return month == 2 && IsLeapYear(year) ? 29 : MonthLengths[static_cast<std::size_t>(month - 1)];
}

// Howard Hinnant's days_from_civil.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const auto dayOfYear =
        static_cast<unsigned>((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1);
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

std::int64_t WallSeconds(const CivilTime& civil) {
    return DaysFromCivil(civil.Year, civil.Month, civil.Day) * SecondsPerDay +
           std::int64_t{civil.Hour} * 3600 + std::int64_t{civil.Minute} * 60 + civil.Second;
}

// Howard Hinnant's civil_from_days.
CivilTime CivilFromWallSeconds(std::int64_t wallSeconds) {
    const std::int64_t days = FloorDivide(wallSeconds, SecondsPerDay);
    const std::int64_t secondOfDay = wallSeconds - days * SecondsPerDay;
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(shifted - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    CivilTime civil;
    civil.Day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    civil.Month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    civil.Year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (civil.Month <= 2 ? 1 : 0);
    civil.Hour = static_cast<int>(secondOfDay / 3600);
    civil.Minute = static_cast<int>(secondOfDay / 60 % 60);
    civil.Second = static_cast<int>(secondOfDay % 60);
    civil.Weekday = WeekdayOfDays(days);
    return civil;
}

int SundayOfMonth(std::int64_t year, int month, int nth) {
    if (nth == 0) {
        const int last = MonthLength(year, month);
        return last - WeekdayOfDays(DaysFromCivil(year, month, last));
    }
    const int firstWeekday = WeekdayOfDays(DaysFromCivil(year, month, 1));
    return 1 + (7 - firstWeekday) % 7 + (nth - 1) * 7;
}

}  // namespace gavelon
