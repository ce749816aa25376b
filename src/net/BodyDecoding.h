#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

// The most text a page may have, and the most bytes its body may have before inflating:
// memory stays bounded whatever a server sends.
inline constexpr std::size_t MaxPageBytes = std::size_t{32} * 1024 * 1024;

// Turns a response body into page text: inflates it when `contentEncoding` is not empty, takes
// each byte as the character of the same value, ends the text (each inflated chunk) at its
// first zero character, and decodes the whole text again as UTF-8 when it declares
// "charset=utf-8" or "charset=UTF-8". Returns a PageStatus code; a body or text larger than
// MaxPageBytes gives OutOfMemory and an empty page.
int DecodeBody(std::string_view bytes, std::string_view contentEncoding, std::wstring& page);

}  // namespace gavelon
