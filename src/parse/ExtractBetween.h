#pragma once

#include <string>
#include <string_view>

#include "parse/MarkerSearch.h"

namespace gavelon {

// Cuts the text between the first `startMarker` and the first `endMarker` after it, both
// found without regard to the case of A to Z; the cut keeps the text's own case, is
// entity-decoded and trimmed. Returns the output's length; both are empty/0 when a marker is
// missing.
std::size_t ExtractBetween(std::wstring_view text, std::wstring_view startMarker,
                           std::wstring_view endMarker, std::wstring& out);

// The same result, searching the page's lowered copy instead of lowering on every call.
std::size_t ExtractBetween(const LoweredPage& page, std::wstring_view startMarker,
                           std::wstring_view endMarker, std::wstring& out);

}  // namespace gavelon
