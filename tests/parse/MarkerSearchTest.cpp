#include "parse/MarkerSearch.h"

#include <gtest/gtest.h>

#include <random>

#include "parse/Text.h"

namespace gavelon {
namespace {

// Characters that share a low byte ('a' and U+0161, 'A' and U+0141) exercise the skip table;
// U+00E1 and U+0161, U+00C1 and U+0141 share a byte in a lowered page.
constexpr std::wstring_view Alphabet = L"aAbB<>\"\u0161\u0141\u00e1\u00c1 ";

std::wstring RandomText(std::mt19937& random, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::wstring text(length(random), L' ');
    for (wchar_t& c : text) {
        c = Alphabet[pick(random)];
    }
    return text;
}

TEST(MarkerSearch, AgreesWithPlainSearchOnRandomTexts) {
    std::mt19937 random(20110408);
    for (int round = 0; round < 20000; ++round) {
        const std::wstring text = RandomText(random, 40);
        const std::wstring marker = RandomText(random, 4);
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, 42)(random);
        const std::wstring lowered = LowerAscii(text);
        const std::wstring lowerMarker = LowerAscii(marker);
        ASSERT_EQ(FindMarker(text, marker, from), std::wstring_view(text).find(marker, from))
            << "round " << round;
        ASSERT_EQ(FindMarkerIgnoringCase(text, lowerMarker, from),
                  std::wstring_view(lowered).find(lowerMarker, from))
            << "round " << round;
    }
}

// Long enough texts for whole blocks of the byte search, and their tails.
TEST(MarkerSearch, LoweredPageFindsWhatPlainSearchFindsInTheLoweredText) {
    std::mt19937 random(20260412);
    for (int round = 0; round < 20000; ++round) {
        const std::wstring text = RandomText(random, 80);
        const std::wstring lowerMarker = LowerAscii(RandomText(random, 5));
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, 82)(random);
        ASSERT_EQ(LoweredPage(text).Find(lowerMarker, from),
                  std::wstring_view(LowerAscii(text)).find(lowerMarker, from))
            << "round " << round;
    }
}

// Past the room a marker has on the stack; U+0169 shares U+00E9's byte in a lowered page.
TEST(MarkerSearch, LoweredPageFindsMarkersOfAnyLength) {
    const std::wstring marker = std::wstring(300, L'a') + L"\u00e9";
    const std::wstring text =
        L"<" + std::wstring(300, L'A') + L"\u0169<" + std::wstring(300, L'A') + L"\u00e9";
    EXPECT_EQ(LoweredPage(text).Find(marker), 303u);
    EXPECT_EQ(LoweredPage(text).Find(marker, 304), NotFound);
}

}  // namespace
}  // namespace gavelon
