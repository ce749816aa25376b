#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "FuzzText.h"
#include "base/SiteTable.h"
#include "parse/ExtractBetween.h"
#include "parse/Text.h"
#include "parse/Title.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gavelon::fuzz::UseFixedTimeZone();
    return 0;
}

// Reads the page's title with one site's markers, once from the page and once from its lowered
// copy: both ways must agree.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    FuzzedDataProvider input(data, size);
    const auto site = input.ConsumeIntegralInRange<std::size_t>(0, SiteCount - 1);
    const bool computeTime = input.ConsumeBool();
    const std::wstring page = fuzz::WideText(input.ConsumeRemainingBytesAsString());
    const LoweredPage loweredPage(page);

    AuctionItem fromPage;
    fromPage.TimeInSeconds = 7;
    AuctionItem fromLowered = fromPage;
    ParseTitleAndEndTime(computeTime, TitleMarkersOf(SiteTable[site]), page, fromPage);
    ParseTitleAndEndTime(computeTime, TitleMarkersOf(SiteTable[site]), loweredPage, fromLowered);
    // The current time stands in for an end time that does not read; the two calls may straddle
    // a second.
    if (fromPage.TimeInSeconds != fromLowered.TimeInSeconds &&
        (fromPage.TimeInSeconds > fromLowered.TimeInSeconds + 1 ||
         fromLowered.TimeInSeconds > fromPage.TimeInSeconds + 1)) {
        fuzz::Broken();
    }
    fromLowered.TimeInSeconds = fromPage.TimeInSeconds;
    if (!(fromPage == fromLowered)) {
        fuzz::Broken();
    }

    std::wstring title;
    std::wstring titleFromLowered;
    const std::size_t length = ExtractBetween(page, L"<title>", L"</title>", title);
    if (length != title.size() ||
        ExtractBetween(loweredPage, L"<title>", L"</title>", titleFromLowered) != length ||
        title != titleFromLowered || Trim(title) != title) {
        fuzz::Broken();
    }
    return 0;
}
