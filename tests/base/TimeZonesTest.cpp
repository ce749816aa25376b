/*
 * Checks the zone rules in both directions against worked instants: from UTC to an offset and to a
 * site's written time, and from a wall clock reading or a zone word back to UTC. The instants come
 * from the civil calendar through Utc, so the round trip of WallSeconds and CivilFromWallSeconds
 * at the end of the file supports the other tests. Most tests walk a local table and attach the
 * row's label, word or site number to a failure. Sites are given by their row in SiteTable, and
 * the cases gather around the seconds where an offset changes.
 */
#include "base/TimeZones.h"

#include <gtest/gtest.h>

#include "base/CivilTime.h"
#include "base/SiteTable.h"

namespace gavelon {
namespace {

// 2026-04-14 13:50:04 UTC is 06:50:04 PDT.
constexpr std::int64_t SpringInstant = 1776174604;

// No zone is applied to the fields, so the same helper serves for a UTC instant and for a reading
// of a local clock, which the wall clock tests pass as seconds counted as if the clock showed UTC.
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    return WallSeconds({year, month, day, hour, minute, second});
}

struct ChangeCase {
    const char* what;
    const TimeZoneRule* zone;
    std::int64_t utc;
    // Whole hours with the fraction cut off: India's 19800 seconds give 19800 / 3600 = 5, so its
    // half hour is not seen here. The wall clock and zone word tests check it.
    int offsetHours;
};

// The last second before each change and the first one after it.
TEST(UtcOffsetAtTest, FollowsEachZonesRuleOfEachEra) {
    // The table stores pointers to zones, so these copies need names and must live until the loop
    // has ended.
    const TimeZoneRule sydney = SiteTimeZone(1);
    const TimeZoneRule berlin = SiteTimeZone(7);
    const ChangeCase cases[] = {
        {"last second of PST", &PacificZone, Utc(2026, 3, 8, 9, 59, 59), -8},
        {"first second of PDT", &PacificZone, Utc(2026, 3, 8, 10, 0, 0), -7},
        {"last second of PDT", &PacificZone, Utc(2026, 11, 1, 8, 59, 59), -7},
        {"first second of PST", &PacificZone, Utc(2026, 11, 1, 9, 0, 0), -8},
        {"old rule: first Sunday of April", &PacificZone, Utc(2006, 4, 2, 10, 0, 0), -7},
        {"old rule: still standard time", &PacificZone, Utc(2006, 3, 20, 12, 0, 0), -8},
        {"old rule: last Sunday of October", &PacificZone, Utc(2006, 10, 29, 8, 59, 59), -7},
        {"old rule: back to PST", &PacificZone, Utc(2006, 10, 29, 9, 0, 0), -8},
        {"last second of GMT", &UnitedKingdomZone, Utc(2026, 3, 29, 0, 59, 59), 0},
        {"first second of BST", &UnitedKingdomZone, Utc(2026, 3, 29, 1, 0, 0), 1},
        {"last second of BST", &UnitedKingdomZone, Utc(2026, 10, 25, 0, 59, 59), 1},
        {"first second of GMT", &UnitedKingdomZone, Utc(2026, 10, 25, 1, 0, 0), 0},
        {"MESZ begins with BST", &berlin, Utc(2026, 3, 29, 1, 0, 0), 2},
        {"MEZ in winter", &berlin, Utc(2026, 12, 16, 12, 0, 0), 1},
        {"AEDT in January", &sydney, Utc(2026, 1, 10, 0, 0, 0), 11},
        {"last second of AEDT", &sydney, Utc(2026, 4, 4, 15, 59, 59), 11},
        {"first second of AEST", &sydney, Utc(2026, 4, 4, 16, 0, 0), 10},
        {"last second of AEST", &sydney, Utc(2026, 10, 3, 15, 59, 59), 10},
        {"first second of AEDT", &sydney, Utc(2026, 10, 3, 16, 0, 0), 11},
        {"India keeps one time", &SiteTimeZone(8), Utc(2026, 7, 1, 0, 0, 0), 5},
    };
    for (const ChangeCase& c : cases) {
        // Cases in pairs stand one second apart. For Pacific time on 8 March 2026, 09:59:59 UTC
        // still gives -8 and 10:00:00 gives -7, because 02:00 PST is 10:00 UTC.
        EXPECT_EQ(UtcOffsetAt(*c.zone, c.utc) / 3600, c.offsetHours) << c.what;
    }
}

struct WallCase {
    const char* what;
    TimeZoneRule zone;
    // What the zone's own clock shows, counted in seconds as though it were UTC. Subtracting the
    // zone's offset at that moment gives the utc field: 06:50:04 with -7 hours is 13:50:04.
    std::int64_t wall;
    std::int64_t utc;
};

// Two readings have no single answer and need a fixed choice. On 1 November 01:30 comes twice, at
// 08:30 UTC in PDT and at 09:30 UTC in PST, and the earlier is expected. On 8 March 02:30 does not
// occur, and counting it with -8 hours gives 10:30 UTC, which the clocks show as 03:30 PDT.
TEST(InstantOfWallClockTest, ReadsEachReadingWithTheZonesOffsetThen) {
    const WallCase cases[] = {
        {"PDT", PacificZone, Utc(2026, 4, 14, 6, 50, 4), SpringInstant},
        {"PST", PacificZone, Utc(2026, 12, 16, 4, 0, 0), Utc(2026, 12, 16, 12, 0, 0)},
        {"the repeated autumn hour: its daylight reading", PacificZone, Utc(2026, 11, 1, 1, 30, 0),
         Utc(2026, 11, 1, 8, 30, 0)},
        {"the skipped spring hour: as standard time", PacificZone, Utc(2026, 3, 8, 2, 30, 0),
         Utc(2026, 3, 8, 10, 30, 0)},
        {"BST", UnitedKingdomZone, Utc(2026, 9, 24, 7, 15, 6), Utc(2026, 9, 24, 6, 15, 6)},
        {"AEDT", SiteTimeZone(1), Utc(2026, 12, 16, 23, 0, 0), Utc(2026, 12, 16, 12, 0, 0)},
        {"India's half hour", SiteTimeZone(8), Utc(2026, 12, 16, 17, 30, 0),
         Utc(2026, 12, 16, 12, 0, 0)},
    };
    for (const WallCase& c : cases) {
        EXPECT_EQ(InstantOfWallClock(c.zone, c.wall), c.utc) << c.what;
    }
}

// eBay's API day ends at midnight in California, eight hours after UTC's in winter and seven in
// summer; the days on which the clocks change are 23 and 25 hours long.
TEST(NextPacificMidnightTest, EndsTheApiDayOnCaliforniasClock) {
    // The result lies strictly after the instant given: 08:00 UTC on 17 December is itself
    // midnight in PST and yields 08:00 on the 18th. The offset must be the one in force at the
    // coming midnight, not at the start. From 08:00 UTC on 8 March, still PST, the next midnight
    // is in PDT at 07:00 UTC, 23 hours on.
    const struct {
        const char* what;
        std::int64_t utc;
        std::int64_t midnight;
    } cases[] = {
        {"winter afternoon", Utc(2026, 12, 16, 18, 0, 0), Utc(2026, 12, 17, 8, 0, 0)},
        {"summer afternoon", Utc(2026, 7, 21, 19, 38, 0), Utc(2026, 7, 22, 7, 0, 0)},
        {"at midnight: the next one", Utc(2026, 12, 17, 8, 0, 0), Utc(2026, 12, 18, 8, 0, 0)},
        {"a second before midnight", Utc(2026, 12, 17, 7, 59, 59), Utc(2026, 12, 17, 8, 0, 0)},
        {"spring change day is 23 hours", Utc(2026, 3, 8, 8, 0, 0), Utc(2026, 3, 9, 7, 0, 0)},
        {"autumn change day is 25 hours", Utc(2026, 11, 1, 7, 0, 0), Utc(2026, 11, 2, 8, 0, 0)},
        {"UTC's new year, California's old", Utc(2027, 1, 1, 3, 0, 0), Utc(2027, 1, 1, 8, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextPacificMidnight(c.utc), c.midnight) << c.what;
    }
}

struct WordCase {
    const wchar_t* word;
    // The site settles a word that several zones share: IST is 330 minutes at site 8, India, and
    // 60 at site 9, Ireland.
    std::size_t site;
    // Empty where the word names no zone, as with a town's name or an empty word.
    std::optional<int> offsetMinutes;
};

TEST(ZoneOfWordTest, NamesTheDistanceFromUtcWhateverTheCase) {
    const WordCase cases[] = {
        {L"PDT", 0, -7 * 60},   {L"pst", 0, -8 * 60},
        {L"GMT", 14, 0},        {L"BST", 14, 60},
        {L"MESZ", 7, 120},      {L"MEZ", 2, 60},
        {L"CEST", 12, 120},     {L"AEDT", 1, 11 * 60},
        {L"AEST", 1, 10 * 60},  {L"IST", 8, 5 * 60 + 30},
        {L"IST", 9, 60},        {L"SGT", 11, 8 * 60},
        {L"EDT", 5, -4 * 60},   {L"Paris", 6, std::nullopt},
        {L"", 0, std::nullopt},
    };
    for (const WordCase& c : cases) {
        const std::optional<TimeZoneRule> zone = ZoneOfWord(c.word, SiteTimeZone(c.site));
        // An assertion that ends the test, since the optional offset is read below only on the
        // strength of both being present or both absent.
        ASSERT_EQ(zone.has_value(), c.offsetMinutes.has_value()) << c.word;
        if (zone) {
            // A word already says whether it means summer time, so the zone returned carries the
            // full distance as its standard offset: PDT is -420 * 60 = -25200 seconds. With a
            // daylight rule as well, an hour could be added a second time.
            EXPECT_EQ(zone->StandardOffset, *c.offsetMinutes * 60) << c.word;
            EXPECT_EQ(zone->Daylight, DaylightRule::None) << c.word;
        }
    }
}

TEST(ZoneOfDomainTest, FindsEverySitesZone) {
    // Walks the whole table, so a row added to it is checked here without a new case.
    for (std::size_t site = 0; site < SiteCount; ++site) {
        EXPECT_EQ(ZoneOfDomain(SiteTable[site].Domain), SiteTimeZone(site)) << site;
    }
    // Domains match without regard to case, and one that belongs to no site gives an empty result
    // instead of a default zone.
    EXPECT_EQ(ZoneOfDomain(L"EBAY.CO.UK"), UnitedKingdomZone);
    EXPECT_FALSE(ZoneOfDomain(L"example.com"));
}

TEST(PacificTimeTextTest, WritesTheUnitedStatesTitleForm) {
    EXPECT_EQ(PacificTimeText(SpringInstant), L"Apr-14-26 06:50:04 PDT");
    EXPECT_EQ(PacificTimeText(Utc(2026, 12, 16, 12, 0, 0)), L"Dec-16-26 04:00:00 PST");
}

struct SiteTimeCase {
    std::size_t site;
    std::int64_t utc;
    std::wstring_view text;
};

// Each site in its own zone, with its zone's words and its date order.
TEST(SiteTimeTextTest, WritesEachSitesZoneAndForm) {
    // Late enough in the UTC day that zones far to the east are already on the next date: 16:58:20
    // plus 11 hours is 03:58:20 on 4 January in Sydney. The date must therefore be taken after the
    // offset is added.
    const std::int64_t winter = Utc(2027, 1, 3, 16, 58, 20);
    const std::int64_t summer = Utc(2026, 7, 11, 9, 57, 12);
    const SiteTimeCase cases[] = {
        {UnitedStatesSite, winter, L"Jan-03-27 08:58:20 PST"},
        {UnitedStatesSite, summer, L"Jul-11-26 02:57:12 PDT"},
        {1, winter, L"04-Jan-27 03:58:20 AEDT"},
        {1, summer, L"11-Jul-26 19:57:12 AEST"},
        {7, winter, L"03.01.27 17:58:20 MEZ"},
        {7, summer, L"11.07.26 11:57:12 MESZ"},
        {6, summer, L"11-Jul-26 11:57:12 CEST"},
        {5, winter, L"03-Jan-27 11:58:20 EST"},
        {8, winter, L"03-Jan-27 22:28:20 IST"},
        {9, summer, L"11-Jul-26 10:57:12 IST"},
        {11, winter, L"04-Jan-27 00:58:20 SGT"},
        {UnitedKingdomSite, winter, L"03-Jan-27 16:58:20 GMT"},
        {UnitedKingdomSite, summer, L"11-Jul-26 10:57:12 BST"},
        // A row of no site is the United States.
        {SiteCount, winter, L"Jan-03-27 08:58:20 PST"},
    };
    for (const SiteTimeCase& c : cases) {
        EXPECT_EQ(SiteTimeText(c.utc, c.site), c.text) << c.site;
    }
}

TEST(CivilTimeTest, RoundTripsAcrossLeapDaysAndCenturies) {
    for (const CivilTime civil :
         {CivilTime{2024, 2, 29, 23, 59, 59}, CivilTime{2000, 3, 1, 0, 0, 0},
          CivilTime{2100, 2, 28, 12, 0, 0}, CivilTime{1969, 12, 31, 23, 0, 0},
          CivilTime{3000, 12, 31, 23, 59, 59}}) {
        // The dates include 29 February, a century year with that day and one without it, and an
        // instant before 1970, where the count of seconds is negative and division must round down
        // to reach the right day.
        const CivilTime back = CivilFromWallSeconds(WallSeconds(civil));
        EXPECT_EQ(back.Year, civil.Year);
        EXPECT_EQ(back.Month, civil.Month);
        EXPECT_EQ(back.Day, civil.Day);
        EXPECT_EQ(back.Hour, civil.Hour);
        EXPECT_EQ(back.Second, civil.Second);
    }
    // The upper limit for a date is the last second of the year 3000 itself, not the first second
    // after it.
    EXPECT_EQ(WallSeconds({3000, 12, 31, 23, 59, 59}), LatestDateTime);
    EXPECT_EQ(CivilFromWallSeconds(SpringInstant).Weekday, 2);  // a Tuesday
}

}  // namespace
}  // namespace gavelon
