#include "base/TimeZones.h"

#include <date/tz.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "base/CivilTime.h"
#include "base/SiteTable.h"

namespace gavelon {
namespace {

constexpr int Hour = 3600;

constexpr TimeZoneRule EasternZone{-5 * Hour, DaylightRule::ZoneDatabase, L"EST", L"EDT",
                                   "America/Toronto"};
constexpr TimeZoneRule IrelandZone{0, DaylightRule::ZoneDatabase, L"GMT", L"IST", "Europe/Dublin"};
constexpr TimeZoneRule CentralEuropeZone{Hour, DaylightRule::ZoneDatabase, L"CET", L"CEST",
                                         "Europe/Berlin"};
constexpr TimeZoneRule GermanCentralEuropeZone{Hour, DaylightRule::ZoneDatabase, L"MEZ", L"MESZ",
                                               "Europe/Berlin"};
constexpr TimeZoneRule SydneyZone{10 * Hour, DaylightRule::ZoneDatabase, L"AEST", L"AEDT",
                                  "Australia/Sydney"};
constexpr TimeZoneRule IndiaZone{5 * Hour + 30 * 60, DaylightRule::ZoneDatabase, L"IST", L"",
                                 "Asia/Kolkata"};
constexpr TimeZoneRule SingaporeZone{8 * Hour, DaylightRule::ZoneDatabase, L"SGT", L"",
                                     "Asia/Singapore"};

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

// Offset already includes daylight saving: "EDT" is -4 h on every date, so ZoneOfWord pairs it
// with DaylightRule::None.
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

constexpr TimeZoneRule FixedZone(int offset, std::wstring_view word) {
    return {offset, DaylightRule::None, word, L"", ""};
}

// Folds only a to z, so the result does not depend on the locale. Words of different length never
// match.
bool SameWord(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) {
        const auto upper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; };
        return upper(x) == upper(y);
    });
}

// Some 35,000 years either side of 1970: far beyond any zone's last change, and near enough
// that the library's arithmetic on the instant cannot overflow.
constexpr std::int64_t FarthestInstant = std::int64_t{1} << 40;

// A zone of the database as the library found it. Finding it searches the database's list of
// names, and its file is read on its first use, so each is looked up once.
struct DatabaseZone {
    std::string_view Name;
    const date::time_zone* Zone = nullptr;  // null when the system lacks the zone
    std::int64_t LastListedYear = 0;        // of the last change its file lists
    std::int64_t ListedUntil = 0;           // the wall clock's first second after that year
};

DatabaseZone LookUp(std::string_view name) {
    DatabaseZone found{name};
    try {
        const date::time_zone* zone = date::locate_zone(name);
        // The library gives every instant past the last listed change that change's span.
        const date::sys_info last = zone->get_info(date::sys_days{date::year{9999} / 1 / 1});
        found.LastListedYear = CivilFromWallSeconds(last.begin.time_since_epoch().count()).Year;
        found.ListedUntil = DaysFromCivil(found.LastListedYear + 1, 1, 1) * SecondsPerDay;
        found.Zone = zone;
    } catch (const std::exception&) {
        // No tzdata, or a name it lacks: the zone keeps its standard time.
    }
    return found;
}

DatabaseZone ZoneNamed(std::string_view name) {
    static const std::vector<DatabaseZone> siteZones = [] {
        std::vector<DatabaseZone> found;
        for (const TimeZoneRule& zone : SiteZones) {
            if (std::ranges::find(found, zone.DatabaseName, &DatabaseZone::Name) == found.end()) {
                found.push_back(LookUp(zone.DatabaseName));
            }
        }
        return found;
    }();
    const auto cached = std::ranges::find(siteZones, name, &DatabaseZone::Name);
    return cached != siteZones.end() ? *cached : LookUp(name);
}

// The library reads the changes that the zone files list, which zic writes up to 2037, and not
// the rule their last line gives for the years after; it keeps the last listed change's time
// for ever. So a reading of a later year, in a zone that keeps daylight saving time, is taken
// back to the same day of the listed year of the same calendar (the same weekday on the first
// of January, the same length), whose changes fall on the same Sundays: the seconds to take
// back, or 0 within the listed years.
std::int64_t BackIntoListedYears(const TimeZoneRule& zone, const DatabaseZone& database,
                                 std::int64_t wallSeconds) {
    if (zone.DaylightWord.empty() || wallSeconds < database.ListedUntil) {
        return 0;
    }
    const std::int64_t year = CivilFromWallSeconds(wallSeconds).Year;
    const std::int64_t newYear = DaysFromCivil(year, 1, 1);
    // Any 28 years of one century hold every calendar.
    for (std::int64_t listed = database.LastListedYear; listed > database.LastListedYear - 28;
         --listed) {
        const std::int64_t days = newYear - DaysFromCivil(listed, 1, 1);
        if (days % 7 == 0 && MonthLength(listed, 2) == MonthLength(year, 2)) {
            return days * SecondsPerDay;
        }
    }
    return 0;
}

