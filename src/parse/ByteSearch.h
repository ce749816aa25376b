#pragma once

#include <cstddef>
#include <string_view>

namespace gavelon {

// First position at or after `from` where `needle` occurs in `text`, or npos. Sixteen
// positions at a time are screened by the needle's first and last byte, so a search over a
// page costs a small part of one pass of copying it.
std::size_t FindBytes(std::string_view text, std::string_view needle, std::size_t from = 0);

}  // namespace gavelon
