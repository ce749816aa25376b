#include "parse/ItemPage.h"

#include <gtest/gtest.h>

#include <string>

#include "PageFiles.h"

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

// Every real item page is a whole item page of its layout, by its structure; the same page cut
// on the way, at any point before its end, is not; nor is another site's page that echoes the
// address asked for.
const char* const RealItemPages[] = {
    "us-2008-auction-sold-290261011803.html",
    "us-2008-fixed-price-offer-180290514231.html",
    "us-2008-auction-reserve-not-met-320301049330.html",
    "us-2011-fixed-price-130496077314.html",
    "us-2025-fixed-price-226771798286.html",
    "de-2026-fixed-price-offer-198187151691.html",
    "uk-2026-auction-live-336671046336.excerpt.html",
    "classic-item-110123456789.html",
    "current-item-110123456789.html",
    "german-item-110123456789.html",
    "made-today-auction-110123456789.html",
    "us-2026-live-auction-made-by-hand-110123456790.html",
};

class WholeItemPageTest : public testing::TestWithParam<const char*> {};

TEST_P(WholeItemPageTest, IsWholeOnlyToItsEnd) {
    const std::wstring whole = testing_support::ReadFixturePage(GetParam());
    for (const int percent : {10, 50, 60, 90, 99}) {
        std::wstring page = whole.substr(0, whole.rfind(L"</html>") * percent / 100);
        CleanPage(page);
        EXPECT_FALSE(IsWholeItemPage(LoweredPage(page))) << percent << "%";
    }
    std::wstring page = whole;
    CleanPage(page);
    EXPECT_TRUE(IsWholeItemPage(LoweredPage(page)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, WholeItemPageTest, testing::ValuesIn(RealItemPages));

struct ForeignPageCase {
    const char* name;
    std::wstring page;
};

void PrintTo(const ForeignPageCase& c, std::ostream* out) {
    *out << c.name;
}

class ForeignPageTest : public testing::TestWithParam<ForeignPageCase> {};

TEST_P(ForeignPageTest, IsNoWholeItemPage) {
    std::wstring page = GetParam().page;
    CleanPage(page);
    EXPECT_FALSE(IsWholeItemPage(LoweredPage(page)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignPageTest,
    testing::Values(
        ForeignPageCase{"CaptivePortal",
                        L"<html><head><title>Welcome to CafeNet</title></head><body><form>"
                        L"<input type=\"hidden\" name=\"url\" value=\"http://cgi.ebay.com/ws/"
                        L"eBayISAPI.dll?ViewItem&amp;item=290261011803\"></form></body></html>"},
        ForeignPageCase{"ProxyError",
                        L"<HTML><HEAD><TITLE>ERROR: The requested URL could not be retrieved"
                        L"</TITLE></HEAD><BODY>item=290261011803</BODY></HTML>"},
        // eBay's error page is today's layout, but no item page.
        ForeignPageCase{"EbayErrorPage",
                        L"<html><head><title>Error Page | eBay</title></head></html>"},
        ForeignPageCase{"Empty", L""}),
    [](const testing::TestParamInfo<ForeignPageCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace gavelon
