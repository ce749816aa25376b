#pragma once

#include <cstdint>
#include <string>

// Texts of a moment as the sample pages write it. Moments are counted as the program counts
// them: a US Pacific wall-clock reading taken as this computer's local time (FootingNow), so the
// local fields of a moment are eBay's United States reading of it, whatever the zone.
namespace gavelon::sample {

struct WallClock {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 = Sunday
    bool daylightSaving = false;
};

WallClock LocalWallClock(std::int64_t seconds);

// A local date and time as seconds since 1970.
std::int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second);

// The true instant (UTC seconds) whose Pacific reading is the local reading of `seconds`: what
// today's pages and the Browse API write.
std::int64_t UtcOfMoment(std::int64_t seconds);

// "Dec-14-08 13:45:00 PST": the end time of a United States item page title.
std::string UnitedStatesEndTime(std::int64_t seconds);
// "14-Dec-08 21:45:00 GMT": the end time of a United Kingdom item page title.
std::string UnitedKingdomEndTime(std::int64_t seconds);
// "Sunday, 14 December, 2008 05:45:00 PST": a line of the official time page.
std::string OfficialTimeLine(std::int64_t seconds, const std::string& zone);

// "HH:MM:SS" of the local moment.
std::string ClockText(const WallClock& clock);
// The day and year as two digits each.
std::string TwoDigits(int value);

}  // namespace gavelon::sample
