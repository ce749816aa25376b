#pragma once

#include <cstdint>
#include <string>

// Texts of a moment as the sample pages write it. The moment is read on the computer's own
// clock and time zone: the program takes eBay's official wall-clock reading as a reading of that
// same zone, so the sample pretends eBay's United States time is the computer's local time.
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
