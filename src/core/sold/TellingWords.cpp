/*
 * Cuts an item's name down to a few words for a search. TellingWords walks the name once:
 * Separates splits it, the filler list and the words already kept decide what is dropped, and
 * Trimmed takes marks off the ends. Comparisons use lowered copies, while the result keeps the
 * name's own spelling. "NEW: Brass Lamp 3.5mm, brass (black)" gives "Brass Lamp 3.5mm black".
 */
#include "core/sold/TellingWords.h"

#include <algorithm>
#include <vector>

namespace gavelon {
namespace {

// Lower case; compared against the words of the name lowered the same way.
constexpr std::wstring_view Filler[] = {
    // English
    L"a",
    L"an",
    L"and",
    L"the",
    L"of",
    L"for",
    L"with",
    L"without",
    L"in",
    L"on",
    L"to",
    L"from",
    L"by",
    L"or",
    L"at",
    L"as",
    L"is",
    L"set",
    L"lot",
    L"new",
    L"brand",
    L"used",
    L"nib",
    L"nwt",
    L"mint",
    L"rare",
    L"htf",
    L"vintage",
    L"look",
    L"l@@k",
    L"wow",
    L"free",
    L"shipping",
    L"fast",
    L"ship",
    L"great",
    L"good",
    L"excellent",
    L"condition",
    L"nice",
    L"authentic",
    L"genuine",
    L"original",
    L"sealed",
    L"box",
    L"boxed",
    L"oem",
    L"only",
    L"very",
    L"fs",
    L"w",
    L"w/",
    L"obo",
    // German, French, Spanish, Dutch
    L"und",
    L"mit",
    L"ohne",
    L"der",
    L"die",
    L"das",
    L"f\u00fcr",
    L"neu",
    L"ovp",
    L"selten",
    L"le",
    L"la",
    L"les",
    L"de",
    L"des",
    L"du",
    L"et",
    L"avec",
    L"sans",
    L"pour",
    L"neuf",
    L"y",
    L"con",
    L"sin",
    L"para",
    L"nuevo",
    L"en",
    L"het",
    L"een",
    L"met",
    L"voor",
    L"nieuw",
};

// The plain hyphen is not among these, so "AB-12" stays one word, while the en and em dashes
// split. 0xA0 is the no-break space.
bool Separates(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == 0xA0 || c == L',' ||
           c == L';' || c == L'|' || c == L'(' || c == L')' || c == L'[' || c == L']' ||
           c == L'{' || c == L'}' || c == L'"' || c == L'!' || c == L'?' || c == L'*' ||
           c == L'~' || c == L'\u2013' || c == L'\u2014';
}

std::wstring Lowered(std::wstring_view word) {
    std::wstring lowered(word);
    for (wchar_t& c : lowered) {
        // ASCII and Latin-1 capitals lie 0x20 below their small letters; 0xD7, the multiplication
        // sign, sits among them but has no small form. Other letters stay as they are, so two
        // spellings that differ only in the case of a Cyrillic letter count as different words.
        if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<wchar_t>(c + 0x20);
        }
    }
    return lowered;
}

// Everything from 0xC0 up counts as a letter, so words in other scripts are not dropped.
bool HasLetterOrDigit(std::wstring_view word) {
    return std::any_of(word.begin(), word.end(), [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
               c >= 0xC0;
    });
}

// Marks at a word's ends ("-", ".", ":", "/") are no part of it; inside they are ("3.5mm").
std::wstring_view Trimmed(std::wstring_view word) {
    constexpr std::wstring_view Marks = L"-.:/+&#'_=";
    const std::size_t first = word.find_first_not_of(Marks);
    if (first == std::wstring_view::npos) {
        return {};
    }
    // For "-3.5mm." the first kept index is 1 and the last 5, so five characters remain: "3.5mm".
    return word.substr(first, word.find_last_not_of(Marks) + 1 - first);
}

}  // namespace

std::wstring TellingWords(std::wstring_view name, std::size_t most) {
    std::vector<std::wstring> kept;
    std::vector<std::wstring> keptLowered;
    std::size_t at = 0;
    while (at < name.size() && kept.size() < most) {
        while (at < name.size() && Separates(name[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < name.size() && !Separates(name[at])) {
            ++at;
        }
        const std::wstring_view raw = name.substr(start, at - start);
        const std::wstring lowered = Lowered(raw);
        if (std::find(std::begin(Filler), std::end(Filler), lowered) != std::end(Filler)) {
            continue;
        }
        const std::wstring_view word = Trimmed(raw);
        const std::wstring wordLowered = Lowered(word);
        // The word is empty when the name ends in separators or the piece was all marks. The
        // filler list is searched again because "new:" only matches once trimmed.
        if (word.empty() || !HasLetterOrDigit(word) ||
            std::find(std::begin(Filler), std::end(Filler), wordLowered) != std::end(Filler) ||
            std::find(keptLowered.begin(), keptLowered.end(), wordLowered) != keptLowered.end()) {
            continue;
        }
        // Both lists grow together: the first spelling is given back, its lowered form stops later
        // repeats.
        kept.emplace_back(word);
        keptLowered.push_back(wordLowered);
    }
    std::wstring words;
    for (const std::wstring& word : kept) {
        if (!words.empty()) {
            words += L' ';
        }
        words += word;
    }
    return words;
}

}  // namespace gavelon
