// Count-downs and currencies of search cards in the sites' languages.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "parse/ShownCurrency.h"
#include "parse/TimeLeftText.h"

namespace gavelon {
namespace {

// An empty seconds means the text must be refused. That differs from 0, which is the answer for a
// listing that has ended. For refused texts showsSeconds is not compared.
struct CountDownCase {
    const wchar_t* text;
    std::optional<std::int64_t> seconds;
    bool showsSeconds;
};

// Narrows character by character, so the label is exact only for ASCII texts; the test itself uses
// the wide text.
void PrintTo(const CountDownCase& c, std::ostream* out) {
    *out << std::string(c.text, c.text + std::wcslen(c.text));
}

class TimeLeftTest : public ::testing::TestWithParam<CountDownCase> {};

TEST_P(TimeLeftTest, ReadsTheGroups) {
    const CountDownCase& c = GetParam();
    const auto left = ReadTimeLeft(c.text);
    // Must be an ASSERT: going on after a mismatch could read an empty c.seconds below.
    ASSERT_EQ(left.has_value(), c.seconds.has_value());
    if (left) {
        EXPECT_EQ(left->Seconds, *c.seconds);
        EXPECT_EQ(left->ShowsSeconds, c.showsSeconds);
    }
}

// 64 bits wide because the largest case, 100000 * Day, is 8,640,000,000 seconds and would overflow
// a 32-bit int.
constexpr std::int64_t Day = 86400;
constexpr std::int64_t Hour = 3600;

// An unknown unit is placed by its neighbour: in "2 X 5h" X stands before hours and counts as
// days, 172800 + 18000 = 190800 seconds; in "4h 7 Y" Y follows hours and counts as minutes, 14400
// + 420 = 14820. In "3s 4" nothing smaller than seconds is left, so the text is refused. "0s left"
// and "Ended" both give 0 and differ only in ShowsSeconds.
INSTANTIATE_TEST_SUITE_P(
    CountDowns, TimeLeftTest,
    ::testing::Values(CountDownCase{L"3d 11h left", 3 * Day + 11 * Hour, false},
                      CountDownCase{L"1m left", 60, false}, CountDownCase{L"0s left", 0, true},
                      CountDownCase{L"38s left", 38, true},
                      CountDownCase{L"4d 6h", 4 * Day + 6 * Hour, false},
                      CountDownCase{L"15h 16m left", 15 * Hour + 16 * 60, false},
                      CountDownCase{L"3 T 11 Std.", 3 * Day + 11 * Hour, false},
                      CountDownCase{L"2 Std. 5 Min.", 2 * Hour + 5 * 60, false},
                      CountDownCase{L"Noch 1 Tag 2 Std.", Day + 2 * Hour, false},
                      CountDownCase{L"5j 2h", 5 * Day + 2 * Hour, false},
                      CountDownCase{L"Quedan 13m", 13 * 60, false},
                      CountDownCase{L"2g 4h", 2 * Day + 4 * Hour, false},
                      CountDownCase{L"1d 3u", Day + 3 * Hour, false},
                      CountDownCase{L"2 dni 3 godz.", 2 * Day + 3 * Hour, false},
                      CountDownCase{L"1\u00a0d\u00a02\u00a0h", Day + 2 * Hour, false},
                      // No digits: the listing has ended, in any language.
                      CountDownCase{L"Ended", 0, false}, CountDownCase{L"Beendet", 0, false},
                      CountDownCase{L"", 0, false},
                      // Units not in the table take their place from a known neighbour.
                      CountDownCase{L"2 X 5h", 2 * Day + 5 * Hour, false},
                      CountDownCase{L"4h 7 Y", 4 * Hour + 7 * 60, false},
                      // No unit can be told, or one would fall past seconds.
                      CountDownCase{L"5 xyz", std::nullopt, false},
                      CountDownCase{L"3s 4", std::nullopt, false},
                      CountDownCase{L"1 2 3 4 5 6 7 8 9d", std::nullopt, false},
                      // Numbers beyond any listing stay bounded.
                      CountDownCase{L"99999999999999999999d", 100000 * Day, false}));

// The site is an index that matters when the shown sign is ambiguous, as "$" is.
struct CurrencyCase {
    const wchar_t* shown;
    std::size_t site;
    const wchar_t* code;
};

// Prints the ISO code, which is plain ASCII, since the shown text can hold characters such as
// U+20AC that don't fit a char. Labels can therefore repeat: "$" and "usd" at site 0 both print
// "USD site 0".
void PrintTo(const CurrencyCase& c, std::ostream* out) {
    *out << std::string(c.code, c.code + std::wcslen(c.code)) << " site " << c.site;
}

class ShownCurrencyTest : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(ShownCurrencyTest, GivesTheIsoCode) {
    EXPECT_EQ(ShownCurrencyCode(GetParam().shown, GetParam().site), GetParam().code);
}

// A bare "$" takes the site's own dollar, AUD at 1 and SGD at 11, and is USD at 7 and 99. A sign
// that names its country wins over the site: "US $" stays USD at site 1. Letter case and
// surrounding spaces, the no-break one included, make no difference.
INSTANTIATE_TEST_SUITE_P(
    Units, ShownCurrencyTest,
    ::testing::Values(CurrencyCase{L"$", 0, L"USD"}, CurrencyCase{L"$", 1, L"AUD"},
                      CurrencyCase{L"$", 5, L"CAD"}, CurrencyCase{L"$", 11, L"SGD"},
                      CurrencyCase{L"$", 7, L"USD"}, CurrencyCase{L"US $", 1, L"USD"},
                      CurrencyCase{L"AU $", 0, L"AUD"}, CurrencyCase{L"C $", 0, L"CAD"},
                      CurrencyCase{L"SGD", 0, L"SGD"}, CurrencyCase{L"\u00a3", 14, L"GBP"},
                      CurrencyCase{L"\u20ac", 6, L"EUR"}, CurrencyCase{L"EUR", 7, L"EUR"},
                      CurrencyCase{L"usd", 0, L"USD"}, CurrencyCase{L"Rs.", 8, L"INR"},
                      CurrencyCase{L"z\u0142", 0, L"PLN"}, CurrencyCase{L"\u00a0CHF ", 13, L"CHF"},
                      CurrencyCase{L"$", 99, L"USD"}));

}  // namespace
}  // namespace gavelon
