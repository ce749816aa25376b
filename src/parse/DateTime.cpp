/*
 * Turns a written date and time into a wall-clock reading and then into an instant. Text and
 * pattern are cut at the same separators and walked side by side, each pattern piece telling which
 * field the text piece at its place fills. ReadDateTimeText then settles the twelve-hour clock and
 * checks the ranges, and ParseDateTime moves the reading into UTC by the zone found.
 */
#include "parse/DateTime.h"

#include <string>

#include "base/CivilTime.h"

#include "parse/Text.h"

namespace gavelon {
namespace {

// Each separator closes a piece by itself, so a comma followed by a space makes an empty piece.
// Text and pattern must therefore hold the same number of separators, or the later pieces shift
// against each other.
constexpr std::wstring_view Separators = L" ,:-./\u00a0";

// Year, month and day start at 0, which the range check refuses, so a date must be given; a time
// left out reads as midnight.
struct DateTimeFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool pm = false;
    bool am = false;
    std::wstring_view zoneWord;
};

// Cuts the first piece off `rest`, with the separator that closes it; false when no separator
// is left.
bool TakePiece(std::wstring_view& rest, std::wstring_view& piece) {
    const std::size_t separator = rest.find_first_of(Separators);
    if (separator == std::wstring_view::npos) {
        return false;
    }
    piece = rest.substr(0, separator);
    rest.remove_prefix(separator + 1);
    return true;
}

// A name matches when the text begins with it, so "January" fits "Jan" and gives 1. Without a
// match the month read so far stays.
int MonthByName(std::wstring_view token, std::span<const std::wstring_view> monthNames,
                int current) {
    const std::wstring lowered = LowerAscii(token);
    for (std::size_t i = 0; i < monthNames.size(); ++i) {
        if (lowered.starts_with(LowerAscii(monthNames[i]))) {
            return static_cast<int>(i) + 1;
        }
    }
    return current;
}

void ReadPiece(std::wstring_view patternToken, std::wstring_view textToken,
               std::span<const std::wstring_view> monthNames, DateTimeFields& fields) {
    // Letter case matters: "mm" is the month and "MM" the minute. A pattern piece not listed here
    // skips its text piece.
    if (patternToken == L"mmm" || patternToken == L"mmmm") {
        fields.month = MonthByName(textToken, monthNames, fields.month);
    } else if (patternToken == L"mm") {
        fields.month = ReadWholeNumber(textToken);
    } else if (patternToken == L"dd") {
        fields.day = ReadWholeNumber(textToken);
    } else if (patternToken == L"yy") {
        // "09" is read as "2009".
        fields.year = ReadWholeNumber(L"20" + std::wstring(textToken));
    } else if (patternToken == L"yyyy") {
        fields.year = ReadWholeNumber(textToken);
    } else if (patternToken == L"HH") {
        fields.hour = ReadWholeNumber(textToken);
    } else if (patternToken == L"MM") {
        fields.minute = ReadWholeNumber(textToken);
    } else if (patternToken == L"SS") {
        fields.second = ReadWholeNumber(textToken);
    } else if (patternToken == L"p") {
        const std::wstring meridiem = LowerAscii(textToken);
        fields.pm = fields.pm || meridiem == L"pm";
        fields.am = fields.am || meridiem == L"am";
    } else if (patternToken == L"Z") {
        fields.zoneWord = textToken;
    }
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

std::optional<DateTimeText> ReadDateTimeText(std::wstring_view text, std::wstring_view pattern,
                                             std::span<const std::wstring_view> monthNames,
                                             const TimeZoneRule& siteZone) {
    // The added comma closes the last piece. The zone word is a view into this copy, which
    // therefore has to live until ZoneOfWord has read it.
    const std::wstring closedText = std::wstring(text) + L',';
    const std::wstring closedPattern = std::wstring(pattern) + L',';
    std::wstring_view restOfText = closedText;
    std::wstring_view restOfPattern = closedPattern;
    DateTimeFields fields;
    std::wstring_view patternToken;
    std::wstring_view textToken;
    while (TakePiece(restOfPattern, patternToken) && TakePiece(restOfText, textToken)) {
        ReadPiece(patternToken, textToken, monthNames, fields);
    }
    // On a twelve-hour clock 12 pm is noon and 12 am midnight. A pm hour beyond that clock is
    // no time (checked before adding, which could overflow).
    if (fields.pm && fields.hour != 12) {
        if (!InRange(fields.hour, 0, 11)) {
            return std::nullopt;
        }
        fields.hour += 12;
    } else if (fields.am && !fields.pm && fields.hour == 12) {
        fields.hour = 0;
    }
    // Year 3001 is let through because a reading early on 1 January 3001 in a zone ahead of UTC is
    // still an instant in 3000.
    if (!InRange(fields.year, 1900, 3001) || !InRange(fields.month, 1, 12) ||
        !InRange(fields.day, 1, 31) || !InRange(fields.hour, 0, 23) ||
        !InRange(fields.minute, 0, 59) || !InRange(fields.second, 0, 59)) {
        return std::nullopt;
    }
    return DateTimeText{
        .WallSeconds = WallSeconds(
            {fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second}),
        .Zone = ZoneOfWord(fields.zoneWord, siteZone),
    };
}

bool ParseDateTime(std::wstring_view text, std::wstring_view pattern,
                   std::span<const std::wstring_view> monthNames, const TimeZoneRule& siteZone,
                   std::int64_t& result) {
    const std::optional<DateTimeText> read = ReadDateTimeText(text, pattern, monthNames, siteZone);
    if (!read) {
        return false;
    }
    const std::int64_t instant =
        InstantOfWallClock(read->Zone.value_or(siteZone), read->WallSeconds);
    // Checked on the instant, not on the written year: 31 December 1969 20:00, five hours behind
    // UTC, is 3600 and passes.
    if (instant < 0 || instant > LatestDateTime) {
        return false;
    }
    result = instant;
    return true;
}

}  // namespace gavelon
