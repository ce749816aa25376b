#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

// The most text a page may have, and the most bytes its body may have before inflating:
// memory stays bounded whatever a server sends.
inline constexpr std::size_t MaxPageBytes = std::size_t{32} * 1024 * 1024;

// Whether `text` declares UTF-8 in any common spelling: "charset", then "=" (spaces around it
// allowed), then "utf-8" or "utf8", quoted or not, all in any letter case. The HTML5
// <meta charset="utf-8"> and a Content-Type header's value are both such declarations.
bool DeclaresUtf8(std::string_view text);

// Turns a response body into page text: inflates it when `contentEncoding` is not empty, takes
// each byte as the character of the same value, ends the text (each inflated chunk) at its
// first zero character, and decodes the whole text again as UTF-8 when the response's
// `contentType` or the text itself declares UTF-8, or when neither declares a charset and the
// text is well-formed UTF-8. Returns a PageStatus code; a body or text larger than
// MaxPageBytes gives OutOfMemory and an empty page.
int DecodeBody(std::string_view bytes, std::string_view contentEncoding, std::wstring& page,
               std::string_view contentType = {});

}  // namespace gavelon
