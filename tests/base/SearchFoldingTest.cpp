/*
 * Feeds FoldedForSearch a table of texts and compares each result with the exact folded form.
 */
#include "base/SearchFolding.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

TEST(SearchFolding, IgnoresLetterCaseAndAccents) {
    // Folding can lengthen a text: sharp s becomes "ss" and the joined letters become "ae" and
    // "oe", so positions in the folded text need not match the original. The Cyrillic letter at
    // the end of its row is lowered but keeps its two dots.
    const struct {
        const wchar_t* text;
        const wchar_t* folded;
    } cases[] = {
        {L"Leica M6 TTL", L"leica m6 ttl"},
        {L"K\u00e4mera \u00c9CLAIR \u00d8re", L"kamera eclair ore"},
        {L"Stra\u00dfe", L"strasse"},
        {L"\u00c6ther \u0152uvre", L"aether oeuvre"},
        {L"\u0141\u00f3d\u017a \u0160koda \u0130stanbul", L"lodz skoda istanbul"},
        {L"\u039a\u0391\u039c\u0395\u03a1\u0391 \u041a\u0410\u041c\u0415\u0420\u0410 \u0401",
         L"\u03ba\u03b1\u03bc\u03b5\u03c1\u03b1 \u043a\u0430\u043c\u0435\u0440\u0430 \u0451"},
        // Signs stay as they are.
        {L"\u00d7\u00f7 \u00a3 \u20ac 12,50", L"\u00d7\u00f7 \u00a3 \u20ac 12,50"},
        {L"\u65e5\u672c", L"\u65e5\u672c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldedForSearch(c.text), c.folded) << testing::PrintToString(c.text);
    }
}

}  // namespace
}  // namespace gavelon
