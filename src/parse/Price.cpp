/*
 * Splits a shown price into a unit and an amount that ReadDecimal can parse. Some currency marks
 * are first rewritten as codes, then the first digit decides whether the unit stands before or
 * after the number, and last the amount loses its grouping marks.
 */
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
    // In "1.234,56" the comma is at n - 3, so the full stop is dropped and 1234.56 results;
    // "1,234" fails the test and gives 1234.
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
    // Must come before the search for the first digit, which would otherwise stop at the 1 of
    // "&#163;".
    ReplaceAll(price, L"&#163;", L"GBP");
    RewriteSingaporeDollar(price);
    ReplaceAll(price, L"z\u0142", L"PLN");
    const std::wstring_view trimmed = TrimPageSpaceView(price);

    std::size_t firstDigit = 0;
    while (firstDigit < trimmed.size() && !IsAsciiDigit(trimmed[firstDigit])) {
        ++firstDigit;
    }
    std::wstring_view amountText;
    // Without a digit no unit can be told apart, so the whole text goes on as the amount.
    if (firstDigit == trimmed.size()) {
        currency.clear();
        amountText = trimmed;
    } else if (firstDigit > 0) {
        currency = UpperAscii(TrimPageSpaceView(trimmed.substr(0, firstDigit)));
        amountText = TrimPageSpaceView(trimmed.substr(firstDigit));
    } else {
        // For "12,50 EUR" numberEnd becomes 5: the amount is "12,50" and the unit what follows it.
        std::size_t numberEnd = 0;
        while (numberEnd < trimmed.size() && IsNumberCharacter(trimmed[numberEnd])) {
            ++numberEnd;
        }
        currency = UpperAscii(TrimPageSpaceView(trimmed.substr(numberEnd)));
        amountText = trimmed.substr(0, numberEnd);
    }
    amount = NormaliseDecimalMark(amountText);
}

}  // namespace gavelon
