#include "base/TimeZones.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/CivilTime.h"
#include "base/SiteTable.h"

namespace gavelon {
namespace {

constexpr int Hour = 3600;

constexpr TimeZoneRule EasternZone{-5 * Hour, DaylightRule::UnitedStates, L"EST", L"EDT"};
constexpr TimeZoneRule IrelandZone{0, DaylightRule::Europe, L"GMT", L"IST"};
constexpr TimeZoneRule CentralEuropeZone{Hour, DaylightRule::Europe, L"CET", L"CEST"};
constexpr TimeZoneRule GermanCentralEuropeZone{Hour, DaylightRule::Europe, L"MEZ", L"MESZ"};
constexpr TimeZoneRule SydneyZone{10 * Hour, DaylightRule::SouthEastAustralia, L"AEST", L"AEDT"};
constexpr TimeZoneRule IndiaZone{5 * Hour + 30 * 60, DaylightRule::None, L"IST", L""};
constexpr TimeZoneRule SingaporeZone{8 * Hour, DaylightRule::None, L"SGT", L""};

// Indexed as SiteTable.
constexpr std::array<TimeZoneRule, SiteCount> SiteZones = {
    PacificZone,              // United States
    SydneyZone,               // Australia
    GermanCentralEuropeZone,  // Austria
    CentralEuropeZone,        // Belgium (Dutch)
    CentralEuropeZone,        // Belgium (French)
    EasternZone,              // Canada
    CentralEuropeZone,        // France
    GermanCentralEuropeZone,  // Germany
    IndiaZone,                // India
    IrelandZone,              // Ireland
    CentralEuropeZone,        // Netherlands
    SingaporeZone,            // Singapore
    CentralEuropeZone,        // Spain
    GermanCentralEuropeZone,  // Switzerland
    UnitedKingdomZone,        // United Kingdom
};

struct FixedWord {
    std::wstring_view Word;
    int Offset;
};

// Words that name one distance from UTC. "IST" is settled by the site.
constexpr std::array<FixedWord, 34> FixedWords = {{
    {L"UTC", 0},
    {L"UT", 0},
    {L"GMT", 0},
    {L"Z", 0},
    {L"WET", 0},
    {L"WEST", Hour},
    {L"BST", Hour},
    {L"CET", Hour},
    {L"MEZ", Hour},
    {L"MET", Hour},
    {L"CEST", 2 * Hour},
    {L"MESZ", 2 * Hour},
    {L"MEST", 2 * Hour},
    {L"EET", 2 * Hour},
    {L"EEST", 3 * Hour},
    {L"SGT", 8 * Hour},
    {L"AWST", 8 * Hour},
    {L"ACST", 9 * Hour + 30 * 60},
    {L"ACDT", 10 * Hour + 30 * 60},
    {L"AEST", 10 * Hour},
    {L"AEDT", 11 * Hour},
    {L"NZST", 12 * Hour},
    {L"NZDT", 13 * Hour},
    {L"HST", -10 * Hour},
    {L"AKST", -9 * Hour},
    {L"AKDT", -8 * Hour},
    {L"PST", -8 * Hour},
    {L"PDT", -7 * Hour},
    {L"MST", -7 * Hour},
    {L"MDT", -6 * Hour},
    {L"CST", -6 * Hour},
    {L"CDT", -5 * Hour},
    {L"EST", -5 * Hour},
    {L"EDT", -4 * Hour},
}};

bool SameWord(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) {
        const auto upper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; };
        return upper(x) == upper(y);
    });
}

std::int64_t YearAt(std::int64_t utc) {
    return CivilFromWallSeconds(utc).Year;
}

std::int64_t AtUtc(std::int64_t year, int month, int day, int hourUtc) {
    return DaysFromCivil(year, month, day) * SecondsPerDay + std::int64_t{hourUtc} * Hour;
}

// The daylight period of `year` in UTC: [start, end), or for the southern hemisphere the
// period outside [end, start).
struct DaylightPeriod {
    std::int64_t Start;
    std::int64_t End;
};

DaylightPeriod UnitedStatesPeriod(std::int64_t year, int standardOffset) {
    // 2:00 local: standard time at the start, daylight time at the end.
    const int startHour = 2 - standardOffset / Hour;
    const int endHour = 1 - standardOffset / Hour;
    if (year >= 2007) {
        return {AtUtc(year, 3, SundayOfMonth(year, 3, 2), startHour),
                AtUtc(year, 11, SundayOfMonth(year, 11, 1), endHour)};
    }
    return {AtUtc(year, 4, SundayOfMonth(year, 4, 1), startHour),
            AtUtc(year, 10, SundayOfMonth(year, 10, 0), endHour)};
}

DaylightPeriod EuropePeriod(std::int64_t year) {
    return {AtUtc(year, 3, SundayOfMonth(year, 3, 0), 1),
            AtUtc(year, 10, SundayOfMonth(year, 10, 0), 1)};
}

// Both changes at 2:00 standard time, 16:00 UTC of the day before.
DaylightPeriod SouthEastAustraliaPeriod(std::int64_t year) {
    if (year >= 2008) {
        return {AtUtc(year, 10, SundayOfMonth(year, 10, 1), -8),
                AtUtc(year, 4, SundayOfMonth(year, 4, 1), -8)};
    }
    return {AtUtc(year, 10, SundayOfMonth(year, 10, 0), -8),
            AtUtc(year, 3, SundayOfMonth(year, 3, 0), -8)};
}

}  // namespace

