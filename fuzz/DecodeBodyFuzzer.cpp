#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzText.h"
#include "net/BodyDecoding.h"
#include "net/PageStatus.h"

// The input's last byte picks the Content-Encoding; the rest is the response body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gavelon;
    constexpr std::string_view Encodings[] = {"", "gzip", "deflate"};
    if (size == 0) {
        return 0;
    }
    const std::string_view encoding = Encodings[data[size - 1] % std::size(Encodings)];
    const std::string_view body(reinterpret_cast<const char*>(data), size - 1);

    std::wstring page = L"left over";
    const int status = DecodeBody(body, encoding, page);
    // CutShort: a compressed body that stops before its end, as a cut transfer does.
    if (status != PageStatus::Complete && status != PageStatus::CorruptBody &&
        status != PageStatus::OutOfMemory && status != PageStatus::CutShort) {
        fuzz::Broken();
    }
    if (page.size() > MaxPageBytes ||
        ((status == PageStatus::OutOfMemory || status == PageStatus::CutShort) && !page.empty()) ||
        (encoding.empty() && page.size() > body.size())) {
        fuzz::Broken();
    }
    // Text ends at a zero byte; every character is a code point UTF-8 could carry.
    for (const wchar_t c : page) {
        if (c == L'\0' || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            fuzz::Broken();
        }
    }
    return 0;
}