int DatabaseOffsetAt(const TimeZoneRule& zone, std::int64_t utc) {
    const DatabaseZone database = ZoneNamed(zone.DatabaseName);
    if (database.Zone == nullptr) {
        return zone.StandardOffset;
    }
    std::int64_t asked = std::clamp(utc, -FarthestInstant, FarthestInstant);
    asked -= BackIntoListedYears(zone, database, asked + zone.StandardOffset);
    const date::sys_info info =
        database.Zone->get_info(date::sys_seconds{std::chrono::seconds{asked}});
    return static_cast<int>(info.offset.count());
}

// The zone's distance from UTC while its clocks read `wallSeconds`.
int DatabaseOffsetOfWallClock(const TimeZoneRule& zone, std::int64_t wallSeconds) {
    const DatabaseZone database = ZoneNamed(zone.DatabaseName);
    if (database.Zone == nullptr) {
        return zone.StandardOffset;
    }
    std::int64_t asked = std::clamp(wallSeconds, -FarthestInstant, FarthestInstant);
    asked -= BackIntoListedYears(zone, database, asked);
    const date::local_info info =
        database.Zone->get_info(date::local_seconds{std::chrono::seconds{asked}});
    // Of a reading given twice, the first span is the daylight one; of a reading the spring
    // change skips, it is the standard time before the change.
    return static_cast<int>(info.first.offset.count());
}

// Whether the zone's clocks keep daylight saving time while they are `offset` from UTC. A zone
// without daylight time has none, whatever its distance once was.
bool IsDaylightOffset(const TimeZoneRule& zone, int offset) {
    return !zone.DaylightWord.empty() && offset != zone.StandardOffset;
}

std::wstring_view WordOfOffset(const TimeZoneRule& zone, int offset) {
    return IsDaylightOffset(zone, offset) ? zone.DaylightWord : zone.StandardWord;
}

}  // namespace

int UtcOffsetAt(const TimeZoneRule& zone, std::int64_t utc) {
    return zone.Daylight == DaylightRule::ZoneDatabase ? DatabaseOffsetAt(zone, utc)
                                                       : zone.StandardOffset;
}

bool IsDaylightAt(const TimeZoneRule& zone, std::int64_t utc) {
    return IsDaylightOffset(zone, UtcOffsetAt(zone, utc));
}

std::wstring_view ZoneWordAt(const TimeZoneRule& zone, std::int64_t utc) {
    return WordOfOffset(zone, UtcOffsetAt(zone, utc));
}

std::int64_t InstantOfWallClock(const TimeZoneRule& zone, std::int64_t wallSeconds) {
    return wallSeconds - (zone.Daylight == DaylightRule::ZoneDatabase
                              ? DatabaseOffsetOfWallClock(zone, wallSeconds)
                              : zone.StandardOffset);
}

std::optional<TimeZoneRule> ZoneOfWord(std::wstring_view word, const TimeZoneRule& siteZone) {
    if (SameWord(word, L"IST")) {
        return FixedZone(siteZone == IndiaZone ? IndiaZone.StandardOffset : Hour, L"IST");
    }
    for (const FixedWord& fixed : FixedWords) {
        if (SameWord(word, fixed.Word)) {
            return FixedZone(fixed.Offset, fixed.Word);
        }
    }
    return std::nullopt;
}

// A row beyond the table falls back to the United States. The reference points into a constant
// table and stays valid for the whole run.
const TimeZoneRule& SiteTimeZone(std::size_t site) {
    return SiteZones[site < SiteCount ? site : UnitedStatesSite];
}

// Relies on SiteZones and SiteTable having their rows in the same order.
std::optional<TimeZoneRule> ZoneOfDomain(std::wstring_view domain) {
    for (std::size_t site = 0; site < SiteCount; ++site) {
        if (SameWord(domain, SiteTable[site].Domain)) {
            return SiteZones[site];
        }
    }
    return std::nullopt;
}

// Counts in local days and converts the midnight found, instead of adding 24 hours, because a day
// with a clock change has 23 or 25. From 2026-03-08 00:00 PST (08:00 UTC) the next midnight is
// 07:00 UTC on March 9. An instant exactly at midnight gives the following one.
std::int64_t NextPacificMidnight(std::int64_t utc) {
    constexpr std::int64_t Day = 86400;
    const std::int64_t wall = utc + UtcOffsetAt(PacificZone, utc);
    // Rounds down before 1970 too, where plain division would round towards zero: a reading of -1
    // gives day -1, not day 0.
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
    const int offset = UtcOffsetAt(zone, utc);
    const CivilTime wall = CivilFromWallSeconds(utc + offset);
    const char* month = Months[static_cast<std::size_t>(wall.Month - 1)];
    const int year = static_cast<int>(wall.Year % 100);
    const std::wstring_view zoneWord = WordOfOffset(zone, offset);
    const std::string word(zoneWord.begin(), zoneWord.end());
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
