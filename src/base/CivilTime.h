#pragma once

#include <cstdint>

namespace gavelon {

// Latest time a date-time text may give: 3000-12-31 23:59:59 UTC.
inline constexpr std::int64_t LatestDateTime = 32535215999;
inline constexpr std::int64_t SecondsPerDay = 86400;

// A calendar date and a time of day on the proleptic Gregorian calendar, with no zone.
struct CivilTime {
    std::int64_t Year = 1970;
    int Month = 1;  // 1 to 12
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Weekday = 4;  // 0 = Sunday
};

// The days of a month (1 to 12) of the year: 28 to 31.
int MonthLength(std::int64_t year, int month);

// Days since 1970-01-01.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day);

// The reading as seconds since 1970-01-01 00:00:00 on its own wall clock (as if it were UTC).
std::int64_t WallSeconds(const CivilTime& civil);

// The calendar reading of `wallSeconds` (seconds as WallSeconds counts them).
CivilTime CivilFromWallSeconds(std::int64_t wallSeconds);

}  // namespace gavelon
