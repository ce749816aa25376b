/*
 * Checks the helpers for today's pages one by one: reading ISO times, finding an element by class
 * and taking its text, and cutting JSON values out of a page. The markup and JSON tests wrap their
 * input in a Page and pass its lowered view to the helper.
 */
#include <gtest/gtest.h>

#include <optional>

#include "parse/DetailsTodayData.h"
#include "parse/DetailsTodayMarkup.h"

namespace gavelon {
namespace {

// An empty utc means that the text must be refused.
struct IsoCase {
    std::wstring text;
    std::optional<std::int64_t> utc;
};

class IsoUtcTest : public testing::TestWithParam<IsoCase> {};

TEST_P(IsoUtcTest, ReadsOnlyWholeUtcTimes) {
    EXPECT_EQ(ReadIsoUtc(GetParam().text), GetParam().utc);
}

// The .000 fraction adds nothing to the seconds. Dates are checked against the calendar: 29
// February 2024 passes, 31 April does not. Hour 24, a +02:00 offset and a space in place of the T
// are refused as well.
INSTANTIATE_TEST_SUITE_P(Cases, IsoUtcTest,
                         testing::Values(IsoCase{L"2026-04-14T13:50:04.000Z", 1776174604},
                                         IsoCase{L"2026-04-14T13:50:04Z", 1776174604},
                                         IsoCase{L"2024-02-29T00:00:00Z", 1709164800},
                                         IsoCase{L"2026-04-31T13:50:04Z", std::nullopt},
                                         IsoCase{L"2026-04-14T24:00:00Z", std::nullopt},
                                         IsoCase{L"2026-04-14T13:50:04+02:00", std::nullopt},
                                         IsoCase{L"2026-04-14 13:50:04Z", std::nullopt},
                                         IsoCase{L"2026-04-14T13:50:04.Z1", std::nullopt},
                                         IsoCase{L"", std::nullopt}));

struct Page {
    // In the initializer text names the parameter, so the move takes from the parameter and fills
    // the member.
    explicit Page(std::wstring text) : text(std::move(text)) {}
    LoweredPage View() const { return LoweredPage(text); }
    std::wstring text;
};

// The marker text tells a missing element from one whose text is empty. The class must be given in
// lower case.
std::wstring TextOfClass(const std::wstring& markup, std::wstring_view lowerClass) {
    const Page page(markup);
    const auto element = FindElementByClass(page.View(), lowerClass);
    return element ? ElementText(page.View(), *element) : L"<none>";
}

TEST(TodayMarkup, ElementTextFollowsNestingAndSkipsWhatIsNotShown) {
    // The inner </div> must not end the outer element, and br, which has no end tag, must not hold
    // it open into "tail".
    EXPECT_EQ(TextOfClass(L"<div class=a><div>x</div><br><img src=y /> y&amp;z</div>tail", L"a"),
              L"x y&z");
    // Neither the <div> inside the comment nor the a<b in the script counts as a tag or as text.
    EXPECT_EQ(TextOfClass(L"<p class=a>1<!-- <div> -->2<script>if(a<b){}</script>3</p>4", L"a"),
              L"123");
    // The > inside the quoted attribute does not end the tag. Spaces and the no-break space
    // collapse into one.
    EXPECT_EQ(TextOfClass(L"<p class=a data-x='{\"k\":\">\"}'> x \u00a0 y </p>", L"a"), L"x y");
    EXPECT_EQ(TextOfClass(L"<p title=\"a b\">x</p><p class=b>y</p>", L"a"), L"<none>");
    EXPECT_EQ(TextOfClass(L"<p id=a class=b>x</p>", L"a"), L"<none>");
    EXPECT_EQ(TextOfClass(L"<p class=A-B>x</p>", L"a-b"), L"x");
}

TEST(TodayData, JsonValuesAreCutAndUnescaped) {
    const Page page(
        L"{\"Name\":\"a\\\"b\\\\c\\/d \\u00e9 \\ud83d\\ude00\",\"n\":5 ,\"o\":{\"x\":1}}");
    EXPECT_EQ(JsonStringAfter(page.View(), L"name"), L"a\"b\\c/d \u00e9 \U0001F600");
    EXPECT_EQ(JsonScalarAfter(page.View(), L"n"), L"5");
    // An object is not a scalar and gives an empty text, whereas a string lookup that meets a
    // number or an unclosed string gives nullopt.
    EXPECT_EQ(JsonScalarAfter(page.View(), L"o"), L"");
    EXPECT_EQ(JsonStringAfter(page.View(), L"n"), std::nullopt);
    EXPECT_EQ(JsonStringAfter(Page(L"{\"k\":\"cut").View(), L"k"), std::nullopt);
}

}  // namespace
}  // namespace gavelon
