/*
 * Trims, changes case, replaces, collapses and converts text without consulting a locale. The
 * number readers share the two skip helpers, which move an index forward and stop at the end of
 * the text, and they answer bad input with a plain value instead of an error. The view-returning
 * trims point into the caller's characters, so their results last no longer than that text.
 */
#include "parse/Text.h"

#include <charconv>
#include <climits>
#include <string>

namespace gavelon {

bool IsWhiteSpace(wchar_t c) {
    switch (c) {
        case L' ':
        case L'\t':
        case L'\n':
        case L'\v':
        case L'\f':
        case L'\r':
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            // The gap between the two ranges is U+2007, the figure space, which forbids a line
            // break just as U+00A0 does.
            return (c >= 0x2000 && c <= 0x2006) || (c >= 0x2008 && c <= 0x200A);
    }
}

namespace {

template <typename IsSpace>
std::wstring_view TrimWhere(std::wstring_view text, IsSpace isSpace) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    // Stopping at `begin` keeps a text made up wholly of spaces from running backwards past its
    // start; it gives an empty view.
    while (end > begin && isSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

}  // namespace

std::wstring_view TrimView(std::wstring_view text) {
    return TrimWhere(text, IsWhiteSpace);
}

std::wstring Trim(std::wstring_view text) {
    return std::wstring(TrimView(text));
}

std::wstring_view TrimPageSpaceView(std::wstring_view text) {
    return TrimWhere(text, [](wchar_t c) { return IsWhiteSpace(c) || c == 0x00A0; });
}

// The result has the same length as the input, so a position found in the lowered copy is valid in
// the original too. The title reader depends on this.
std::wstring LowerAscii(std::wstring_view text) {
    std::wstring out(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = LowerAsciiChar(text[i]);
    }
    return out;
}

std::wstring UpperAscii(std::wstring_view text) {
    std::wstring out(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[i] = UpperAsciiChar(text[i]);
    }
    return out;
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    if (from.empty()) {
        return;
    }
    std::size_t position = text.find(from);
    if (position == std::wstring::npos) {
        return;
    }
    std::wstring out;
    out.reserve(text.size());
    std::size_t copied = 0;
    // Searching goes on in the untouched original, just past the last match: "aaa" with "aa"
    // replaced by "a" matches once at 0, then the remaining "a" is appended, giving "aa". As
    // `text` is assigned last, `from` and `to` may point into it.
    while (position != std::wstring::npos) {
        out.append(text, copied, position - copied);
        out += to;
        copied = position + from.size();
        position = text.find(from, copied);
    }
    out.append(text, copied);
    text = std::move(out);
}

namespace {

std::size_t SkipWhiteSpace(std::wstring_view text, std::size_t i) {
    while (i < text.size() && IsWhiteSpace(text[i])) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(std::wstring_view text, std::size_t i) {
    while (i < text.size() && IsAsciiDigit(text[i])) {
        ++i;
    }
    return i;
}

}  // namespace

int ReadWholeNumber(std::wstring_view text) {
    std::size_t i = SkipWhiteSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    // Accumulated as a negative number so that INT_MIN itself is reachable.
    long long value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        value = value * 10 - (text[i] - L'0');
        // Leaving at the first value out of range also keeps `value` from overflowing on a very
        // long run of digits.
        if (value < INT_MIN) {
            return negative ? INT_MIN : INT_MAX;
        }
    }
    if (negative) {
        return static_cast<int>(value);
    }
    // The positive range is one shorter than the negative: "2147483648" passes the loop's check as
    // INT_MIN, and is brought down to INT_MAX here.
    return value < -INT_MAX ? INT_MAX : static_cast<int>(-value);
}

double ReadDecimal(std::wstring_view text) {
    std::size_t begin = SkipWhiteSpace(text, 0);
    bool negative = false;
    if (begin < text.size() && (text[begin] == L'+' || text[begin] == L'-')) {
        negative = text[begin] == L'-';
        ++begin;
    }
    std::size_t end = SkipDigits(text, begin);
    bool anyDigit = end > begin;
    if (end < text.size() && text[end] == L'.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        // Digits on either side of the point are enough, so "5." and ".5" are numbers while "."
        // alone is not.
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit) {
        return 0.0;
    }
    if (end < text.size() && (text[end] == L'e' || text[end] == L'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == L'+' || text[exponent] == L'-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = SkipDigits(text, exponent);
        // An "e" without digits after it is not part of the number: "12em" reads as 12.
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // The matched characters are all ASCII, so narrowing them is exact. from_chars takes no "+"
    // and the only one left here is the exponent's.
    std::string narrow;
    narrow.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] != L'+') {
            narrow += static_cast<char>(text[i]);
        }
    }
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    // A value outside the double range, such as "1e999", ends here and gives 0 instead of
    // infinity.
    if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::wstring FormatAmount(double amount) {
    // Room for the longest fixed form of a double: 309 digits, sign, point and two decimals.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the end of the text has to come from `result.ptr`.
    return std::wstring(buffer, result.ptr);
}

std::wstring CollapseHtmlSpace(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    bool space = false;
    for (const wchar_t c : text) {
        if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\f' || c == L'\r') {
            // A space is only noted here and written once another character follows, which drops
            // trailing runs; while `out` is empty it is not even noted, which drops leading ones.
            // " a \n b " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) {
            out += L' ';
            space = false;
        }
        out += c;
    }
    return out;
}

}  // namespace gavelon
