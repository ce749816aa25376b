#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "parse/MarkerSearch.h"

// Today's item pages carry part of their facts as JSON: the JSON-LD Product block and the
// listing data embedded for the page's scripts. These read single values out of it without
// parsing the whole (several hundred kilobytes of it on a real page).
namespace gavelon {

// The string value of the first `"key":"…"` at or after `from` (before `limit`), unescaped.
// `lowerKey` is the key's name without quotation marks, in lower case.
std::optional<std::wstring> JsonStringAfter(const LoweredPage& page, std::wstring_view lowerKey,
                                            std::size_t from = 0, std::size_t limit = NotFound);

// The raw value text of the first `"key":` at or after `from`: up to the next , } or ],
// without quotation marks. Empty when the key is missing or its value is an object or array.
std::wstring JsonScalarAfter(const LoweredPage& page, std::wstring_view lowerKey,
                             std::size_t from = 0, std::size_t limit = NotFound);

// Seconds since 1970 (UTC) of an ISO 8601 time "YYYY-MM-DDTHH:MM:SS[.fff]Z"; nullopt for any
// other text or an impossible date.
std::optional<std::int64_t> ReadIsoUtc(std::wstring_view text);

// Start and end of the page's JSON-LD block whose type is Product.
struct ScriptBlock {
    std::size_t begin = 0;
    std::size_t end = 0;
};
std::optional<ScriptBlock> FindProductJsonLd(const LoweredPage& page);

}  // namespace gavelon
