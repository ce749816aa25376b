/*
 * Accepts an entry only if its trimmed text is all ASCII digits; emptiness is checked separately
 * because all_of is true for an empty range.
 */
#include "core/ItemNumberEntry.h"

#include <algorithm>

#include "parse/Text.h"

namespace gavelon {

std::optional<std::wstring> ReadItemNumber(std::wstring_view entry) {
    const std::wstring_view number = TrimView(entry);
    if (number.empty() || number.size() > MaxItemNumberDigits ||
        !std::all_of(number.begin(), number.end(), IsAsciiDigit)) {
        return std::nullopt;
    }
    return std::wstring(number);
}

}  // namespace gavelon
