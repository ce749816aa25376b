#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

// The words of an item's name that tell it apart, for a search of what such items sold for:
// filler words ("the", "with", "und"), sellers' shouting ("NEW", "L@@K", "rare", "free
// shipping") and marks are dropped, a word given twice is kept once, and at most `most` are
// kept, in the name's order. The caller may let the user edit the result.
std::wstring TellingWords(std::wstring_view name, std::size_t most = 6);

}  // namespace gavelon
