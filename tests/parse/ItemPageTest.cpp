#include "parse/ItemPage.h"

#include <gtest/gtest.h>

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
                                         CleanCase{L"\r\n\t\n\r\n", L""}, CleanCase{L"", L""},
                                         // Pairs go first: a tab between CR and LF keeps the CR.
                                         CleanCase{L"a\r\t\nb", L"a\rb"}));

// Pages that the two readers judge differently show which reader ran: only the classic one
// rejects "invalid item", only the current one rejects a removed item. The layout decides on
// every site, the United States one included.
struct LayoutCase {
    const char* name;
    std::wstring page;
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
    AuctionItem item;
    EXPECT_EQ(ReadItemDetails(LoweredPage(page), item), c.accepted);
}

const std::wstring CurrentInvalid = L"<div id=\"v4-1\">invalid item</div>";
const std::wstring CurrentRemoved =
    L"<div id=\"v4-1\">has been removed or is no longer available</div>";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadItemDetailsTest,
    testing::Values(LayoutCase{"CurrentLayout", CurrentInvalid, true},
                    LayoutCase{"CurrentRejectsRemoved", CurrentRemoved, false},
                    LayoutCase{"MarkerInCapitals", L"<DIV ID=\"V4-1\">invalid item</DIV>", true},
                    LayoutCase{"ClassicLayout", L"<div>invalid item</div>", false},
                    LayoutCase{"ClassicIgnoresRemoved",
                               L"<div>has been removed or is no longer available</div>", true},
                    LayoutCase{"MarkerSplitByLineBreak", L"<div id=\"v4\r\n-1\">invalid item</div>",
                               true},
                    LayoutCase{"EmptyPage", L"", false},
                    LayoutCase{"OnlyLineBreaksAndTabs", L"\r\n\t\n", false},
                    LayoutCase{"LoneCarriageReturn", L"\r", true}));

}  // namespace
}  // namespace gavelon
