// eBay's zones read through the system's time zone database: every site's zone, the changes of
// years the zone files no longer list, the database's own history, and the calendar beneath.
#include <gtest/gtest.h>

#include <string>

#include "TimeZone.h"
#include "base/CivilTime.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"

namespace gavelon {
namespace {

std::int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    return WallSeconds({year, month, day, hour, minute, second});
}

struct SiteCase {
    std::size_t site;
    int winterMinutes;
    const wchar_t* winterWord;
    int summerMinutes;
    const wchar_t* summerWord;
};

// Each site's zone is found in the database: a zone it lacked would keep standard time all
// summer. Ireland's file counts its winter as the daylight time (negative saving), which must
// not turn its words round.
TEST(SiteZoneTest, EachSiteReadsWinterAndSummerFromTheDatabase) {
    const SiteCase cases[] = {
        {0, -8 * 60, L"PST", -7 * 60, L"PDT"}, {1, 11 * 60, L"AEDT", 10 * 60, L"AEST"},
        {2, 60, L"MEZ", 120, L"MESZ"},         {3, 60, L"CET", 120, L"CEST"},
        {4, 60, L"CET", 120, L"CEST"},         {5, -5 * 60, L"EST", -4 * 60, L"EDT"},
        {6, 60, L"CET", 120, L"CEST"},         {7, 60, L"MEZ", 120, L"MESZ"},
        {8, 330, L"IST", 330, L"IST"},         {9, 0, L"GMT", 60, L"IST"},
        {10, 60, L"CET", 120, L"CEST"},        {11, 8 * 60, L"SGT", 8 * 60, L"SGT"},
        {12, 60, L"CET", 120, L"CEST"},        {13, 60, L"MEZ", 120, L"MESZ"},
        {14, 0, L"GMT", 60, L"BST"},
    };
    static_assert(std::size(cases) == SiteCount);
    const std::int64_t january = Utc(2026, 1, 15, 12, 0, 0);
    const std::int64_t july = Utc(2026, 7, 15, 12, 0, 0);
    for (const SiteCase& c : cases) {
        const TimeZoneRule& zone = SiteTimeZone(c.site);
        SCOPED_TRACE(std::string(zone.DatabaseName));
        EXPECT_EQ(UtcOffsetAt(zone, january), c.winterMinutes * 60);
        EXPECT_EQ(ZoneWordAt(zone, january), c.winterWord);
        EXPECT_EQ(UtcOffsetAt(zone, july), c.summerMinutes * 60);
        EXPECT_EQ(ZoneWordAt(zone, july), c.summerWord);
    }
}

struct ChangeCase {
    const char* what;
    const TimeZoneRule* zone;
    std::int64_t utc;
    int offsetMinutes;
};

// The database gives each zone's changes as they were made, not as one rule for all years.
TEST(ZoneDatabaseTest, KeepsThePastChangesOfEachZone) {
    const ChangeCase cases[] = {
        {"Sydney kept summer time a week longer for the 2006 Commonwealth Games", &SiteTimeZone(1),
         Utc(2006, 3, 30, 0, 0, 0), 11 * 60},
        {"Sydney's summer time ended on 2 April 2006", &SiteTimeZone(1), Utc(2006, 4, 1, 16, 0, 0),
         10 * 60},
        {"Britain kept summer time all winter in 1970", &UnitedKingdomZone,
         Utc(1970, 1, 15, 12, 0, 0), 60},
        {"Britain's winter time came back in 1971", &UnitedKingdomZone, Utc(1971, 12, 15, 12, 0, 0),
         0},
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(UtcOffsetAt(*c.zone, c.utc), c.offsetMinutes * 60) << c.what;
    }
    EXPECT_EQ(ZoneWordAt(UnitedKingdomZone, Utc(1970, 1, 15, 12, 0, 0)), L"BST");
}

// The zone files list changes up to 2037; later years keep each zone's rule, on that year's
// Sundays.
TEST(ZoneDatabaseTest, ChangesPastTheListedYearsFollowTheZonesRule) {
    const TimeZoneRule& sydney = SiteTimeZone(1);
    const TimeZoneRule& india = SiteTimeZone(8);
    const TimeZoneRule& ireland = SiteTimeZone(9);
    const ChangeCase cases[] = {
        {"last second of PST 2040", &PacificZone, Utc(2040, 3, 11, 9, 59, 59), -8 * 60},
        {"first second of PDT 2040", &PacificZone, Utc(2040, 3, 11, 10, 0, 0), -7 * 60},
        {"last second of PDT 2040", &PacificZone, Utc(2040, 11, 4, 8, 59, 59), -7 * 60},
        {"first second of PST 2040", &PacificZone, Utc(2040, 11, 4, 9, 0, 0), -8 * 60},
        {"PDT of 2100, a century's year without 29 February", &PacificZone,
         Utc(2100, 3, 14, 10, 0, 0), -7 * 60},
        {"PST before it", &PacificZone, Utc(2100, 3, 14, 9, 59, 59), -8 * 60},
        {"PDT in the last year a date may name", &PacificZone, Utc(3000, 7, 1, 0, 0, 0), -7 * 60},
        {"BST 2040", &UnitedKingdomZone, Utc(2040, 3, 25, 1, 0, 0), 60},
        {"GMT again", &UnitedKingdomZone, Utc(2040, 10, 28, 1, 0, 0), 0},
        {"last second of AEDT 2040", &sydney, Utc(2040, 3, 31, 15, 59, 59), 11 * 60},
        {"first second of AEST 2040", &sydney, Utc(2040, 3, 31, 16, 0, 0), 10 * 60},
        {"AEDT from October 2040", &sydney, Utc(2040, 10, 6, 16, 0, 0), 11 * 60},
        {"AEDT over the new year", &sydney, Utc(2041, 1, 1, 0, 0, 0), 11 * 60},
        {"Irish summer 2040", &ireland, Utc(2040, 7, 1, 0, 0, 0), 60},
        {"Irish winter 2040", &ireland, Utc(2040, 12, 1, 0, 0, 0), 0},
        {"India keeps one time", &india, Utc(2040, 7, 1, 0, 0, 0), 330},
    };
    for (const ChangeCase& c : cases) {
        EXPECT_EQ(UtcOffsetAt(*c.zone, c.utc), c.offsetMinutes * 60) << c.what;
    }
    EXPECT_EQ(ZoneWordAt(PacificZone, Utc(2040, 7, 4, 19, 0, 0)), L"PDT");
    EXPECT_EQ(PacificTimeText(Utc(2040, 7, 4, 19, 0, 0)), L"Jul-04-40 12:00:00 PDT");
}

TEST(ZoneDatabaseTest, ReadsWallClocksPastTheListedYears) {
    const struct {
        const char* what;
        std::int64_t wall;
        std::int64_t utc;
    } cases[] = {
        {"PDT", Utc(2040, 7, 4, 12, 0, 0), Utc(2040, 7, 4, 19, 0, 0)},
        {"PST", Utc(2040, 12, 24, 12, 0, 0), Utc(2040, 12, 24, 20, 0, 0)},
        {"the repeated autumn hour: its daylight reading", Utc(2040, 11, 4, 1, 30, 0),
         Utc(2040, 11, 4, 8, 30, 0)},
        {"the skipped spring hour: as standard time", Utc(2040, 3, 11, 2, 30, 0),
         Utc(2040, 3, 11, 10, 30, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstantOfWallClock(PacificZone, c.wall), c.utc) << c.what;
    }
}

// The database is asked by the zones' names, never through the computer's own zone.
TEST(ZoneDatabaseTest, GivesTheSameInEveryComputerZone) {
    const std::int64_t spring = 1776174604;  // 2026-04-14 13:50:04 UTC
    for (const char* computerZone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone zone(computerZone);
        EXPECT_EQ(PacificTimeText(spring), L"Apr-14-26 06:50:04 PDT") << computerZone;
        EXPECT_EQ(ZoneWordAt(SiteTimeZone(7), spring), L"MESZ") << computerZone;
        EXPECT_EQ(InstantOfWallClock(SiteTimeZone(1), Utc(2026, 4, 14, 23, 50, 4)), spring)
            << computerZone;
        EXPECT_EQ(NextPacificMidnight(spring), Utc(2026, 4, 15, 7, 0, 0)) << computerZone;
    }
}

// The calendar holds any year, far beyond those date's own types hold (to 32767).
TEST(CivilTimeTest, CountsYearsBeyondTheLibrarysRange) {
    for (const CivilTime civil :
         {CivilTime{40000, 2, 29, 6, 7, 8}, CivilTime{-50000, 3, 1, 0, 0, 0},
          CivilTime{32768, 1, 1, 0, 0, 0}, CivilTime{-1, 12, 31, 23, 59, 59}}) {
        const CivilTime back = CivilFromWallSeconds(WallSeconds(civil));
        EXPECT_EQ(back.Year, civil.Year);
        EXPECT_EQ(back.Month, civil.Month);
        EXPECT_EQ(back.Day, civil.Day);
        EXPECT_EQ(back.Minute, civil.Minute);
    }
    // 400 years on, the same weekday.
    EXPECT_EQ(CivilFromWallSeconds(WallSeconds({2426, 4, 14, 0, 0, 0})).Weekday, 2);
    EXPECT_EQ(MonthLength(2100, 2), 28);
    EXPECT_EQ(MonthLength(2000, 2), 29);
    EXPECT_EQ(MonthLength(40000, 2), 29);
    EXPECT_EQ(MonthLength(2026, 6), 30);
    // A day past the month's end falls in the next month.
    EXPECT_EQ(DaysFromCivil(2026, 6, 31), DaysFromCivil(2026, 7, 1));
}

}  // namespace
}  // namespace gavelon
