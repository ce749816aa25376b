#include "PageBytes.h"

#include "core/Utf8.h"

namespace gavelon::inspect {

std::wstring PageBytesToText(std::string_view bytes) {
    // Byte-per-character text holds the same ASCII sequence as the bytes, so the declaration
    // can be looked for in the bytes themselves.
    if (bytes.find("charset=utf-8") != std::string_view::npos ||
        bytes.find("charset=UTF-8") != std::string_view::npos) {
        return FromUtf8(bytes);
    }
    std::wstring text(bytes.size(), L'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

}  // namespace gavelon::inspect
