/*
 * Folds text for comparison one character at a time. Characters that become two letters are
 * replaced first; the others go through BaseLetter and then Lowered.
 */
#include "base/SearchFolding.h"

namespace gavelon {

namespace {

// The base letters of U+00C0 to U+00FF and of U+0100 to U+017F; '*' where a character has
// none of its own.
constexpr std::wstring_view Latin1Bases =
    L"AAAAAA*CEEEEIIIIDNOOOOO*OUUUUY**aaaaaa*ceeeeiiiidnooooo*ouuuuy*y";
constexpr std::wstring_view LatinExtendedABases =
    L"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSs"
    L"SsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// A letter's place in a table is its code less the table's first code, so one letter too few or
// too many would shift all those after it.
static_assert(Latin1Bases.size() == 0x40);
static_assert(LatinExtendedABases.size() == 0x80);

// U+00E9 is entry 0x29, an "e". A '*' entry, or a character outside both tables, gives the
// character back.
wchar_t BaseLetter(wchar_t c) {
    wchar_t base = L'*';
    if (c >= 0xC0 && c <= 0xFF) {
        base = Latin1Bases[static_cast<std::size_t>(c - 0xC0)];
    } else if (c >= 0x100 && c <= 0x17F) {
        base = LatinExtendedABases[static_cast<std::size_t>(c - 0x100)];
    }
    return base == L'*' ? c : base;
}

// Knows no accented Latin capitals, so BaseLetter must run first: U+00C4 becomes "A" and then "a".
// In the other order it would end as "A".
wchar_t Lowered(wchar_t c) {
    const bool shifts = (c >= L'A' && c <= L'Z') || c == 0xDE ||
                        (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F);
    if (shifts) {
        return static_cast<wchar_t>(c + 0x20);
    }
    if (c >= 0x400 && c <= 0x40F) {
        return static_cast<wchar_t>(c + 0x50);
    }
    return c;
}

}  // namespace

// The result can be longer than `text`, so positions in one do not fit the other.
std::wstring FoldedForSearch(std::wstring_view text) {
    std::wstring folded;
    folded.reserve(text.size());
    for (const wchar_t c : text) {
        switch (c) {
            case L'\u00DF':
                folded += L"ss";
                break;
            case L'\u00C6':
            case L'\u00E6':
                folded += L"ae";
                break;
            case L'\u0152':
            case L'\u0153':
                folded += L"oe";
                break;
            default:
                folded += Lowered(BaseLetter(c));
        }
    }
    return folded;
}

}  // namespace gavelon
