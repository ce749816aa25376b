#include "parse/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

#include "TimeZone.h"
#include "base/SiteTable.h"
#include "parse/EndTimeText.h"

namespace gavelon {
namespace {

constexpr std::wstring_view UnitedStatesPattern = L"mmm-dd-yy HH:MM:SS Z";
constexpr std::wstring_view SitePattern = L"dd-mmm-yy HH:MM:SS Z";
constexpr std::wstring_view TimePagePattern = L"A, dd mmm, yyyy HH:MM:SS Z";
constexpr TimeZoneRule Pacific = PacificZone;
constexpr TimeZoneRule Britain = UnitedKingdomZone;
const TimeZoneRule& Germany = SiteTimeZone(7);
const TimeZoneRule& India = SiteTimeZone(8);
const TimeZoneRule& France = SiteTimeZone(6);

struct DateCase {
    // Used when the text names no known zone, and also to settle a word that has more than one
    // meaning.
    TimeZoneRule siteZone;
    std::wstring text;
    std::wstring_view pattern;
    bool ok;
    std::int64_t seconds;  // unused when !ok: the result is then the current time
};

// Found by GoogleTest through the argument's type and used in its failure messages. Each wide
// character is cut to a narrow one, so text beyond ASCII is not shown faithfully.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << "'" << std::string(c.text.begin(), c.text.end()) << "'";
}

class ParseDateTimeTest : public testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTimeTest, ReadsTheInstantWithTheTextsZone) {
    const DateCase& c = GetParam();
    // The computer's own zone never changes what a text stands for.
    for (const char* computerZone : testing_support::EveryComputerZone) {
        const testing_support::ScopedTimeZone zone(computerZone);
        std::int64_t result = -7;
        EXPECT_EQ(ParseDateTime(c.text, c.pattern, MonthNames, c.siteZone, result), c.ok)
            << computerZone;
        if (c.ok) {
            EXPECT_EQ(result, c.seconds) << computerZone;
        } else {
            EXPECT_EQ(result, -7) << computerZone;
        }
    }
}

