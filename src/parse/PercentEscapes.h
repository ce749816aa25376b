#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// Links write some characters of a value as %XX escapes of its UTF-8 bytes ("ciao*bella%21"
// for ciao*bella!). Every well-formed escape is decoded; a "%" not followed by two hexadecimal
// digits stays as it is, and bytes that form no UTF-8 character become U+FFFD.
std::wstring DecodePercentEscapes(std::wstring_view text);

}  // namespace gavelon
