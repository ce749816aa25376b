#pragma once

#include <string_view>

namespace gavelon {

// Response header lines, read byte by byte whatever the locale.

// Without the spaces, tabs and line ends around it.
std::string_view TrimBlanks(std::string_view text);
// `text` starts with `lowerPrefix`, ignoring the case of A to Z in `text`.
bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix);

}  // namespace gavelon
