#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/CivilTime.h"
#include "base/TimeZones.h"

// Texts of a moment as the sample pages write it. Moments are UTC instants, as the program
// counts them; each site writes them on its own zone's clocks.
namespace gavelon::sample {

// A reading on a zone's clocks, with the word the zone's clocks then go by.
struct WallClock {
    CivilTime civil;
    std::wstring_view zoneWord;
};

// The reading of the instant `utc` on the clocks of `zone`.
WallClock WallClockIn(const TimeZoneRule& zone, std::int64_t utc);

// A UTC date and time as seconds since 1970.
std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second);

// "Dec-14-08 13:45:00 PST": the end time of a United States item page title.
std::string UnitedStatesEndTime(std::int64_t utc);
// "14-Dec-08 21:45:00 GMT": the end time of a United Kingdom item page title.
std::string UnitedKingdomEndTime(std::int64_t utc);
// "Sunday, 14 December, 2008 05:45:00 PST": a line of the official time page.
std::string OfficialTimeLine(const WallClock& clock);

// "HH:MM:SS" of the reading.
std::string ClockText(const WallClock& clock);
// The day and year as two digits each.
std::string TwoDigits(int value);
// The zone word as the page writes it.
std::string ZoneText(const WallClock& clock);

}  // namespace gavelon::sample
