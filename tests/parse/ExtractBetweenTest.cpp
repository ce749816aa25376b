#include "parse/ExtractBetween.h"

#include <gtest/gtest.h>

#include "parse/HtmlEntities.h"

namespace gavelon {
namespace {

struct ExtractCase {
    std::wstring text;
    std::wstring start;
    std::wstring end;
    std::wstring expected;
};

// Both forms, the one that lowers as it searches and the one given the lowered page, must cut
// the same text.
class ExtractBetweenTest : public testing::TestWithParam<ExtractCase> {};

TEST_P(ExtractBetweenTest, CutsBetweenMarkers) {
    const ExtractCase& c = GetParam();
    std::wstring out = L"stale";
    EXPECT_EQ(ExtractBetween(c.text, c.start, c.end, out), c.expected.size());
    EXPECT_EQ(out, c.expected);

    std::wstring fromLowered = L"stale";
    EXPECT_EQ(ExtractBetween(LoweredPage(c.text), c.start, c.end, fromLowered), c.expected.size());
    EXPECT_EQ(fromLowered, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractBetweenTest,
    testing::Values(
        ExtractCase{L"<TITLE> Brass Lamp </Title>", L"<title>", L"</title>", L"Brass Lamp"},
        ExtractCase{L"<b>One</b><b>Two</b>", L"<B>", L"</B>", L"One"},
        ExtractCase{L"x</b><b>y</b>", L"<b>", L"</b>", L"y"},  // end is searched after start
        ExtractCase{L"<b>never closed", L"<b>", L"</b>", L""},
        ExtractCase{L"no start</b>", L"<b>", L"</b>", L""},
        ExtractCase{L"<b>&nbsp; \t</b>", L"<b>", L"</b>", L""},
        ExtractCase{L"<b>&quot;Rare&quot; &amp;lt;1&gt;&nbsp;</b>", L"<b>", L"</b>",
                    L"\"Rare\" <1>"},
        ExtractCase{L"<b>\u00a0x\u00a0</b>", L"<b>", L"</b>", L"\u00a0x\u00a0"},
        ExtractCase{L"seller=Brass%40Lamps&amp;x", L"SELLER=", L"&", L"Brass%40Lamps"}));

struct EntityCase {
    std::wstring text;
    std::wstring expected;
};

class DecodeHtmlEntitiesTest : public testing::TestWithParam<EntityCase> {};

TEST_P(DecodeHtmlEntitiesTest, ReplacesTheFixedReferencesInTableOrder) {
    std::wstring text = GetParam().text;
    DecodeHtmlEntities(text);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeHtmlEntitiesTest,
    testing::Values(EntityCase{L"&quot;Rare&quot;", L"\"Rare\""},
                    EntityCase{L"&#34;&#x22;&#38;&#x26;&#60;&#x3C;&#62;&#x3E;", L"\"\"&&<<>>"},
                    EntityCase{L"&circ;&#710;&#x2C6;&tilde;&#732;&#x2DC;", L"^^^~~~"},
                    EntityCase{L"a&nbsp;b&#160;c&#xA0;d", L"a b c d"},
                    EntityCase{L"&amp;lt;", L"<"},         // row 2 makes &lt;, row 3 decodes it
                    EntityCase{L"&amp;quot;", L"&quot;"},  // row 1 has already run
                    EntityCase{L"&amp;amp;", L"&amp;"},    // one pass does not rescan its output
                    EntityCase{L"&#x3c;&#X3C;&LT;", L"&#x3c;&#X3C;&LT;"},  // exact case only
                    EntityCase{L"&#163;", L"&#163;"}));

class DecodeAllCharacterReferencesTest : public testing::TestWithParam<EntityCase> {};

TEST_P(DecodeAllCharacterReferencesTest, DecodesWhatTheFixedRowsLeave) {
    std::wstring text = GetParam().text;
    DecodeAllCharacterReferences(text);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeAllCharacterReferencesTest,
    testing::Values(
        EntityCase{L"Collector&#039;s &#x27;lamp&#X27; &apos;", L"Collector's 'lamp' '"},
        EntityCase{L"&#163;5 &pound;5 &euro;1 &#8364;1", L"\u00a35 \u00a35 \u20ac1 \u20ac1"},
        EntityCase{L"Caf&eacute; M&uuml;ller &Auml; &#x1F600;",
                   L"Caf\u00e9 M\u00fcller \u00c4 \U0001F600"},
        // The fixed rows' order still rules: their characters keep to their listed forms.
        EntityCase{L"&amp;quot; &#x3c;&#X3C;&LT;", L"&quot; &#x3c;&#X3C;&LT;"},
        EntityCase{L"&amp;#039;", L"'"},  // as &amp;lt;: the rows' output is read on
        // No character, or no reference: left as written.
        EntityCase{L"&#0; &#xD800; &#x110000; &#99999999999; &#; &#x; &#12a;",
                   L"&#0; &#xD800; &#x110000; &#99999999999; &#; &#x; &#12a;"},
        EntityCase{L"&Eacute &unknown; a & b; &apos", L"&Eacute &unknown; a & b; &apos"}));

}  // namespace
}  // namespace gavelon
