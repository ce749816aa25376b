/*
 * Holds a lenient reader for a typed number, which trims and returns a copy, and a stricter shape
 * test, which trims nothing.
 */
#include "core/list/ItemNumberEntry.h"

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

bool IsEbayItemNumber(std::wstring_view text) {
    // The length is tested first, so front() is never called on empty text.
    return text.size() >= 9 && text.size() <= 19 && text.front() != L'0' &&
           std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

}  // namespace gavelon
