#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// Splits a money text such as "US $1,234.56", "EUR 1.234,56" or "12,50 EUR" into its currency
// (upper-cased, "&#163;" written GBP, "S$" SGD unless it is part of "US$", "zł" PLN; white
// space and no-break spaces trimmed) and its amount with a full stop as
// the only decimal mark. A comma third from the end is the decimal mark; any other comma
// groups digits, so "EUR 1,234" gives 1234. The amount is read with ReadDecimal.
void SplitPrice(std::wstring_view text, std::wstring& currency, std::wstring& amount);

}  // namespace gavelon
