#include "parse/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

#include "TimeZone.h"

namespace gavelon {
namespace {

constexpr std::wstring_view UnitedStatesPattern = L"mmm-dd-yy HH:MM:SS Z";
constexpr std::wstring_view SitePattern = L"dd-mmm-yy HH:MM:SS Z";
constexpr std::wstring_view TimePagePattern = L"A, dd mmm, yyyy HH:MM:SS Z";
constexpr const char* LosAngeles = "America/Los_Angeles";
constexpr const char* London = "Europe/London";

struct DateCase {
    const char* zone;
    std::wstring text;
    std::wstring_view pattern;
    bool ok;
    std::int64_t seconds;  // unused when !ok: the result is then the current time
};

void PrintTo(const DateCase& c, std::ostream* out) {
    *out << c.zone << " '" << std::string(c.text.begin(), c.text.end()) << "'";
}

class ParseDateTimeTest : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTimeTest, ReadsLocalWallClock) {
    const DateCase& c = GetParam();
    const testing_support::ScopedTimeZone zone(c.zone);
    std::int64_t result = -7;
    const std::int64_t before = std::time(nullptr);
    EXPECT_EQ(ParseDateTime(c.text, c.pattern, MonthNames, result), c.ok);
    if (c.ok) {
        EXPECT_EQ(result, c.seconds);
    } else {
        EXPECT_GE(result, before);
        EXPECT_LE(result, std::time(nullptr));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateTimeTest,
    testing::Values(
        DateCase{LosAngeles, L"Dec-14-08 13:45:00 PST", UnitedStatesPattern, true, 1229291100},
        DateCase{London, L"Dec-14-08 13:45:00 PST", UnitedStatesPattern, true, 1229262300},
        DateCase{London, L"14-Dec-08 21:45:00 GMT", SitePattern, true, 1229291100},
        DateCase{London, L"14-Dec-08 21:45:00 PST", SitePattern, true, 1229291100},
        // Summer time: the zone's own rules decide, not the zone name in the text.
        DateCase{LosAngeles, L"Jul-04-09 12:00:00 PST", UnitedStatesPattern, true, 1246734000},
        DateCase{London, L"04-Jul-09 12:00:00 GMT", SitePattern, true, 1246705200},
        DateCase{LosAngeles, L"Sunday, 14 December, 2008 05:45:00 PST", TimePagePattern, true,
                 1229262300},
        DateCase{London, L"14/Dec/08 21:45:00", SitePattern, true, 1229291100},
        DateCase{London, L"14-DEC-08 21:45:00 GMT", SitePattern, true, 1229291100},
        DateCase{London, L"14\u00a0Dec.08 21:45:00", SitePattern, true, 1229291100},
        DateCase{London, L"14-Dec-08", SitePattern, true, 1229212800},
        DateCase{London, L"31-Feb-09 10:00:00 GMT", SitePattern, true, 1236074400},
        DateCase{London, L"14-12-2008 1:45 pm", L"dd-mm-yyyy HH:MM p", true, 1229262300},
        DateCase{London, L"14-12-2008 12:45 PM", L"dd-mm-yyyy HH:MM p", true, 1229258700},
        DateCase{London, L"14-12-2008 12:45 am", L"dd-mm-yyyy HH:MM p", true, 1229215500},
        DateCase{LosAngeles, L"01-01-1970 00:00:00", L"dd-mm-yyyy HH:MM:SS", true, 28800},
        DateCase{"UTC", L"31-12-3000 23:59:59", L"dd-mm-yyyy HH:MM:SS", true, 32535215999},
        DateCase{"UTC", L"19-01-2038 03:14:08", L"dd-mm-yyyy HH:MM:SS", true, 2147483648},
        // Failures.
        DateCase{London, L"Sunday,14 December, 2008 05:45:00 PST", TimePagePattern, false, 0},
        DateCase{London, L"14-Foo-08 21:45:00 GMT", SitePattern, false, 0},
        DateCase{London, L"14-Dec-8 21:45:00 GMT", SitePattern, false, 0},  // year 208
        DateCase{London, L"32-Dec-08 21:45:00 GMT", SitePattern, false, 0},
        DateCase{London, L"14-Dec-08 24:00:00 GMT", SitePattern, false, 0},
        DateCase{London, L"14-Dec-08 21:60:00 GMT", SitePattern, false, 0},
        DateCase{London, L"14-12-2008 13:45 pm", L"dd-mm-yyyy HH:MM p", false, 0},
        // An hour beyond the twelve-hour clock fails before 12 is added (no overflow).
        DateCase{London, L"14-12-2008 2147483647:45 pm", L"dd-mm-yyyy HH:MM p", false, 0},
        DateCase{London, L"", SitePattern, false, 0},
        // London kept summer time all through 1970: its local midnight is still 1969 in UTC.
        DateCase{London, L"01-01-1970 00:00:00", L"dd-mm-yyyy HH:MM:SS", false, 0},
        DateCase{LosAngeles, L"31-12-3000 23:59:59", L"dd-mm-yyyy HH:MM:SS", false, 0},
        DateCase{"UTC", L"01-01-99999 00:00:00", L"dd-mm-yyyy HH:MM:SS", false, 0}));

}  // namespace
}  // namespace gavelon
