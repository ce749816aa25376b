#pragma once

#include <cstdint>
#include <string>

namespace gavelon {

// Every time the program counts with (end times, eBay's clock) is a United States Pacific
// wall-clock reading taken as a reading of this computer's local time zone: that is how end
// times read from page titles and the official time page have always been counted. Times
// that arrive as true instants (ISO 8601 end dates in UTC, an HTTP Date header, the computer's
// own clock) are brought onto that footing here, so that differences between any two times
// (the time left) are right in every time zone.

// Latest time a date-time text may give: 3000-12-31 23:59:59 UTC.
inline constexpr std::int64_t LatestDateTime = 32535215999;

// Pacific time's distance from UTC at `utc`, in seconds (-8 h standard, -7 h daylight saving,
// by the United States rules: since 2007 from the second Sunday of March to the first Sunday
// of November, before that from the first Sunday of April to the last Sunday of October).
int PacificUtcOffset(std::int64_t utc);

// The instant `utc` on the program's footing; clamped to 0 … the latest date-time.
std::int64_t FootingFromUtc(std::int64_t utc);

// The computer's clock now, on the program's footing.
std::int64_t FootingNow();

// `utc` as eBay's United States pages wrote end times: "Apr-14-26 06:50:04 PDT".
std::wstring PacificTimeText(std::int64_t utc);

}  // namespace gavelon
