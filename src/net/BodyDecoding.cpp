/*
 * Turns a downloaded body into the page's text. DecodeBody inflates it if it has a content
 * encoding, then decodes it as UTF-8 when the content type or the body itself declares that, and
 * as Latin-1 otherwise. The declaration is sought in the raw bytes, which works because it is
 * plain ASCII.
 */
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
        // A body without encoding ends at its first zero byte; without one, find gives npos and
        // substr takes everything.
        text = bytes.substr(0, bytes.find('\0'));
    } else {
        // Does not return on failure: what is in `inflated` is still decoded, so `page` may hold
        // text beside a status other than Complete.
        status = InflateInto(bytes, inflated);
        text = inflated;
    }
    // The byte count is enough room, since neither decoding needs more characters than there are
    // bytes.
    ReserveLargeText(page, text.size());
    if (DeclaresUtf8(contentType) || DeclaresUtf8(text)) {
        AppendFromUtf8(text, page);
    } else {
        AppendLatin1(text, page);
    }
    return status;
}

}  // namespace gavelon
