/*
 * Splits the input into a pattern, a site and a date text, and checks that a successful
 * ParseDateTime gives a time from 0 to LatestDateTime. The local time zone is fixed once, before
 * the first input.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <string>

#include "FuzzText.h"
#include "base/CivilTime.h"
#include "base/SiteTable.h"
#include "parse/DateTime.h"

namespace {

// The three patterns the program reads with; a fourth choice takes the pattern from the input.
constexpr std::array<std::wstring_view, 3> ProgramPatterns = {
    L"mmm-dd-yy HH:MM:SS Z", L"dd-mmm-yy HH:MM:SS Z", L"A, dd mmm, yyyy HH:MM:SS Z"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gavelon::fuzz::UseFixedTimeZone();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    FuzzedDataProvider input(data, size);
    // The range includes both ends: 0 to 2 pick a program pattern, and 3 takes up to 64 characters
    // of the input as the pattern.
    const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, ProgramPatterns.size());
    const std::wstring pattern = choice < ProgramPatterns.size()
                                     ? std::wstring(ProgramPatterns[choice])
                                     : fuzz::WideText(input.ConsumeRandomLengthString(64));
    const std::size_t site = input.ConsumeIntegralInRange<std::size_t>(0, SiteCount - 1);
    const std::wstring text = fuzz::WideText(input.ConsumeRemainingBytesAsString());

    // Starting at -1 exposes a parser that reports success without setting the time.
    std::int64_t seconds = -1;
    if (ParseDateTime(text, pattern, MonthNames, SiteTimeZone(site), seconds) &&
        (seconds < 0 || seconds > LatestDateTime)) {
        fuzz::Broken();
    }
    return 0;
}
