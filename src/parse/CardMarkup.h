#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading a search card's markup by its class names, never by its words. Every look stays
// within the stretch [from, to) it is given, so a card is looked at a few times at most.
namespace gavelon {

// The position of `token` as a whole class name inside a start tag (class="a token b",
// class=token), at or after `from` and ending before `to`; npos when there is none.
std::size_t FindClassToken(std::wstring_view page, std::wstring_view token, std::size_t from,
                           std::size_t to);

// The text of the element whose start tag holds `at`: its characters outside of tags up to its
// own end tag (nested elements of the same name are taken in), at most `maxChars` of them,
// with character references decoded and white space collapsed as HTML shows it, then trimmed. Empty
// when the tag does not end before `to`.
std::wstring ElementText(std::wstring_view page, std::size_t at, std::size_t to,
                         std::size_t maxChars);

}  // namespace gavelon
