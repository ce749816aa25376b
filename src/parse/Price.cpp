#include "parse/Price.h"

#include "parse/Text.h"

namespace gavelon {
namespace {

bool IsNumberCharacter(wchar_t c) {
    return IsAsciiDigit(c) || c == L',' || c == L'.';
}

std::wstring NormaliseDecimalMark(std::wstring_view amount) {
    const std::size_t n = amount.size();
    std::wstring out;
    out.reserve(n);
    if (n >= 3 && amount[n - 3] == L',') {
        for (std::size_t i = 0; i < n; ++i) {
            if (i == n - 3) {
                out += L'.';
            } else if (amount[i] != L'.') {
                out += amount[i];
            }
        }
    } else {
        for (wchar_t c : amount) {
            if (c != L',') {
                out += c;
            }
        }
    }
    return out;
}

}  // namespace

void SplitPrice(std::wstring_view text, std::wstring& currency, std::wstring& amount) {
    std::wstring price(text);
    ReplaceAll(price, L"&#163;", L"GBP");
    ReplaceAll(price, L"S$", L"SGD");
    ReplaceAll(price, L"z\u0142", L"PLN");
    const std::wstring_view trimmed = TrimView(price);

    std::size_t firstDigit = 0;
    while (firstDigit < trimmed.size() && !IsAsciiDigit(trimmed[firstDigit])) {
        ++firstDigit;
    }
    std::wstring_view amountText;
    if (firstDigit == trimmed.size()) {
        currency.clear();
        amountText = trimmed;
    } else if (firstDigit > 0) {
        currency = UpperAscii(TrimView(trimmed.substr(0, firstDigit)));
        amountText = TrimView(trimmed.substr(firstDigit));
    } else {
        std::size_t numberEnd = 0;
        while (numberEnd < trimmed.size() && IsNumberCharacter(trimmed[numberEnd])) {
            ++numberEnd;
        }
        currency = UpperAscii(TrimView(trimmed.substr(numberEnd)));
        amountText = TrimView(trimmed.substr(0, numberEnd));
    }
    amount = NormaliseDecimalMark(amountText);
}

}  // namespace gavelon
