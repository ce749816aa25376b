/*
 * Turns UTC instants into the date and time texts of the sample pages. An instant first becomes a
 * WallClock, the civil reading in a zone together with that zone's word, and the text functions
 * then only arrange its fields. The two end-time functions fix their own zone, while the official
 * time line takes a reading that its caller has prepared.
 */
#include "WallClock.h"

#include <string_view>

namespace gavelon::sample {

namespace {

// Months count from 1 in a civil time, so both month tables are read at Month - 1; the weekday
// table is read directly, with Sunday at 0.
constexpr std::string_view ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view LongMonths[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
constexpr std::string_view Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

}  // namespace

// The offset and the word are both looked up for the same UTC instant, so they agree on either
// side of a clock change. At 21:45:00 UTC in winter the Pacific offset of -8 hours gives 13:45:00
// with PST.
WallClock WallClockIn(const TimeZoneRule& zone, std::int64_t utc) {
    return {CivilFromWallSeconds(utc + UtcOffsetAt(zone, utc)), ZoneWordAt(zone, utc)};
}

std::int64_t UtcSeconds(int year, int month, int day, int hour, int minute, int second) {
    return WallSeconds({year, month, day, hour, minute, second});
}

// Keeps the last two digits, so 2008 becomes "08". Needs a value of zero or more, as a negative
// one would give characters that are not digits.
std::string TwoDigits(int value) {
    value %= 100;
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string ClockText(const WallClock& clock) {
    return TwoDigits(clock.civil.Hour) + ":" + TwoDigits(clock.civil.Minute) + ":" +
           TwoDigits(clock.civil.Second);
}

// Narrows each wide character to one char, which is right only while zone words are plain ASCII,
// such as PST or GMT.
std::string ZoneText(const WallClock& clock) {
    return std::string(clock.zoneWord.begin(), clock.zoneWord.end());
}

std::string UnitedStatesEndTime(std::int64_t utc) {
    const WallClock clock = WallClockIn(PacificZone, utc);
    return std::string(ShortMonths[clock.civil.Month - 1]) + "-" + TwoDigits(clock.civil.Day) +
           "-" + TwoDigits(static_cast<int>(clock.civil.Year % 100)) + " " + ClockText(clock) +
           " " + ZoneText(clock);
}

std::string UnitedKingdomEndTime(std::int64_t utc) {
    const WallClock clock = WallClockIn(UnitedKingdomZone, utc);
    return TwoDigits(clock.civil.Day) + "-" + std::string(ShortMonths[clock.civil.Month - 1]) +
           "-" + TwoDigits(static_cast<int>(clock.civil.Year % 100)) + " " + ClockText(clock) +
           " " + ZoneText(clock);
}

std::string OfficialTimeLine(const WallClock& clock) {
    return std::string(Weekdays[clock.civil.Weekday]) + ", " + TwoDigits(clock.civil.Day) + " " +
           std::string(LongMonths[clock.civil.Month - 1]) + ", " +
           std::to_string(clock.civil.Year) + " " + ClockText(clock) + " " + ZoneText(clock);
}

}  // namespace gavelon::sample
