/*
 * Picks single JSON values out of a page by searching for the quoted key and reading what follows,
 * without tracking nesting. ValueStart finds the place for both value readers, which then differ
 * in how they find the end: one decodes a string up to its closing quotation mark, the other cuts
 * raw text at the next delimiter. ReadIsoUtc turns a time found this way into seconds, and
 * FindProductJsonLd gives the bounds within which a caller can search for Product keys.
 */
#include "parse/DetailsTodayData.h"

#include <ctime>

#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr std::wstring_view JsonLdStart = L"application/ld+json";
constexpr std::wstring_view ScriptEnd = L"</script";
constexpr std::wstring_view ProductType = L"\"@type\":\"product\"";

// The limit applies to where the key starts, not to its value. A caller that passes `at` and `at +
// 1` therefore accepts only a key exactly at `at`. The colon must follow the quotation mark
// directly.
std::size_t ValueStart(const LoweredPage& page, std::wstring_view lowerKey, std::size_t from,
                       std::size_t limit) {
    const std::wstring marker = L"\"" + std::wstring(lowerKey) + L"\":";
    const std::size_t at = page.Find(marker, from);
    return at == NotFound || at >= limit ? NotFound : at + marker.size();
}

int HexValue(wchar_t c) {
    if (IsAsciiDigit(c)) {
        return c - L'0';
    }
    const wchar_t lower = LowerAsciiChar(c);
    return lower >= L'a' && lower <= L'f' ? lower - L'a' + 10 : -1;
}

// The four hexadecimal digits at `at`, or -1.
long ReadCodeUnit(std::wstring_view text, std::size_t at) {
    if (at + 4 > text.size()) {
        return -1;
    }
    long value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0) {
            return -1;
        }
        // Each digit shifts the earlier ones up by four bits: "00e9" ends as 14 * 16 + 9 = 233.
        value = value * 16 + digit;
    }
    return value;
}

// Reads the escape after the backslash at `at` into `out`; returns the position after it.
std::size_t Unescape(std::wstring_view text, std::size_t at, std::wstring& out) {
    // A backslash that ends the text stands for itself; the returned position then lies past the
    // end, which stops the caller's loop.
    const wchar_t c = at + 1 < text.size() ? text[at + 1] : L'\\';
    switch (c) {
        case L'n':
            out += L'\n';
            return at + 2;
        case L't':
            out += L'\t';
            return at + 2;
        case L'u': {
            long unit = ReadCodeUnit(text, at + 2);
            // Without four hexadecimal digits the "u" is kept and reading goes on right after it,
            // so no text is lost.
            if (unit < 0) {
                out += c;
                return at + 2;
            }
            std::size_t next = at + 6;
            const long low = next + 1 < text.size() && text[next] == L'\\' && text[next + 1] == L'u'
                                 ? ReadCodeUnit(text, next + 2)
                                 : -1;
            // Characters above U+FFFF come as two escapes. D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600, and both escapes are consumed.
            if (unit >= 0xD800 && unit < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                next += 6;
            }
            out += static_cast<wchar_t>(unit);
            return next;
        }
        default:  // \" \\ \/ and the rest stand for themselves
            out += c;
            return at + 2;
    }
}

}  // namespace

// A missing key, a value that is not a string and a string without its end give nullopt, while an
// empty string is returned as a value.
std::optional<std::wstring> JsonStringAfter(const LoweredPage& page, std::wstring_view lowerKey,
                                            std::size_t from, std::size_t limit) {
    const std::wstring_view text = page.Text();
    const std::size_t start = ValueStart(page, lowerKey, from, limit);
    if (start == NotFound || start >= text.size() || text[start] != L'"') {
        return std::nullopt;
    }
    std::wstring value;
    // The step has no fixed size, since an escape takes 2, 6 or 12 characters. Unescape also
    // consumes an escaped quotation mark, so it cannot end the string here.
    for (std::size_t i = start + 1; i < text.size();) {
        if (text[i] == L'"') {
            return value;
        }
        if (text[i] == L'\\') {
            i = Unescape(text, i, value);
        } else {
            value += text[i++];
        }
    }
    return std::nullopt;  // cut off
}

