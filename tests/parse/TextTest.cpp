/*
 * Pins down the edges of the text helpers: which characters count as white space, what the number
 * readers make of the text around a number, and how amounts print. The tests work on literals and
 * share no state, so they run in any order. Both number readers answer with a bare number, so text
 * without one reads as 0, the same as a real zero.
 */
#include "parse/Text.h"

#include <gtest/gtest.h>

#include <climits>

namespace gavelon {
namespace {

TEST(WhiteSpace, IsTheFixedSet) {
    // The wstring leaves out the literal's terminating zero, which a loop over the literal itself
    // would also test.
    for (wchar_t c :
         std::wstring(L" \t\n\v\f\r\u1680\u2000\u2006\u2008\u200a\u2028\u2029\u205f\u3000")) {
        EXPECT_TRUE(IsWhiteSpace(c)) << static_cast<int>(c);
    }
    // Near misses: the no-break spaces U+00A0, U+2007 and U+202F, the zero-width U+200B and
    // U+FEFF, and the control U+0085 all stay text.
    for (wchar_t c : std::wstring(L"a0_\u00a0\u2007\u200b\u202f\ufeff\u0085")) {
        EXPECT_FALSE(IsWhiteSpace(c)) << static_cast<int>(c);
    }
}

TEST(WhiteSpace, TrimKeepsNoBreakSpacesAndInnerSpace) {
    EXPECT_EQ(Trim(L" \t\u3000Brass  Lamp\r\n"), L"Brass  Lamp");
    EXPECT_EQ(Trim(L"\u00a0x\u00a0"), L"\u00a0x\u00a0");
    EXPECT_EQ(Trim(L" \n "), L"");
}

TEST(CollapseHtmlSpace, RunsReadAsOneSpaceAndNoBreakSpacesStay) {
    // Runs at either end vanish instead of leaving one space, so blanks alone read as empty.
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"Los Angeles Negros  Aplaude Mi Final    LP", L"Los Angeles Negros Aplaude Mi Final LP"},
        {L" \t\r\nLamp\n\n  Shade\f ", L"Lamp Shade"},
        {L"12\u00a0\u00a0EUR", L"12\u00a0\u00a0EUR"},
        {L"   ", L""},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(CollapseHtmlSpace(text), shown);
    }
}

TEST(AsciiCase, OnlyLettersAToZChange) {
    EXPECT_EQ(LowerAscii(L"ABC xyz \u00c4\u00d6 [@]"), L"abc xyz \u00c4\u00d6 [@]");
    EXPECT_EQ(UpperAscii(L"rs. \u00e4 zl"), L"RS. \u00e4 ZL");
}

TEST(ReplaceAll, DoesNotRescanWhatItPutIn) {
    std::wstring text = L"aaaa-aa";
    // Each of the two pairs before the hyphen becomes one "a". Searching the inserted text again
    // would join them into a new pair and leave "a-a".
    ReplaceAll(text, L"aa", L"a");
    EXPECT_EQ(text, L"aa-a");
}

struct WholeNumberCase {
    std::wstring text;
    int expected;
};

class WholeNumberTest : public testing::TestWithParam<WholeNumberCase> {};

TEST_P(WholeNumberTest, ReadsLeadingNumber) {
    EXPECT_EQ(ReadWholeNumber(GetParam().text), GetParam().expected);
}

// A sign counts only directly before a digit, so "- 5" reads as 0. Numbers beyond the range of int
// stop at INT_MAX or INT_MIN instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    testing::Values(WholeNumberCase{L"12 bids", 12}, WholeNumberCase{L" \t+7", 7},
                    WholeNumberCase{L"-42x", -42}, WholeNumberCase{L"bids", 0},
                    WholeNumberCase{L"", 0}, WholeNumberCase{L"- 5", 0},
                    WholeNumberCase{L"\u00a05", 0},  // no-break space is not skipped
                    WholeNumberCase{L"\u30005", 5}, WholeNumberCase{L"2147483647", INT_MAX},
                    WholeNumberCase{L"99999999999999999999", INT_MAX},
                    WholeNumberCase{L"-2147483648", INT_MIN},
                    WholeNumberCase{L"-99999999999999999999", INT_MIN}));

struct DecimalCase {
    std::wstring text;
    double expected;
};

class DecimalTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTest, ReadsLeadingNumber) {
    EXPECT_DOUBLE_EQ(ReadDecimal(GetParam().text), GetParam().expected);
}

// An exponent without digits is dropped, so "7e+" gives 7, and a comma ends the number. Unlike a
// whole number, a value too large for a double, 1e999, reads as 0 and not as the largest one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalTest,
    testing::Values(DecimalCase{L"1234.56", 1234.56}, DecimalCase{L"  -3.5 EUR", -3.5},
                    DecimalCase{L"+2.25", 2.25}, DecimalCase{L".5", 0.5}, DecimalCase{L"5.", 5},
                    DecimalCase{L"1e3", 1000}, DecimalCase{L"1.5E+2x", 150},
                    DecimalCase{L"2e-1", 0.2}, DecimalCase{L"7e", 7}, DecimalCase{L"7e+", 7},
                    DecimalCase{L"12,50", 12}, DecimalCase{L"Free", 0}, DecimalCase{L".", 0},
                    DecimalCase{L"-", 0}, DecimalCase{L"", 0}, DecimalCase{L"1e999", 0}));

struct AmountCase {
    double amount;
    std::wstring expected;
};

class FormatAmountTest : public testing::TestWithParam<AmountCase> {};

TEST_P(FormatAmountTest, PrintsTwoDecimalsWithFullStop) {
    EXPECT_EQ(FormatAmount(GetParam().amount), GetParam().expected);
}

// 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. 1e20 is past
// 64-bit integers, so an amount cannot pass through a whole count of cents.
INSTANTIATE_TEST_SUITE_P(Cases, FormatAmountTest,
                         testing::Values(AmountCase{1234.5, L"1234.50"}, AmountCase{-1, L"-1.00"},
                                         AmountCase{0, L"0.00"}, AmountCase{0.125, L"0.12"},
                                         AmountCase{4.999, L"5.00"},
                                         AmountCase{1e20, L"100000000000000000000.00"}));

}  // namespace
}  // namespace gavelon
