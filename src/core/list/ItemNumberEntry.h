#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// The database's item filter has room for this many digits.
inline constexpr std::size_t MaxItemNumberDigits = 22;

// The item number typed into the entry: white space trimmed from both ends,
// then 1 to MaxItemNumberDigits digits 0 to 9 and nothing else. Nullopt for anything else.
std::optional<std::wstring> ReadItemNumber(std::wstring_view entry);

// A number as eBay hands them out: 9 to 19 digits, the first not 0. Free text is read for
// these only, so that the years, prices and counts in it are passed over.
bool IsEbayItemNumber(std::wstring_view text);

}  // namespace gavelon
