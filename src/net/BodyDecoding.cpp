#include "net/BodyDecoding.h"

#include "base/Utf8.h"
#include "net/Inflate.h"
#include "net/LargeText.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Whether `text` at `at` starts with `lowerWord`, in any letter case.
bool StartsWithWord(std::string_view text, std::size_t at, std::string_view lowerWord) {
    // `at` must not be past the end, or the unsigned subtraction would wrap; SkipSpaces stops at
    // text.size() at the latest.
    if (text.size() - at < lowerWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerWord.size(); ++i) {
        if (LowerAscii(text[at + i]) != lowerWord[i]) {
            return false;
        }
    }
    return true;
}

std::size_t SkipSpaces(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

}  // namespace

namespace {

// Whether `text` holds "charset=" with any value (spaces around "=" allowed).
bool DeclaresCharset(std::string_view text) {
    constexpr std::string_view Charset = "charset";
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (StartsWithWord(text, at, Charset)) {
            const std::size_t value = SkipSpaces(text, at + Charset.size());
            if (value < text.size() && text[value] == '=') {
                return true;
            }
        }
    }
    return false;
}

// Whether every byte sequence is a well-formed UTF-8 character (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsWellFormedUtf8(std::string_view bytes) {
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            low = b0 == 0xE0 ? 0xA0 : 0x80;
            high = b0 == 0xED ? 0x9F : 0xBF;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            low = b0 == 0xF0 ? 0x90 : 0x80;
            high = b0 == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (n - i < static_cast<std::size_t>(length)) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if (b < low || b > high) {
                return false;
            }
            low = 0x80;
            high = 0xBF;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

bool DeclaresUtf8(std::string_view text) {
    constexpr std::string_view Charset = "charset";
    // The search goes on past a "charset" without a UTF-8 value, so a later declaration still
    // counts. Spaces and one opening quote are skipped: charset = "UTF-8" matches.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!StartsWithWord(text, at, Charset)) {
            continue;
        }
        std::size_t value = SkipSpaces(text, at + Charset.size());
        if (value >= text.size() || text[value] != '=') {
            continue;
        }
        value = SkipSpaces(text, value + 1);
        if (value < text.size() && (text[value] == '"' || text[value] == '\'')) {
            ++value;
        }
        if (StartsWithWord(text, value, "utf-8") || StartsWithWord(text, value, "utf8")) {
            return true;
        }
    }
    return false;
}

namespace {

// Each byte becomes the character of the same value.
void AppendLatin1(std::string_view bytes, std::wstring& text) {
    const std::size_t start = text.size();
    text.resize(start + bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Goes through unsigned char because char may be signed: byte 0xE9 has to become U+00E9,
        // not a sign-extended value.
        text[start + i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    }
}

}  // namespace

int DecodeBody(std::string_view bytes, std::string_view contentEncoding, std::wstring& page,
               std::string_view contentType) {
    page.clear();
    if (bytes.size() > MaxPageBytes) {
        return PageStatus::OutOfMemory;
    }
    // The page's characters, one byte each, before any UTF-8 decoding.
    std::string inflated;
    std::string_view text;
    int status = PageStatus::Complete;
    if (contentEncoding.empty()) {
        text = bytes.substr(0, bytes.find('\0'));
    } else {
        status = InflateInto(bytes, inflated);
        text = inflated;
    }
    ReserveLargeText(page, text.size());
    // A page that declares no charset and is well-formed UTF-8 is UTF-8, as browsers sniff it:
    // eBay serves UTF-8, and text in a one-byte character set is hardly ever well-formed UTF-8
    // by chance (ASCII reads the same either way).
    const bool utf8 =
        DeclaresUtf8(contentType) || DeclaresUtf8(text) ||
        (!DeclaresCharset(contentType) && !DeclaresCharset(text) && IsWellFormedUtf8(text));
    if (utf8) {
        AppendFromUtf8(text, page);
    } else {
        AppendLatin1(text, page);
    }
    return status;
}

}  // namespace gavelon
