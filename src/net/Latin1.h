#pragma once

#include <string>
#include <string_view>

namespace gavelon {

// Appends each byte as the character of the same value, up to the first zero byte.
inline void AppendLatin1UntilZero(std::string_view bytes, std::wstring& text) {
    const std::size_t end = bytes.find('\0');
    const std::string_view kept = bytes.substr(0, end);
    const std::size_t start = text.size();
    text.resize(start + kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        text[start + i] = static_cast<wchar_t>(static_cast<unsigned char>(kept[i]));
    }
}

// The bytes back from text whose characters are all below 256.
inline std::string NarrowLatin1(std::wstring_view text) {
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes[i] = static_cast<char>(static_cast<unsigned char>(text[i]));
    }
    return bytes;
}

}  // namespace gavelon