// Many rows name one moment: 13:45 PST, 21:45 GMT, 22:45 MEZ and 03:15 IST the next day are all
// 1229291100. IST depends on the site, 5:30 ahead of UTC for India and one hour for Britain. A day
// past the month's end rolls over, so 31-Feb-09 is 3 March, but day 32 fails. On the twelve-hour
// clock 12:45 am is 00:45 and 12:45 PM stays 12:45. The range is judged in UTC: the last second of
// the year 3000 passes in UTC, while the same text in Pacific time, eight hours later, fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDateTimeTest,
    testing::Values(
        DateCase{Pacific, L"Dec-14-08 13:45:00 PST", UnitedStatesPattern, true, 1229291100},
        DateCase{Britain, L"14-Dec-08 21:45:00 GMT", SitePattern, true, 1229291100},
        // The word names the zone, whatever the site.
        DateCase{Britain, L"14-Dec-08 13:45:00 PST", SitePattern, true, 1229291100},
        DateCase{Pacific, L"Jul-04-09 12:00:00 PDT", UnitedStatesPattern, true, 1246734000},
        DateCase{Pacific, L"Jul-04-09 12:00:00 PST", UnitedStatesPattern, true, 1246737600},
        DateCase{Britain, L"04-Jul-09 12:00:00 BST", SitePattern, true, 1246705200},
        DateCase{Britain, L"04-Jul-09 12:00:00 GMT", SitePattern, true, 1246708800},
        DateCase{Germany, L"14-Dec-08 22:45:00 MEZ", SitePattern, true, 1229291100},
        DateCase{Germany, L"04-Jul-09 14:00:00 MESZ", SitePattern, true, 1246708800},
        DateCase{India, L"15-Dec-08 03:15:00 IST", SitePattern, true, 1229291100},
        DateCase{Britain, L"04-Jul-09 13:00:00 IST", SitePattern, true, 1246708800},
        DateCase{Pacific, L"Sunday, 14 December, 2008 05:45:00 PST", TimePagePattern, true,
                 1229262300},
        // No word, or one of no zone eBay uses: the site's zone with its daylight saving.
        DateCase{Britain, L"14/Dec/08 21:45:00", SitePattern, true, 1229291100},
        DateCase{Britain, L"04-Jul-09 13:00:00", SitePattern, true, 1246708800},
        DateCase{France, L"04-Jul-09 14:00:00 Paris", SitePattern, true, 1246708800},
        DateCase{Britain, L"14-DEC-08 21:45:00 gmt", SitePattern, true, 1229291100},
        DateCase{Britain, L"14\u00a0Dec.08 21:45:00", SitePattern, true, 1229291100},
        DateCase{Britain, L"14-Dec-08", SitePattern, true, 1229212800},
        DateCase{Britain, L"31-Feb-09 10:00:00 GMT", SitePattern, true, 1236074400},
        DateCase{Britain, L"14-12-2008 1:45 pm", L"dd-mm-yyyy HH:MM p", true, 1229262300},
        DateCase{Britain, L"14-12-2008 12:45 PM", L"dd-mm-yyyy HH:MM p", true, 1229258700},
        DateCase{Britain, L"14-12-2008 12:45 am", L"dd-mm-yyyy HH:MM p", true, 1229215500},
        DateCase{Pacific, L"01-01-1970 00:00:00", L"dd-mm-yyyy HH:MM:SS", true, 28800},
        DateCase{UtcZone, L"31-12-3000 23:59:59", L"dd-mm-yyyy HH:MM:SS", true, 32535215999},
        DateCase{UtcZone, L"19-01-2038 03:14:08", L"dd-mm-yyyy HH:MM:SS", true, 2147483648},
        // Failures.
        DateCase{Pacific, L"Sunday,14 December, 2008 05:45:00 PST", TimePagePattern, false, 0},
        DateCase{Britain, L"14-Foo-08 21:45:00 GMT", SitePattern, false, 0},
        DateCase{Britain, L"14-Dec-8 21:45:00 GMT", SitePattern, false, 0},  // year 208
        DateCase{Britain, L"32-Dec-08 21:45:00 GMT", SitePattern, false, 0},
        DateCase{Britain, L"14-Dec-08 24:00:00 GMT", SitePattern, false, 0},
        DateCase{Britain, L"14-Dec-08 21:60:00 GMT", SitePattern, false, 0},
        DateCase{Britain, L"14-12-2008 13:45 pm", L"dd-mm-yyyy HH:MM p", false, 0},
        // An hour beyond the twelve-hour clock fails before 12 is added (no overflow).
        DateCase{Britain, L"14-12-2008 2147483647:45 pm", L"dd-mm-yyyy HH:MM p", false, 0},
        DateCase{Britain, L"", SitePattern, false, 0},
        // Berlin's midnight of the first day is still 1969 in UTC.
        DateCase{Germany, L"01-01-1970 00:00:00", L"dd-mm-yyyy HH:MM:SS", false, 0},
        DateCase{Pacific, L"31-12-3000 23:59:59", L"dd-mm-yyyy HH:MM:SS", false, 0},
        DateCase{UtcZone, L"01-01-99999 00:00:00", L"dd-mm-yyyy HH:MM:SS", false, 0}));

// What the program writes as an item's end reads back as the same instant on every site, the
// way a stored list is read again.
TEST(SiteTimeTextReading, EverySitesTextReadsBackAsItsInstant) {
    for (const std::int64_t utc : {std::int64_t{1798995500}, std::int64_t{1783763832}}) {
        for (std::size_t site = 0; site < SiteCount; ++site) {
            const std::wstring text = SiteTimeText(utc, site);
            EXPECT_EQ(StoredEndTimeInstant(text, SiteTable[site].Domain), utc)
                << std::string(text.begin(), text.end());
        }
    }
}

}  // namespace
}  // namespace gavelon
