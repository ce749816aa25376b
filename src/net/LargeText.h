#pragma once

#include <cstddef>
#include <string>

namespace gavelon {

// Makes room for `length` more characters. For a large page the room is mapped at once, in
// 2 MiB pages where the system allows it: writing a whole page's text would otherwise take one
// page fault per 4 KiB, which costs more than the decoding itself.
template <typename Char>
void ReserveLargeText(std::basic_string<Char>& text, std::size_t length);

}  // namespace gavelon
