#include "parse/ShownDay.h"

#include <array>
#include <string>

#include "base/CivilTime.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

struct MonthWord {
    std::wstring_view start;  // lower case; a month word begins with it
    int month;
};

// The shortest start that tells the month apart in each language; a longer start comes
// before a shorter one it begins with ("juil" before "jul").
constexpr MonthWord MonthWords[] = {
    {L"jan", 1},  {L"j\u00e4n", 1},  {L"janv", 1},      {L"gen", 1},  {L"ene", 1},
    {L"sty", 1},  {L"feb", 2},       {L"f\u00e9v", 2},  {L"fev", 2},  {L"lut", 2},
    {L"mar", 3},  {L"m\u00e4r", 3},  {L"mrz", 3},       {L"mrt", 3},  {L"apr", 4},
    {L"avr", 4},  {L"abr", 4},       {L"kwi", 4},       {L"may", 5},  {L"mai", 5},
    {L"mag", 5},  {L"maj", 5},       {L"mei", 5},       {L"juin", 6}, {L"juil", 7},
    {L"jun", 6},  {L"giu", 6},       {L"cze", 6},       {L"jul", 7},  {L"lug", 7},
    {L"lip", 7},  {L"aug", 8},       {L"ao\u00fb", 8},  {L"aou", 8},  {L"ago", 8},
    {L"sie", 8},  {L"sep", 9},       {L"set", 9},       {L"wrz", 9},  {L"oct", 10},
    {L"okt", 10}, {L"ott", 10},      {L"pa\u017a", 10}, {L"nov", 11}, {L"lis", 11},
    {L"dec", 12}, {L"d\u00e9c", 12}, {L"dez", 12},      {L"dic", 12}, {L"gru", 12},
};

constexpr std::size_t MostNumbers = 4;
constexpr int FirstYear = 1995;  // eBay began in 1995
constexpr int LastYear = 2999;

bool IsLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

wchar_t LowerLetter(wchar_t c) {
    // Latin-1's capitals, and Latin Extended-A's pairs (capital first) as far as Polish needs
    // them: the capital is even up to U+0137 and from U+014A, odd between and from U+0179.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<wchar_t>(c + 0x20);
    }
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    if ((oddCapitals && c % 2 == 1) || (evenCapitals && c % 2 == 0)) {
        return static_cast<wchar_t>(c + 1);
    }
    return LowerAsciiChar(c);
}

int MonthOfWord(std::wstring_view word) {
    std::wstring lowered;
    for (const wchar_t c : word) {
        lowered += LowerLetter(c);
    }
    for (const MonthWord& known : MonthWords) {
        if (lowered.starts_with(known.start)) {
            return known.month;
        }
    }
    return 0;
}

bool Exists(int year, int month, int day) {
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= MonthLength(year, month);
}

}  // namespace

std::optional<CalendarDay> ReadShownDay(std::wstring_view text) {
    std::array<int, MostNumbers> numbers{};
    std::size_t count = 0;
    int namedMonth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (IsAsciiDigit(text[i])) {
            int number = 0;
            while (i < text.size() && IsAsciiDigit(text[i])) {
                number = std::min(number * 10 + (text[i] - L'0'), 100000);
                ++i;
            }
            if (count == MostNumbers) {
                return std::nullopt;
            }
            numbers[count++] = number;
        } else if (IsLetter(text[i])) {
            while (i < text.size() && IsLetter(text[i])) {
                ++i;
            }
            if (namedMonth == 0) {
                namedMonth = MonthOfWord(text.substr(start, i - start));
            }
        } else {
            ++i;
        }
    }
    CalendarDay day;
    if (namedMonth != 0 && count == 2) {
        // "Jul 20, 2026", "20 juil. 2026": the year is the number of four digits.
        const bool yearFirst = numbers[0] >= 1000;
        day = {yearFirst ? numbers[0] : numbers[1], namedMonth,
               yearFirst ? numbers[1] : numbers[0]};
    } else if (namedMonth == 0 && count == 3 && numbers[0] >= 1000) {
        day = {numbers[0], numbers[1], numbers[2]};
    } else {
        return std::nullopt;
    }
    if (!Exists(day.Year, day.Month, day.Day)) {
        return std::nullopt;
    }
    return day;
}

}  // namespace gavelon
