/*
 * Turns the currency unit printed beside an amount into a code. The text is first stripped of
 * spaces and upper-cased, then a bare dollar sign is settled by the site, then the table of signs
 * is searched. A text that matches neither comes back in its stripped form.
 */
#include "parse/ShownCurrency.h"

#include "base/SiteTable.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

struct CurrencySign {
    std::wstring_view shown;  // upper case, without spaces
    std::wstring_view code;
};

constexpr CurrencySign Signs[] = {
    {L"US$", L"USD"},     {L"AU$", L"AUD"},      {L"C$", L"CAD"},     {L"CA$", L"CAD"},
    {L"S$", L"SGD"},      {L"SGD", L"SGD"},      {L"\u00a3", L"GBP"}, {L"GBP", L"GBP"},
    {L"\u20ac", L"EUR"},  {L"RS.", L"INR"},      {L"RS", L"INR"},     {L"INR", L"INR"},
    {L"Z\u0141", L"PLN"}, {L"PLN", L"PLN"},      {L"CHF", L"CHF"},    {L"\u5186", L"JPY"},
    {L"\u00a5", L"JPY"},  {L"JP\u00a5", L"JPY"}, {L"\u20a9", L"KRW"}, {L"\uc6d0", L"KRW"},
};

std::wstring_view SiteDollar(std::size_t site) {
    if (site >= SiteCount) {
        return L"USD";
    }
    const std::wstring_view code = SiteTable[site].SiteCode;
    if (code == L"AU") {
        return L"AUD";
    }
    if (code == L"CA") {
        return L"CAD";
    }
    if (code == L"SG") {
        return L"SGD";
    }
    return L"USD";
}

}  // namespace

std::wstring ShownCurrencyCode(std::wstring_view shown, std::size_t site) {
    std::wstring compact;
    for (const wchar_t c : shown) {
        if (!IsWhiteSpace(c) && c != 0xA0) {
            // UpperAsciiChar leaves ł alone, so it is raised by hand; otherwise "zł" would not
            // match the table's "ZŁ".
            compact += c == L'\u0142' ? L'\u0141' : UpperAsciiChar(c);
        }
    }
    if (compact == L"$") {
        return std::wstring(SiteDollar(site));
    }
    for (const CurrencySign& sign : Signs) {
        if (sign.shown == compact) {
            return std::wstring(sign.code);
        }
    }
    // Codes without a row of their own, such as "USD", pass through here. ASCII letters come back
    // in upper case: "kr" gives "KR".
    return compact;
}

}  // namespace gavelon
