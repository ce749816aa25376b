#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// The text as a search compares it: lower case, and Latin letters without their accents
// ("Kämera" and "KAMERA" both give "kamera"; "ß" gives "ss", "æ" "ae", "œ" "oe"). Greek and
// Cyrillic capitals are lowered too; other characters stay as they are.
std::wstring FoldedForSearch(std::wstring_view text);

}  // namespace gavelon
