#pragma once

#include <string>
#include <string_view>

// Text basics shared by every layer. None of them looks at the C or C++ locale: pages are
// read, and amounts printed, the same way whatever LC_ALL says.
namespace gavelon {

// Space, \t \n \v \f \r and the Unicode spaces U+1680, U+2000-U+2006, U+2008-U+200A, U+2028,
// U+2029, U+205F and U+3000. The no-break space U+00A0 is not white space.
bool IsWhiteSpace(wchar_t c);

inline bool IsAsciiDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// Without white space at either end.
std::wstring_view TrimView(std::wstring_view text);
std::wstring Trim(std::wstring_view text);

// Without white space or no-break spaces (U+00A0) at either end: page texts carry the
// no-break space around currencies, amounts and counts.
std::wstring_view TrimPageSpaceView(std::wstring_view text);

// As HTML shows a text: each run of space, tab, line feed, form feed and carriage return as one
// space, none at either end. No-break spaces stay as they are.
std::wstring CollapseHtmlSpace(std::wstring_view text);

inline wchar_t LowerAsciiChar(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? c + (L'a' - L'A') : c;
}
inline wchar_t UpperAsciiChar(wchar_t c) {
    return c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c;
}

// Only the letters A to Z (a to z) change; every other character is copied as it is.
std::wstring LowerAscii(std::wstring_view text);
std::wstring UpperAscii(std::wstring_view text);

// Replaces every occurrence from left to right; replacement text is not searched again.
void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to);

// Leading white space, an optional sign, then the longest run of digits; the rest is ignored.
// No digits gives 0; values beyond the int range stop at its ends.
int ReadWholeNumber(std::wstring_view text);

// Leading white space, an optional sign, digits with an optional full stop and fraction, an
// optional exponent; the rest is ignored. No leading number, or one beyond the double range,
// gives 0.
double ReadDecimal(std::wstring_view text);

// The amount with two decimals and a full stop, as "%.2f" prints it in the C locale.
std::wstring FormatAmount(double amount);

}  // namespace gavelon
