#include "parse/Price.h"

#include "parse/Text.h"

namespace gavelon {
namespace {

bool IsMark(wchar_t c) {
    return c == L',' || c == L'.';
}

// Spaces that group digits: "1 002,88 EUR", with a no-break or narrow no-break space too.
bool IsGroupSpace(wchar_t c) {
    return c == L' ' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

bool DigitAt(std::wstring_view text, std::size_t at) {
    return at < text.size() && IsAsciiDigit(text[at]);
}

// A space at `at` groups digits when exactly three digits follow it.
bool SpaceGroupsDigits(std::wstring_view text, std::size_t at) {
    return IsGroupSpace(text[at]) && DigitAt(text, at + 1) && DigitAt(text, at + 2) &&
           DigitAt(text, at + 3) && !DigitAt(text, at + 4);
}

// The length of the amount starting with the digit at `from`: digits, and marks and spaces
// between digits.
std::size_t AmountLength(std::wstring_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size()) {
        if (IsAsciiDigit(text[end])) {
            ++end;
        } else if (IsMark(text[end]) && DigitAt(text, end + 1)) {
            end += 2;
        } else if (SpaceGroupsDigits(text, end)) {
            end += 4;
        } else {
            break;
        }
    }
    return end - from;
}

// The amount with a full stop as its only decimal mark. The last mark is the decimal mark
// unless it is the only kind of mark and three digits follow it ("1,234", "1.234.567",
// "3,858 円": yen and won have no decimals).
std::wstring NormaliseDecimalMark(std::wstring_view amount) {
    const std::size_t last = amount.find_last_of(L",.");
    bool decimal = last != std::wstring_view::npos;
    if (decimal) {
        const bool oneKind =
            amount.find(amount[last] == L',' ? L'.' : L',') == std::wstring_view::npos;
        decimal = !(oneKind && amount.size() - last - 1 == 3);
    }
    std::wstring out;
    out.reserve(amount.size());
    for (std::size_t i = 0; i < amount.size(); ++i) {
        if (IsAsciiDigit(amount[i])) {
            out += amount[i];
        } else if (decimal && i == last) {
            out += L'.';
        }
    }
    return out;
}

// The word after an amount that names its currency ("12,50 EUR", "3,858 円 ～ 13,507 円").
std::wstring_view WordAfter(std::wstring_view text) {
    text = TrimPageSpaceView(text);
    std::size_t end = 0;
    while (end < text.size() && !IsWhiteSpace(text[end]) && !IsGroupSpace(text[end]) &&
           text[end] != L'(') {
        ++end;
    }
    return text.substr(0, end);
}

// "S$" is Singapore's dollar, but inside "US$" it is the United States' one.
void RewriteSingaporeDollar(std::wstring& price) {
    std::wstring out;
    out.reserve(price.size() + 4);
    for (std::size_t i = 0; i < price.size(); ++i) {
        const bool singapore = price.compare(i, 2, L"S$") == 0 && (i == 0 || price[i - 1] != L'U');
        if (singapore) {
            out += L"SGD";
            ++i;
        } else {
            out += price[i];
        }
    }
    price = std::move(out);
}

}  // namespace

void SplitPrice(std::wstring_view text, std::wstring& currency, std::wstring& amount) {
    std::wstring price(text);
    ReplaceAll(price, L"&#163;", L"GBP");
    RewriteSingaporeDollar(price);
    ReplaceAll(price, L"z\u0142", L"PLN");
    const std::wstring_view trimmed = TrimPageSpaceView(price);

    std::size_t firstDigit = 0;
    while (firstDigit < trimmed.size() && !IsAsciiDigit(trimmed[firstDigit])) {
        ++firstDigit;
    }
    if (firstDigit == trimmed.size()) {
        currency.clear();
        amount = trimmed;
        return;
    }
    // The first amount is the price; a range's second is left out ("$5.00 to $9.00").
    const std::size_t length = AmountLength(trimmed, firstDigit);
    std::wstring_view before = TrimPageSpaceView(trimmed.substr(0, firstDigit));
    if (!before.empty() && before.front() == L'+') {
        before = TrimPageSpaceView(before.substr(1));  // "+$7.00 delivery"
    }
    currency = UpperAscii(before.empty() ? WordAfter(trimmed.substr(firstDigit + length)) : before);
    amount = NormaliseDecimalMark(trimmed.substr(firstDigit, length));
}

}  // namespace gavelon
