#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// Splits a money text such as "US $1,234.56", "EUR 1.234,56", "12,50 EUR" or "1 002,88 EUR"
// into its currency (upper-cased, "&#163;" written GBP, "S$" SGD unless it is part of "US$",
// "zł" PLN; white space and no-break spaces trimmed; a leading "+" left out; after the amount
// its one word) and its first amount, with a full stop as the only decimal mark: a range
// ("3,858 円 ～ 13,507 円", "$5.00 to $9.00") gives its lower bound. Digits are grouped by
// commas, full stops or spaces followed by three digits; the last mark is the decimal mark
// unless three digits follow it and no mark of the other kind comes before it, so "EUR 1,234"
// gives 1234 and "EUR 5,5" 5.5. The amount is read with ReadDecimal.
void SplitPrice(std::wstring_view text, std::wstring& currency, std::wstring& amount);

}  // namespace gavelon
