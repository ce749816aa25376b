#include "core/ItemNumberEntry.h"

#include <algorithm>

namespace gavelon {

std::optional<std::wstring> ReadItemNumber(std::wstring_view entry) {
    // The fixed ASCII set, so that the locale cannot change what counts as white space.
    constexpr std::wstring_view WhiteSpace = L" \t\n\v\f\r";
    const std::size_t first = entry.find_first_not_of(WhiteSpace);
    if (first == std::wstring_view::npos) {
        return std::nullopt;
    }
    const std::size_t last = entry.find_last_not_of(WhiteSpace);
    const std::wstring_view number = entry.substr(first, last - first + 1);
    const bool digitsOnly =
        std::all_of(number.begin(), number.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (!digitsOnly || number.size() > MaxItemNumberDigits) {
        return std::nullopt;
    }
    return std::wstring(number);
}

}  // namespace gavelon
