/*
 * Builds a search page's address from the site's domain and the query's fields. EndingWithinHours
 * has no parameter here, so that limit has to be applied to the matches afterwards, as
 * KeepEndingWithin does.
 */
#include "base/SearchPageAddress.h"

#include <cmath>
#include <cstdio>

#include "base/PageUrls.h"
#include "base/SiteTable.h"

namespace gavelon {
namespace {

// Whole amounts without decimals ("50"), others with two ("12.50"); never in the C locale's
// exponent form.
std::wstring PriceValue(double price) {
    char text[64];
    if (price == std::floor(price) && price < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", price);
    } else {
        std::snprintf(text, sizeof text, "%.2f", price);
    }
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

std::wstring SearchPageAddress(const SearchQuery& query) {
    // An index past the table falls back to the United States row instead of reading beyond the
    // end.
    const std::size_t site = query.Site < SiteCount ? query.Site : UnitedStatesSite;
    std::wstring address = L"http://www.";
    address += SiteTable[site].Domain;
    address += L"/sch/i.html?_nkw=";
    address += EscapeUrlValue(query.Keywords);
    if (query.AuctionsOnly) {
        address += L"&LH_Auction=1";
    }
    // Infinity passes the first test and would be printed as "inf"; NaN fails it.
    if (query.MaxPrice > 0.0 && std::isfinite(query.MaxPrice)) {
        address += L"&_udhi=";
        address += PriceValue(query.MaxPrice);
    }
    address += L"&_sop=1";
    return address;
}

}  // namespace gavelon
