#include "base/SearchPageAddress.h"

#include <charconv>
#include <cmath>

#include "base/PageUrls.h"
#include "base/SiteTable.h"

namespace gavelon {
namespace {

// Whole amounts without decimals ("50"), others with two ("12.50"), with a full stop whatever
// the locale; never in exponent form.
std::wstring PriceValue(double price) {
    // Room for the longest fixed form of a double: 309 digits, the point and two decimals.
    char text[400];
    const int decimals = price == std::floor(price) && price < 1e15 ? 0 : 2;
    const auto written =
        std::to_chars(text, text + sizeof text, price, std::chars_format::fixed, decimals);
    return std::wstring(text, written.ptr);
}

}  // namespace

namespace {

// The address with the query's words, then `filters`, then its own filters, then the order.
std::wstring AddressOf(const SearchQuery& query, std::wstring_view filters,
                       std::wstring_view order) {
    const std::size_t site = query.Site < SiteCount ? query.Site : UnitedStatesSite;
    std::wstring address = L"http://www.";
    address += SiteTable[site].Domain;
    address += L"/sch/i.html?_nkw=";
    address += EscapeUrlValue(query.Keywords);
    address += filters;
    if (query.AuctionsOnly) {
        address += L"&LH_Auction=1";
    }
    if (query.MaxPrice > 0.0 && std::isfinite(query.MaxPrice)) {
        address += L"&_udhi=";
        address += PriceValue(query.MaxPrice);
    }
    address += L"&_sop=";
    address += order;
    return address;
}

}  // namespace

std::wstring SearchPageAddress(const SearchQuery& query) {
    return AddressOf(query, {}, L"1");
}

std::wstring SoldSearchPageAddress(const SearchQuery& query) {
    return AddressOf(query, L"&LH_Sold=1&LH_Complete=1", L"13");
}

}  // namespace gavelon
