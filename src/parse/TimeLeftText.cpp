/*
 * Reads a count-down such as "1 Std. 20 Min." as pairs of a number and a unit word, in several
 * languages. Unit words it does not know are worked out from their neighbours, as units run from
 * days down to seconds. The sum of all groups is the time left; here 3600 + 1200 = 4800 seconds.
 */
#include "parse/TimeLeftText.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "parse/Text.h"

namespace gavelon {
namespace {

// The order matters: ResolveUnits steps to the next smaller unit by adding 1, and the first four
// values index UnitSeconds.
enum Unit : int { Days, Hours, Minutes, Seconds, UnknownUnit };

constexpr std::int64_t UnitSeconds[] = {86400, 3600, 60, 1};

struct UnitWord {
    std::wstring_view word;
    Unit unit;
};

// Words must be in lower case, as UnitOf lowers the shown word before comparing.
constexpr UnitWord UnitWords[] = {
    {L"d", Days},      {L"t", Days},      {L"j", Days},       {L"g", Days},
    {L"dn", Days},     {L"dni", Days},    {L"dag", Days},     {L"dagen", Days},
    {L"tag", Days},    {L"tage", Days},   {L"day", Days},     {L"days", Days},
    {L"h", Hours},     {L"u", Hours},     {L"std", Hours},    {L"godz", Hours},
    {L"hr", Hours},    {L"hrs", Hours},   {L"uur", Hours},    {L"ore", Hours},
    {L"m", Minutes},   {L"min", Minutes}, {L"mins", Minutes}, {L"minuten", Minutes},
    {L"s", Seconds},   {L"sec", Seconds}, {L"secs", Seconds}, {L"sek", Seconds},
    {L"seg", Seconds},
};

// A count-down shows a handful of groups; more is not a count-down.
constexpr std::size_t MostGroups = 8;
// Beyond any listing's duration: keeps the sum far from overflowing.
constexpr std::int64_t LargestNumber = 100000;

// Characters beyond ASCII count as letters, so a word in another script is taken whole and becomes
// an unknown unit.
bool IsWordCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
           (c >= 0x80 && c != 0xA0 && !IsWhiteSpace(c));
}

bool IsSpace(wchar_t c) {
    return IsWhiteSpace(c) || c == 0xA0;
}

Unit UnitOf(std::wstring_view word) {
    // The longest word in the table has seven letters, so a longer one cannot match and need not
    // be copied. A longer table word would need a higher limit.
    if (word.size() > 8) {
        return UnknownUnit;
    }
    const std::wstring lowered = LowerAscii(word);
    for (const UnitWord& known : UnitWords) {
        if (known.word == lowered) {
            return known.unit;
        }
    }
    return UnknownUnit;
}

struct Group {
    std::int64_t number = 0;
    // An int, because ResolveUnits can step below Days or past Seconds before it checks the range.
    int unit = UnknownUnit;
};

// Fills unknown units from known neighbours; false when none is known or a unit falls outside
// days to seconds.
bool ResolveUnits(Group* groups, std::size_t count) {
    // Expects at least one group, since count - 1 below would wrap around at 0. Going forward
    // first, an unknown word after days becomes hours; the backward pass then fills those before
    // the first known unit, so "2 x 5 min" has hours for x.
    for (std::size_t i = 1; i < count; ++i) {
        if (groups[i].unit == UnknownUnit && groups[i - 1].unit != UnknownUnit) {
            groups[i].unit = groups[i - 1].unit + 1;
        }
    }
    for (std::size_t i = count - 1; i > 0; --i) {
        if (groups[i - 1].unit == UnknownUnit && groups[i].unit != UnknownUnit) {
            groups[i - 1].unit = groups[i].unit - 1;
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (groups[i].unit < Days || groups[i].unit > Seconds) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<TimeLeft> ReadTimeLeft(std::wstring_view text) {
    std::array<Group, MostGroups> groups{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsAsciiDigit(text[i])) {
            ++i;
            continue;
        }
        if (count == MostGroups) {
            return std::nullopt;
        }
        Group& group = groups[count++];
        while (i < text.size() && IsAsciiDigit(text[i])) {
            // Limited at each digit, so even a very long run of digits cannot overflow the number.
            group.number = std::min(group.number * 10 + (text[i] - L'0'), LargestNumber);
            ++i;
        }
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        const std::size_t wordStart = i;
        while (i < text.size() && IsWordCharacter(text[i])) {
            ++i;
        }
        group.unit = UnitOf(text.substr(wordStart, i - wordStart));
    }
    // A text without digits, such as "Ended", is a count-down with nothing left, not an unreadable
    // one.
    if (count == 0) {
        return TimeLeft{};
    }
    if (!ResolveUnits(groups.data(), count)) {
        return std::nullopt;
    }
    TimeLeft left;
    for (std::size_t g = 0; g < count; ++g) {
        left.Seconds += groups[g].number * UnitSeconds[groups[g].unit];
        // Set by the presence of a seconds group, even one of 0; ReadCountDown rounds the end to
        // the minute without it.
        left.ShowsSeconds = left.ShowsSeconds || groups[g].unit == Seconds;
    }
    return left;
}

}  // namespace gavelon
