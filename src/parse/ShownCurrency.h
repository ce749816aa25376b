#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

// The ISO 4217 code of a currency as a search card shows it before or after the amount:
// "USD", "EUR" as they are; "US $" USD, "AU $" AUD, "C $" CAD, "S$"/"SGD" SGD, "£" GBP,
// "€" EUR, "Rs." INR, "zł" PLN, "CHF", "円"/"¥" JPY, "₩"/"원" KRW; a bare "$" is the dollar of the
// site (`site`, an index into SiteTable): AUD on ebay.com.au, CAD on ebay.ca, SGD on ebay.com.sg,
// USD elsewhere. Any other unit is given back as shown, without its spaces.
std::wstring ShownCurrencyCode(std::wstring_view shown, std::size_t site);

}  // namespace gavelon