bool IsDaylightAt(const TimeZoneRule& zone, std::int64_t utc) {
    // The local year decides whose rule applies; a day's difference never crosses a change.
    const std::int64_t year = YearAt(utc + zone.StandardOffset);
    switch (zone.Daylight) {
        case DaylightRule::None:
            return false;
        case DaylightRule::UnitedStates: {
            const DaylightPeriod period = UnitedStatesPeriod(year, zone.StandardOffset);
            return utc >= period.Start && utc < period.End;
        }
        case DaylightRule::Europe: {
            const DaylightPeriod period = EuropePeriod(year);
            return utc >= period.Start && utc < period.End;
        }
        case DaylightRule::SouthEastAustralia: {
            const DaylightPeriod period = SouthEastAustraliaPeriod(year);
            return utc >= period.Start || utc < period.End;
        }
    }
    return false;
}

int UtcOffsetAt(const TimeZoneRule& zone, std::int64_t utc) {
    return zone.StandardOffset + (IsDaylightAt(zone, utc) ? Hour : 0);
}

std::wstring_view ZoneWordAt(const TimeZoneRule& zone, std::int64_t utc) {
    return IsDaylightAt(zone, utc) ? zone.DaylightWord : zone.StandardWord;
}

std::int64_t InstantOfWallClock(const TimeZoneRule& zone, std::int64_t wallSeconds) {
    const std::int64_t asDaylight = wallSeconds - zone.StandardOffset - Hour;
    if (zone.Daylight != DaylightRule::None && IsDaylightAt(zone, asDaylight)) {
        return asDaylight;
    }
    return wallSeconds - zone.StandardOffset;
}

std::optional<TimeZoneRule> ZoneOfWord(std::wstring_view word, const TimeZoneRule& siteZone) {
    if (SameWord(word, L"IST")) {
        return siteZone == IndiaZone ? IndiaZone
                                     : TimeZoneRule{Hour, DaylightRule::None, L"IST", L""};
    }
    for (const FixedWord& fixed : FixedWords) {
        if (SameWord(word, fixed.Word)) {
            return TimeZoneRule{fixed.Offset, DaylightRule::None, fixed.Word, L""};
        }
    }
    return std::nullopt;
}

const TimeZoneRule& SiteTimeZone(std::size_t site) {
    return SiteZones[site < SiteCount ? site : UnitedStatesSite];
}

std::optional<TimeZoneRule> ZoneOfDomain(std::wstring_view domain) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        if (SameWord(domain, SiteTable[site].Domain)) {
            return SiteZones[site];
        }
    }
    return std::nullopt;
}

std::int64_t NextPacificMidnight(std::int64_t utc) {
    constexpr std::int64_t Day = 86400;
    const std::int64_t wall = utc + UtcOffsetAt(PacificZone, utc);
    const std::int64_t today = wall >= 0 ? wall / Day : (wall - Day + 1) / Day;
    return InstantOfWallClock(PacificZone, (today + 1) * Day);
}

namespace {

enum class DateOrder { MonthFirst, DayFirst, Numeric };

// Indexed as SiteTable: how each site's older pages ordered an end's date.
constexpr std::array<DateOrder, SiteCount> SiteDateOrders = {
    DateOrder::MonthFirst, DateOrder::DayFirst, DateOrder::Numeric,  DateOrder::DayFirst,
    DateOrder::DayFirst,   DateOrder::DayFirst, DateOrder::DayFirst, DateOrder::Numeric,
    DateOrder::DayFirst,   DateOrder::DayFirst, DateOrder::DayFirst, DateOrder::DayFirst,
    DateOrder::DayFirst,   DateOrder::Numeric,  DateOrder::DayFirst,
};

std::wstring ZoneTimeText(std::int64_t utc, const TimeZoneRule& zone, DateOrder order) {
    static constexpr std::array<const char*, 12> Months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    utc = std::clamp<std::int64_t>(utc, 0, LatestDateTime);
    const CivilTime wall = CivilFromWallSeconds(utc + UtcOffsetAt(zone, utc));
    const char* month = Months[static_cast<std::size_t>(wall.Month - 1)];
    const int year = static_cast<int>(wall.Year % 100);
    const std::string word(ZoneWordAt(zone, utc).begin(), ZoneWordAt(zone, utc).end());
    char text[48];
    switch (order) {
        case DateOrder::MonthFirst:
            std::snprintf(text, sizeof text, "%s-%02d-%02d %02d:%02d:%02d %s", month, wall.Day,
                          year, wall.Hour, wall.Minute, wall.Second, word.c_str());
            break;
        case DateOrder::DayFirst:
            std::snprintf(text, sizeof text, "%02d-%s-%02d %02d:%02d:%02d %s", wall.Day, month,
                          year, wall.Hour, wall.Minute, wall.Second, word.c_str());
            break;
        case DateOrder::Numeric:
            std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d:%02d %s", wall.Day,
                          wall.Month, year, wall.Hour, wall.Minute, wall.Second, word.c_str());
            break;
    }
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

std::wstring PacificTimeText(std::int64_t utc) {
    return ZoneTimeText(utc, PacificZone, DateOrder::MonthFirst);
}

std::wstring SiteTimeText(std::int64_t utc, std::size_t site) {
    site = site < SiteCount ? site : UnitedStatesSite;
    return ZoneTimeText(utc, SiteZones[site], SiteDateOrders[site]);
}

}  // namespace gavelon
