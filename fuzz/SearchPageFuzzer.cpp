/*
 * Aborts when ReadSearchPage returns matches from a page it calls unreadable, returns too many, or
 * returns one whose fields break their bounds.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzText.h"
#include "base/SiteTable.h"
#include "parse/SearchPage.h"

// Reads the input as a search result page; the last byte picks the site. Whatever the page
// holds, the matches stay within their bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    // The site is taken from the last byte, so an empty input has to leave first.
    if (size == 0) {
        return 0;
    }
    const std::size_t site = data[size - 1] % SiteCount;
    const std::wstring page =
        fuzz::WideText(std::string_view(reinterpret_cast<const char*>(data), size - 1));
    // A fixed reading time makes a finding repeatable, since end times are judged against it.
    constexpr std::int64_t ReadAt = 1784662680;
    const SearchPageReading reading = ReadSearchPage(page, site, ReadAt);
    if (!reading.Readable && !reading.Matches.empty()) {
        fuzz::Broken();
    }
    if (reading.Matches.size() > MostSearchMatches) {
        fuzz::Broken();
    }
    for (const SearchMatch& match : reading.Matches) {
        const bool numberOk =
            match.ItemNumber.size() >= 9 && match.ItemNumber.size() <= 19 &&
            match.ItemNumber.find_first_not_of(L"0123456789") == std::wstring::npos;
        // An end time is 0 or no earlier than the reading: ReadAt itself passes, ReadAt - 1 does
        // not.
        const bool endOk = match.EndUtc == 0 || match.EndUtc >= ReadAt;
        if (!numberOk || !endOk || match.Name.size() > 400 || match.Seller.size() > 64 ||
            match.Currency.size() > 64 || match.Source != SampleSource::Page) {
            fuzz::Broken();
        }
    }
    return 0;
}
