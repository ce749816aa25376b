#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

// An address longer than this names no photo worth fetching; it would only swell the list.
inline constexpr std::size_t LongestPhotoAddress = 2048;

// The photo address a page or an answer names, fit to be kept and fetched: without white
// space at either end, an http or https address (scheme in any case) with a host, no white
// space or control character inside. eBay's image host named over plain http is asked over
// https instead. Empty for anything else.
std::wstring UsablePhotoAddress(std::wstring_view named);

}  // namespace gavelon
