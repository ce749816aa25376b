/*
 * Turns a link value's percent escapes back into text by collecting bytes, decoded or re-encoded
 * from plain characters, and converting them once at the end. A character spread over several
 * escapes, such as %C3%A9, is therefore whole before FromUtf8 sees it.
 */
#include "parse/PercentEscapes.h"

#include "base/Utf8.h"

namespace gavelon {
namespace {

// Gives -1 for a character that is no hexadecimal digit, since 0 is a real value.
int HexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'F') {
        return c - L'A' + 10;
    }
    return -1;
}

}  // namespace

std::wstring DecodePercentEscapes(std::wstring_view text) {
    if (text.find(L'%') == std::wstring_view::npos) {
        return std::wstring(text);
    }
    // Escapes stand for bytes, so the whole value is rebuilt as UTF-8 and decoded once.
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        bytes += ToUtf8(text.substr(i, 1));
    }
    return FromUtf8(bytes);
}

}  // namespace gavelon