std::wstring JsonScalarAfter(const LoweredPage& page, std::wstring_view lowerKey, std::size_t from,
                             std::size_t limit) {
    const std::wstring_view text = page.Text();
    const std::size_t start = ValueStart(page, lowerKey, from, limit);
    if (start == NotFound) {
        return {};
    }
    const std::size_t end = text.find_first_of(L",}]", start);
    if (end == NotFound) {
        return {};
    }
    std::wstring_view value = TrimView(text.substr(start, end - start));
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') {
        value = value.substr(1, value.size() - 2);
    }
    // A leftover bracket or quotation mark shows that the cut fell inside an object, an array or a
    // string with a comma in it: "a,b" leaves an unpaired quotation mark and gives empty.
    return value.find_first_of(L"{[\"") == NotFound ? std::wstring(value) : std::wstring();
}

std::optional<std::int64_t> ReadIsoUtc(std::wstring_view text) {
    // Digits at fixed places, separators between them.
    constexpr std::wstring_view Shape = L"dddd-dd-ddTdd:dd:dd";
    // The extra character guarantees that there is a zone to look at after the 19 fixed places.
    if (text.size() < Shape.size() + 1) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        if (Shape[i] == L'd' ? !IsAsciiDigit(text[i]) : text[i] != Shape[i]) {
            return std::nullopt;
        }
    }
    std::size_t zone = Shape.size();
    // A fraction is skipped, not rounded: 06.999 counts as second 6.
    if (text[zone] == L'.') {
        ++zone;
        while (zone < text.size() && IsAsciiDigit(text[zone])) {
            ++zone;
        }
    }
    if (zone + 1 != text.size() || text[zone] != L'Z') {
        return std::nullopt;
    }
    const auto field = [text](std::size_t at, std::size_t length) {
        return ReadWholeNumber(text.substr(at, length));
    };
    // The fields count years from 1900 and months from 0, so 2026-09-24 becomes 126, 8 and 24.
    std::tm broken{};
    broken.tm_year = field(0, 4) - 1900;
    broken.tm_mon = field(5, 2) - 1;
    broken.tm_mday = field(8, 2);
    broken.tm_hour = field(11, 2);
    broken.tm_min = field(14, 2);
    broken.tm_sec = field(17, 2);
    // timegm normalizes its argument in place, so the fields as read must be copied first.
    const std::tm asked = broken;
    const std::time_t seconds = timegm(&broken);
    // timegm carries a 31 April into May: such a text names no time.
    if (broken.tm_mon != asked.tm_mon || broken.tm_mday != asked.tm_mday ||
        broken.tm_hour != asked.tm_hour || broken.tm_min != asked.tm_min ||
        broken.tm_sec != asked.tm_sec) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds);
}

std::optional<ScriptBlock> FindProductJsonLd(const LoweredPage& page) {
    std::size_t product = page.Find(ProductType);
    // `product` moves forward only when it lies before the current block. A mark beyond this block
    // is kept for the next one, and a mark outside any JSON-LD block does not count.
    for (std::size_t at = page.Find(JsonLdStart); at != NotFound && product != NotFound;) {
        const std::size_t end = page.Find(ScriptEnd, at);
        // A script that is never closed runs to the end of the page and is the last one examined.
        const std::size_t blockEnd = end == NotFound ? page.Text().size() : end;
        if (product < at) {
            product = page.Find(ProductType, at);
        }
        if (product != NotFound && product < blockEnd) {
            return ScriptBlock{at, blockEnd};
        }
        at = end == NotFound ? NotFound : page.Find(JsonLdStart, end);
    }
    return std::nullopt;
}

}  // namespace gavelon
