/*
 * Converts UTC date-time text of one fixed layout into seconds since 1970. ParseIsoUtc reads the
 * digits at fixed offsets, checks separators and ranges, then counts days and seconds. Digits and
 * At check the length themselves, so text that is too short is refused without being read past its
 * end.
 */
#include "api/IsoInstant.h"

#include <charconv>

#include "base/CivilTime.h"

namespace gavelon {
namespace {

std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t length) {
    if (at + length > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + length, value);
    // Parsing must use up the whole field, so "1:" fails. from_chars takes a leading minus, so
    // "-5" would pass as two characters without the sign test.
    if (error != std::errc() || end != first + length || *first == '-' || *first == '+') {
        return std::nullopt;
    }
    return value;
}

bool At(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

}  // namespace

std::optional<std::int64_t> ParseIsoUtc(std::string_view text) {
    // yyyy-MM-ddThh:mm:ss[.fff]Z
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !At(text, 4, '-') ||
        !At(text, 7, '-') || !At(text, 10, 'T') || !At(text, 13, ':') || !At(text, 16, ':')) {
        return std::nullopt;
    }
    // The part up to the seconds is 19 characters long. Fraction digits are skipped, so the result
    // is cut to whole seconds, not rounded.
    std::size_t end = 19;
    if (At(text, end, '.')) {
        ++end;
        const std::size_t digitsStart = end;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        if (end == digitsStart) {
            return std::nullopt;
        }
    }
    // A day the month does not have ("2027-02-31") is refused, not carried into the next month.
    if (end + 1 != text.size() || text[end] != 'Z' || *month < 1 || *month > 12 || *day < 1 ||
        *day > MonthLength(*year, *month) || *hour > 23 || *minute > 59 || *second > 60) {
        return std::nullopt;
    }
    // A second of 60 is let through and counts as the first second of the next minute.
    return DaysFromCivil(*year, *month, *day) * SecondsPerDay + std::int64_t{*hour} * 3600 +
           std::int64_t{*minute} * 60 + *second;
}

}  // namespace gavelon
