#pragma once

#include <string>
#include <string_view>

namespace gavelon {

inline constexpr wchar_t ReplacementCharacter = 0xFFFD;

// wchar_t holds a whole code point on Linux. Surrogates and values beyond U+10FFFF have no
// UTF-8 form and are written as U+FFFD.
inline std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto cp = static_cast<char32_t>(wc);
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            cp = ReplacementCharacter;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// Appends the decoded `bytes` to `out`. Each maximal ill-formed subsequence (overlong forms,
// surrogates, truncated or stray continuation bytes) becomes one U+FFFD; the decoding then
// goes on after it.
inline void AppendFromUtf8(std::string_view bytes, std::wstring& out) {
    // Never more characters than bytes: write in place, then cut to the decoded length.
    const std::size_t start = out.size();
    out.resize(start + bytes.size());
    wchar_t* const first = out.data() + start;
    wchar_t* next = first;
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            *next++ = static_cast<wchar_t>(b0);
            ++i;
            continue;
        }
        int length = 0;
        char32_t cp = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            cp = b0 & 0x0F;
            if (b0 == 0xE0)
                low = 0xA0;
            if (b0 == 0xED)
                high = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            cp = b0 & 0x07;
            if (b0 == 0xF0)
                low = 0x90;
            if (b0 == 0xF4)
                high = 0x8F;
        } else {
            *next++ = ReplacementCharacter;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool complete = true;
        for (int k = 1; k < length; ++k, ++j) {
            const auto b = j < n ? static_cast<unsigned char>(bytes[j]) : 0;
            if (j >= n || b < low || b > high) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        *next++ = complete ? static_cast<wchar_t>(cp) : ReplacementCharacter;
        i = j;
    }
    out.resize(start + static_cast<std::size_t>(next - first));
}

inline std::wstring FromUtf8(std::string_view bytes) {
    std::wstring out;
    AppendFromUtf8(bytes, out);
    return out;
}

}  // namespace gavelon
