/*
 * Checks the step from a UTC instant to the program's own time footing, which is the Pacific
 * wall-clock reading taken as local time. PacificUtcOffset supplies the Pacific offset for an
 * instant, FootingFromUtc gives the moved value and PacificTimeText writes the reading out. The
 * footing depends on the computer's time zone, so its tests set one with ScopedTimeZone and
 * compute their expected values while that object is alive.
 */
#include "base/TimeFooting.h"

#include <gtest/gtest.h>

#include <ctime>

#include "TimeZone.h"

namespace gavelon {
namespace {

using testing_support::LocalSeconds;
using testing_support::ScopedTimeZone;

// 2026-04-14 13:50:04 UTC is 06:50:04 PDT.
constexpr std::int64_t SpringInstant = 1776174604;

// The offset is kept in hours for reading and multiplied by 3600 in the test, because
// PacificUtcOffset answers in seconds.
struct OffsetCase {
    const char* what;
    std::int64_t utc;
    int offsetHours;
};

TEST(PacificUtcOffsetTest, FollowsTheUnitedStatesRulesOfEachEra) {
    const OffsetCase cases[] = {
        {"2026-03-08 09:59:59 UTC, last second of PST", 1772963999, -8},
        {"2026-03-08 10:00:00 UTC, first second of PDT", 1772964000, -7},
        {"2026-11-01 08:59:59 UTC, last second of PDT", 1793523599, -7},
        {"2026-11-01 09:00:00 UTC, first second of PST", 1793523600, -8},
        {"2026-04-14 13:50:04 UTC", SpringInstant, -7},
        {"2026-12-16 12:00:00 UTC", 1797422400, -8},
        {"2006-04-02 10:00:00 UTC, old rule: first Sunday of April", 1143972000, -7},
        {"2006-03-20 12:00:00 UTC, old rule: still standard time", 1142856000, -8},
        {"2006-10-29 08:59:59 UTC, old rule: last Sunday of October", 1162112399, -7},
        {"2006-10-29 09:00:00 UTC", 1162112400, -8},
    };
    for (const OffsetCase& c : cases) {
        EXPECT_EQ(PacificUtcOffset(c.utc), c.offsetHours * 3600) << c.what;
    }
}

// On any computer, the instant becomes the Pacific wall-clock reading taken as local time:
// exactly what reading "Apr-14-26 06:50:04 PDT" from a title gives there.
TEST(FootingFromUtcTest, IsThePacificReadingInEveryZone) {
    // In Tokyo 06:50:04 on 14 April is 21:50:04 UTC on the 13th, so the footing there lies 16
    // hours before the instant itself.
    for (const char* zone : {"America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo", "UTC"}) {
        const ScopedTimeZone timeZone(zone);
        EXPECT_EQ(FootingFromUtc(SpringInstant), LocalSeconds(2026, 4, 14, 6, 50, 4)) << zone;
        EXPECT_EQ(FootingFromUtc(1797422400), LocalSeconds(2026, 12, 16, 4, 0, 0)) << zone;
    }
}

TEST(FootingFromUtcTest, IsTheInstantItselfInLosAngeles) {
    const ScopedTimeZone timeZone("America/Los_Angeles");
    EXPECT_EQ(FootingFromUtc(SpringInstant), SpringInstant);
    // This instant reads 01:00:00 PST, a reading the clock shows twice that night. The result must
    // be the second one, not the daylight hour before it.
    EXPECT_EQ(FootingFromUtc(1793523600), 1793523600);
}

TEST(FootingFromUtcTest, DifferencesBetweenInstantsSurviveTheMove) {
    for (const char* zone : {"America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo"}) {
        const ScopedTimeZone timeZone(zone);
        // Both instants lie on the same side of any clock change, so 300 seconds stay 300 seconds.
        EXPECT_EQ(FootingFromUtc(SpringInstant + 300) - FootingFromUtc(SpringInstant), 300) << zone;
    }
}

TEST(FootingFromUtcTest, StaysInTheDateRange) {
    const ScopedTimeZone timeZone("Asia/Tokyo");
    EXPECT_EQ(FootingFromUtc(-5), 0);
    // Going 400 days past the limit keeps the value out of range whatever hours the zone takes
    // off.
    EXPECT_EQ(FootingFromUtc(LatestDateTime + 86400 * 400), LatestDateTime);
}

TEST(PacificTimeTextTest, WritesTheUnitedStatesTitleForm) {
    EXPECT_EQ(PacificTimeText(SpringInstant), L"Apr-14-26 06:50:04 PDT");
    EXPECT_EQ(PacificTimeText(1797422400), L"Dec-16-26 04:00:00 PST");
}

}  // namespace
}  // namespace gavelon
