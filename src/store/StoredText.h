#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// A text column as stored. Gavelon writes UTF-8; lists kept by the Windows program hold the
// bytes of its ANSI code page, Windows-1252 on western systems. A text that is not valid
// UTF-8 is read as Windows-1252.
std::wstring FromStoredText(std::string_view bytes);

}  // namespace gavelon
