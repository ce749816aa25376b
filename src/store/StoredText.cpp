#include "store/StoredText.h"

#include <array>
#include <cstddef>

#include "base/Utf8.h"

namespace gavelon {
namespace {

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves undefined keep their value, as
// Windows itself converts them.
constexpr std::array<wchar_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::wstring FromWindows1252(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = byte >= 0x80 && byte <= 0x9F ? Windows1252High[byte - 0x80]
                                               : static_cast<wchar_t>(byte);
    }
    return text;
}

}  // namespace

std::wstring FromStoredText(std::string_view bytes) {
    std::wstring text = FromUtf8(bytes);
    // Valid UTF-8 comes back byte for byte; anything else held a replacement character.
    if (ToUtf8(text) == bytes) {
        return text;
    }
    return FromWindows1252(bytes);
}

}  // namespace gavelon
