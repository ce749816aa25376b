#include "parse/ItemPage.h"

#include <gtest/gtest.h>

#include "parse/Text.h"

namespace gavelon {
namespace {

struct CleanCase {
    std::wstring page;
    std::wstring expected;
};

class CleanPageTest : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanPageTest, RemovesLineBreaksAndTabs) {
    std::wstring page = GetParam().page;
    CleanPage(page);
    EXPECT_EQ(page, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CleanPageTest,
                         testing::Values(CleanCase{L"<b>\r\nUS $5\t</b>\n", L"<b>US $5</b>"},
                                         CleanCase{L"a\rb\r\r\nc\n\rd", L"a\rb\rc\rd"},
                                         CleanCase{L"\r\n\t\n\r\n", L""}, CleanCase{L"", L""}));

// Pages that the two readers judge differently show which reader ran: only the classic one
// rejects "invalid item", only the current one rejects a removed item.
struct LayoutCase {
    const char* name;
    std::wstring page;
    bool unitedStatesSite;
    bool accepted;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadItemDetailsTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReadItemDetailsTest, ChoosesTheReaderByLayout) {
    const LayoutCase& c = GetParam();
    std::wstring page = c.page;
    CleanPage(page);
    const std::wstring lowered = LowerAscii(page);
    AuctionItem item;
    EXPECT_EQ(ReadItemDetails(LoweredPage(page, lowered), c.unitedStatesSite, item), c.accepted);
}

const std::wstring CurrentInvalid = L"<div id=\"v4-1\">invalid item</div>";
const std::wstring CurrentRemoved =
    L"<div id=\"v4-1\">has been removed or is no longer available</div>";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadItemDetailsTest,
    testing::Values(LayoutCase{"UnitedStatesAlwaysClassic", CurrentInvalid, true, false},
                    LayoutCase{"UnitedStatesIgnoresRemoved", CurrentRemoved, true, true},
                    LayoutCase{"OtherSiteCurrentLayout", CurrentInvalid, false, true},
                    LayoutCase{"OtherSiteCurrentRejectsRemoved", CurrentRemoved, false, false},
                    LayoutCase{"MarkerInCapitals", L"<DIV ID=\"V4-1\">invalid item</DIV>", false,
                               true},
                    LayoutCase{"OtherSiteClassicLayout", L"<div>invalid item</div>", false, false},
                    LayoutCase{"MarkerSplitByLineBreak", L"<div id=\"v4\r\n-1\">invalid item</div>",
                               false, true},
                    LayoutCase{"EmptyPage", L"", false, false},
                    LayoutCase{"OnlyLineBreaksAndTabs", L"\r\n\t\n", true, false},
                    LayoutCase{"LoneCarriageReturn", L"\r", true, true}));

}  // namespace
}  // namespace gavelon
