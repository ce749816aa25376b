#pragma once

#include <string>
#include <string_view>

namespace gavelon::inspect {

// Turns a downloaded body into text as the HTTP agent does: each byte becomes the character of
// the same value, and a page that declares charset=utf-8 (in that case or all in capitals) is
// decoded as UTF-8 instead.
std::wstring PageBytesToText(std::string_view bytes);

}  // namespace gavelon::inspect
