#include "base/CivilTime.h"

#include <date/date.h>

namespace gavelon {
namespace {

// date's calendar holds years -32767 to 32767. The Gregorian calendar repeats every 400 years,
// weekdays included, so any year is counted as its place in its cycle plus whole cycles.
constexpr std::int64_t YearsPerCycle = 400;
constexpr std::int64_t DaysPerCycle = 146097;

// Rounds down where `/` rounds towards zero, for a positive `by`. Second -1 thus falls on day -1
// at second 86399, not on day 0 with a negative time.
std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
    return value / by - (value % by < 0 ? 1 : 0);
}

date::year YearOfCycle(std::int64_t year) {
    return date::year{static_cast<int>(year - FloorDivide(year, YearsPerCycle) * YearsPerCycle)};
}

}  // namespace

int MonthLength(std::int64_t year, int month) {
    const date::year_month_day_last last{
        YearOfCycle(year), date::month_day_last{date::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Counted on from the first of the month, so that a day past the month's end falls in the
    // next one.
    const date::sys_days first{date::year_month_day{
        YearOfCycle(year), date::month{static_cast<unsigned>(month)}, date::day{1}}};
    return first.time_since_epoch().count() + (day - 1) +
           FloorDivide(year, YearsPerCycle) * DaysPerCycle;
}

std::int64_t WallSeconds(const CivilTime& civil) {
    return DaysFromCivil(civil.Year, civil.Month, civil.Day) * SecondsPerDay +
           std::int64_t{civil.Hour} * 3600 + std::int64_t{civil.Minute} * 60 + civil.Second;
}

CivilTime CivilFromWallSeconds(std::int64_t wallSeconds) {
    const std::int64_t days = FloorDivide(wallSeconds, SecondsPerDay);
    const std::int64_t secondOfDay = wallSeconds - days * SecondsPerDay;
    const std::int64_t cycles = FloorDivide(days, DaysPerCycle);
    const date::sys_days inCycle{date::days{static_cast<int>(days - cycles * DaysPerCycle)}};
    const date::year_month_day date{inCycle};
    CivilTime civil;
    civil.Year = static_cast<int>(date.year()) + cycles * YearsPerCycle;
    civil.Month = static_cast<int>(static_cast<unsigned>(date.month()));
    civil.Day = static_cast<int>(static_cast<unsigned>(date.day()));
    civil.Hour = static_cast<int>(secondOfDay / 3600);
    civil.Minute = static_cast<int>(secondOfDay / 60 % 60);
    civil.Second = static_cast<int>(secondOfDay % 60);
    civil.Weekday = static_cast<int>(date::weekday{inCycle}.c_encoding());
    return civil;
}

}  // namespace gavelon
