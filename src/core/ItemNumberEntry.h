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

}  // namespace gavelon
