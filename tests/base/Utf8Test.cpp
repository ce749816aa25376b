/*
 * Checks the conversion between wide text and UTF-8 in both directions, including input that has
 * no valid form. Neither direction reports an error: what cannot be converted becomes U+FFFD, and
 * the text around it is kept.
 */
#include "base/Utf8.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

TEST(Utf8, RoundTripsEveryPlane) {
    const std::wstring text = L"Brass lamp \u00e9\u00df \u4e2d\u6587 \u0410\u0411 \U0001F600 end";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(L"\u00a3"), "\xc2\xa3");
}

TEST(Utf8, UnencodableCodePointsBecomeReplacementCharacters) {
    EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
    // One past the last code point, 0x10FFFF. The value fits only where wchar_t has 32 bits.
    EXPECT_EQ(ToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xef\xbf\xbd");
}

struct MalformedCase {
    std::string bytes;
    std::wstring expected;
};

class MalformedUtf8Test : public testing::TestWithParam<MalformedCase> {};

// The count of replacements matters: E2 82 is a correct beginning cut short and gives one, while
// in C0 AF neither byte can begin a character, so there are two.
TEST_P(MalformedUtf8Test, EachIllFormedRunBecomesOneReplacement) {
    EXPECT_EQ(FromUtf8(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedUtf8Test,
    testing::Values(MalformedCase{"a\x80z", L"a\uFFFDz"},                  // stray continuation
                    MalformedCase{"\xc3", L"\uFFFD"},                      // truncated at the end
                    MalformedCase{"\xe2\x82z", L"\uFFFDz"},                // truncated inside
                    MalformedCase{"\xc0\xaf", L"\uFFFD\uFFFD"},            // overlong
                    MalformedCase{"\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"},  // surrogate
                    MalformedCase{"\xf4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    MalformedCase{"\xff", L"\uFFFD"},
                    MalformedCase{std::string("a\0b", 3), std::wstring(L"a\0b", 3)}));

}  // namespace
}  // namespace gavelon
