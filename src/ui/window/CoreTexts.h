#pragma once

#include <QString>

#include <string_view>

namespace gavelon {

// A text the core made, in the window's language. The core knows no Qt, so its fixed texts
// (column titles, messages, "Ended", ...) are looked up here whole; any other text, such as
// an eBay item's name or a text with numbers in it, passes as it is.
QString CoreText(std::wstring_view text);

}  // namespace gavelon
