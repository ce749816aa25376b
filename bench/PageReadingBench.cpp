// Reading a 1 MiB item page completely (lowering, detail reader, both title passes, as the
// item refresh does) against one lower-casing pass over the same page. Goal: under 5 times.
// Today's layout is measured on a real page of about 800 KB, read as the refresh reads it
// (lowering, layout choice, today's reader, no title passes).
// Then the memory: the most heap held at once while a 31 MiB body becomes the item's facts
// (decoding, cleaning, reading), against the body's bytes. Goal: about 4 times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "HeapPeak.h"
#include "SmokeRun.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "net/BodyDecoding.h"
#include "parse/ItemPage.h"
#include "parse/Text.h"
#include "parse/Title.h"

#include "RatioReporter.h"

namespace {

using namespace gavelon;

// Counted in characters, not bytes: BuildPage compares it with the length of a wide string.
constexpr std::size_t PageSize = 1 << 20;
// The filler and classic markers are plain ASCII, so this many characters become as many UTF-8
// bytes.
const std::size_t LargeBodyBytes = SmokeSize(std::size_t{31} << 20, std::size_t{1} << 20);

// Ten markers; the literals without a comma between them join into one. The "3 available" entry
// must agree with the quantity ReadPage and PrintReadingPeak expect, and a seller must be found,
// or the read counts as incomplete.
const std::vector<std::wstring> ClassicMarkers = {
    L"<span id=\"DetailsCurrentBidValue\" class=\"sectionTitle\"><b>US $1,234.56</b></span>",
    L"<span>Reserve not met</span>",
    L"Price:</span></td><td nowrap=\"yes\"><span class=\"sectionTitle\"><b>US $2,000.00</b>",
    L"<a href=\"/ws/eBayISAPI.dll?ViewBids&amp;item=110123456789\">12 bids</a>",
    L"<span id=\"feedBackScoreDiv0\">1523</span>",
    L"<span id=\"feedbackPercentage3\">99.8</span>",
    L"PayPal account required",
    L"Quantity:</span></td><td colspan=\"2\">3 available</td>",
    L"<div id=\"ship_1\"><table><tr><th>Price</th></tr><tr>"
    L"<td class=\"viShipSectdLeftBorder\">US $8.50</td>",
    L"ViewFeedback&amp;userid=Brass%40Lamps&amp;ftab=FeedbackAsSeller",
};

// The same kinds of facts in the other markup, again with a quantity of 3, so that ReadPage can
// hold both built pages to one expectation.
const std::vector<std::wstring> CurrentMarkers = {
    L"Current bid:</td><td colspan=\"3\" class=\"vi-is-solid\"><span id=\"v4-27\">"
    L"&#163;12.50</span>",
    L"<span>Reserve not met</span>",
    L"Buy It Now:</td><td class=\"vi-is-solid vi-is-tbll\"><span>&#163;20.00</span>",
    L"<span class=\"vi-is-misc\"><span class=\"vi-is-teq\"><span id=\"v4-31\">5</span>",
    L"<a href=\"x?ssPageName=VIP:feedback\">1523</a>",
    L"Positive feedback:&#160;<b>99.8%</b>",
    L"PayPal account required",
    L"<td>Quantity:</td><td class=\"vi-is-solid\"><span>3 available</span>",
    L"<span id=\"fshippingCost\" class=\"vi-is-sh-srvcCost vi-is-hideElem vi-is-showElem\">"
    L"&#163;4.99</span>",
    L"ReportItem&amp;seller=brass_lamps&amp;active=1",
};

// A title, then HTML-like filler with the markers spread evenly through it.
std::wstring BuildPage(const std::wstring& title, const std::vector<std::wstring>& markers,
                       std::size_t size = PageSize) {
    std::wstring page = L"<html><head><title>" + title + L"</title></head><body><table>";
    // The loop overshoots size by at most one marker and one row, well under 4096 characters, so
    // the page never reallocates while it grows.
    page.reserve(size + 4096);
    std::size_t line = 0;
    std::size_t nextMarker = 0;
    while (page.size() < size) {
        // Marker n, counted from 1, goes in once the page reaches n * size / (count + 1)
        // characters. With ten markers and 1,048,576 characters, the first is due at 95,325 and
        // the last at 953,250, before the loop ends. At most one goes in per row, so a size of
        // only a few rows would leave some out.
        if (nextMarker < markers.size() &&
            page.size() >= (nextMarker + 1) * size / (markers.size() + 1)) {
            page += markers[nextMarker++];
        }
        page += L"<tr><td class=\"desc-row\"><span>Lovely Brass Lamp, line " +
                std::to_wstring(line++) + L": polished, working, UK plug.</span></td></tr>\r\n";
    }
    return page + L"</table></body></html>";
}

constexpr wchar_t ClassicTitle[] =
    L"Brass Lamp - eBay (item 110123456789 end time Dec-14-08 13:45:00 PST)";

// The page is stored already cleaned, and site is an index into SiteTable. The flag today only
// selects the expected quantity in ReadPage; which reader runs is decided from the page itself.
struct Layout {
    std::wstring page;
    std::size_t site;
    bool today = false;
};

// Built on the first call and then shared by both benchmarks of this layout. They call it before
// their timed loops, so neither building nor cleaning enters the ratio.
const Layout& ClassicLayout() {
    static const Layout layout{[] {
                                   std::wstring page = BuildPage(ClassicTitle, ClassicMarkers);
                                   CleanPage(page);
                                   return page;
                               }(),
                               UnitedStatesSite};
    return layout;
}

const Layout& CurrentLayout() {
    static const Layout layout{
        [] {
            std::wstring page =
                BuildPage(L"Brass Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)", CurrentMarkers);
            CleanPage(page);
            return page;
        }(),
        UnitedKingdomSite};
    return layout;
}

const Layout& TodayLayout() {
    static const Layout layout = [] {
        std::ifstream file(
            std::string(GAVELON_FIXTURE_DIR) + "/de-2026-fixed-price-offer-198187151691.html",
            std::ios::binary);
        Layout today{FromUtf8(std::string(std::istreambuf_iterator<char>(file), {})),
                     UnitedKingdomSite, true};
        CleanPage(today.page);
        return today;
    }();
    return layout;
}

// The divisor of the printed ratio. Each pass returns a new string, so its allocation is part of
// the cost. Taking a function instead of a page delays the building until the benchmark runs.
void LowerCase(benchmark::State& state, const Layout& (*layout)()) {
    const std::wstring& page = layout().page;
    for (auto _ : state) {
        std::wstring lowered = LowerAscii(page);
        benchmark::DoNotOptimize(lowered.data());
    }
}

// The steps of the item refresh after the download, on a cleaned page.
AuctionItem ReadCleanedPage(const std::wstring& cleaned, std::size_t site, bool& accepted) {
    // The site matters only for these title markers, which go unused when the page turns out to
    // have today's layout.
    const TitleMarkers markers = TitleMarkersOf(SiteTable[site]);
    const LoweredPage page(cleaned);
    AuctionItem item;
    item.eBayItemNumber = L"110123456789";
    // Only the detail reader sets accepted; the title passes below run whatever it says and add to
    // the same item.
    accepted = ReadItemDetails(page, item);
    if (ChooseLayout(page) != PageLayout::Today) {
        ParseTitleAndEndTime(true, markers, page, item);
        ParseTitleAndEndTime(false, markers, page, item);
    }
    return item;
}

// Keeps a reader that gives up early from passing as a fast one: acceptance alone is not enough
// without the expected quantity, a seller and a name.
bool ReadCompletely(bool accepted, const AuctionItem& item, int quantity) {
    return accepted && item.Quantity == quantity && !item.Seller.empty() && !item.ItemName.empty();
}

void ReadPage(benchmark::State& state, const Layout& (*layout)()) {
    const Layout& l = layout();
    for (auto _ : state) {
        bool accepted = false;
        const AuctionItem item = ReadCleanedPage(l.page, l.site, accepted);
        // A failed run gets no entry in the reporter's times, so main prints no ratio for that
        // layout.
        if (!ReadCompletely(accepted, item, l.today ? 1 : 3)) {
            state.SkipWithError("the page was not read completely");
            break;
        }
        benchmark::DoNotOptimize(item);
    }
}

// The most heap held at once while a large body, held as the download holds it, is decoded,
// cleaned and read, over the body's bytes.
void PrintReadingPeak() {
    // The wide page is a temporary, freed at the end of this statement, so it is gone before the
    // peak is reset.
    std::string body = ToUtf8(BuildPage(ClassicTitle, ClassicMarkers, LargeBodyBytes));
    // Taken now, because the body is emptied before the figures are worked out.
    const std::size_t bodyBytes = body.size();
    ResetHeapPeak();
    // Right after a reset the peak equals the bytes held now: the body plus whatever else is
    // alive, such as the cached layouts.
    const std::size_t before = HeapPeak();
    bool accepted = false;
    {
        std::wstring page;
        DecodeBody(body, {}, page, "text/html; charset=utf-8");
        // The download's body is given back once its text is decoded.
        std::string().swap(body);
        CleanPage(page);
        const AuctionItem item = ReadCleanedPage(page, UnitedStatesSite, accepted);
        // From here accepted means a complete read; it only decides whether the printed line says
        // NOT READ.
        accepted = ReadCompletely(accepted, item, 3);
    }
    // Removes what was held before but puts the body back in. With 41 MiB held before, 31 of them
    // the body, a peak of 165 gives 165 - 41 + 31 = 155 MiB, or 5.00 times the page. The peak
    // starts at before and only rises, so the subtraction cannot wrap.
    const double peak = static_cast<double>(HeapPeak() - before + bodyBytes);
    std::printf(
        "A %.1f MiB page%s: reading holds at most %.1f MiB, %.2f times the page "
        "(goal about 4)\n",
        static_cast<double>(bodyBytes) / (1 << 20), accepted ? "" : " (NOT READ)", peak / (1 << 20),
        peak / static_cast<double>(bodyBytes));
}

// The capture names become "LowerCase/Classic" and so on, which main looks up exactly. Options
// that add a suffix to the name, such as UseRealTime, would make the lookup miss. Both benchmarks
// of a pair need the same unit, since the times are divided as reported.
BENCHMARK_CAPTURE(LowerCase, Classic, ClassicLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPage, Classic, ClassicLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LowerCase, Current, CurrentLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPage, Current, CurrentLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LowerCase, Today, TodayLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadPage, Today, TodayLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorNoting<RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* layout : {"Classic", "Current", "Today"}) {
        // A benchmark left out by a filter or ended by an error is missing here, and its layout is
        // passed over.
        const auto lower = reporter.times.find(std::string("LowerCase/") + layout);
        const auto read = reporter.times.find(std::string("ReadPage/") + layout);
        if (lower != reporter.times.end() && read != reporter.times.end()) {
            std::printf("%s layout: reading costs %.2f lower-casing passes (goal < 5)\n", layout,
                        read->second / lower->second);
        }
    }
    PrintReadingPeak();
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
