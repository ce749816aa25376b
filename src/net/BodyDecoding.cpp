#include "net/BodyDecoding.h"

#include "base/Utf8.h"
#include "net/Inflate.h"
#include "net/LargeText.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

// Only "charset=utf-8" and "charset=UTF-8" count; a page that declares UTF-8 otherwise stays
// as it is. One pass, as the declaration is usually near the top of a long page.
bool DeclaresUtf8(std::string_view text) {
    constexpr std::string_view Charset = "charset=";
    for (std::size_t at = text.find(Charset); at != std::string_view::npos;
         at = text.find(Charset, at + 1)) {
        const std::string_view value = text.substr(at + Charset.size(), 5);
        if (value == "utf-8" || value == "UTF-8") {
            return true;
        }
    }
    return false;
}

// Each byte becomes the character of the same value.
void AppendLatin1(std::string_view bytes, std::wstring& text) {
    const std::size_t start = text.size();
    text.resize(start + bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[start + i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
    }
}

}  // namespace

int DecodeBody(std::string_view bytes, std::string_view contentEncoding, std::wstring& page) {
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
    if (DeclaresUtf8(text)) {
        AppendFromUtf8(text, page);
    } else {
        AppendLatin1(text, page);
    }
    return status;
}

}  // namespace gavelon
