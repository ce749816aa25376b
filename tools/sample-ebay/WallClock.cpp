#include "WallClock.h"

#include <ctime>
#include <string_view>

#include "base/TimeFooting.h"

namespace gavelon::sample {

namespace {

constexpr std::string_view ShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view LongMonths[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
constexpr std::string_view Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

}  // namespace

WallClock LocalWallClock(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday, local.tm_isdst > 0};
}

std::int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::int64_t UtcOfMoment(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    const std::int64_t asIfUtc = timegm(&local);
    // Daylight or standard time, whichever is in force in the Pacific zone then.
    return PacificUtcOffset(asIfUtc + 7 * 3600) == -7 * 3600 ? asIfUtc + 7 * 3600
                                                             : asIfUtc + 8 * 3600;
}

std::string TwoDigits(int value) {
    value %= 100;
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string ClockText(const WallClock& clock) {
    return TwoDigits(clock.hour) + ":" + TwoDigits(clock.minute) + ":" + TwoDigits(clock.second);
}

std::string UnitedStatesEndTime(std::int64_t seconds) {
    const WallClock clock = LocalWallClock(seconds);
    return std::string(ShortMonths[clock.month - 1]) + "-" + TwoDigits(clock.day) + "-" +
           TwoDigits(clock.year) + " " + ClockText(clock) +
           (clock.daylightSaving ? " PDT" : " PST");
}

std::string UnitedKingdomEndTime(std::int64_t seconds) {
    const WallClock clock = LocalWallClock(seconds);
    return TwoDigits(clock.day) + "-" + std::string(ShortMonths[clock.month - 1]) + "-" +
           TwoDigits(clock.year) + " " + ClockText(clock) +
           (clock.daylightSaving ? " BST" : " GMT");
}

std::string OfficialTimeLine(std::int64_t seconds, const std::string& zone) {
    const WallClock clock = LocalWallClock(seconds);
    return std::string(Weekdays[clock.weekday]) + ", " + TwoDigits(clock.day) + " " +
           std::string(LongMonths[clock.month - 1]) + ", " + std::to_string(clock.year) + " " +
           ClockText(clock) + " " + zone;
}

}  // namespace gavelon::sample
