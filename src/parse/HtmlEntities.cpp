/*
 * Decodes character references in place, in two passes whose order matters. The first runs rows of
 * fixed replacements over the whole text, so a later row can act on what an earlier one made; the
 * second scans once from ampersand to semicolon and does not reread what it wrote. The second also
 * refuses the first pass's characters, so a spelling the rows lack, such as "&#x3c;", stays as
 * text.
 */
#include "parse/HtmlEntities.h"

#include <algorithm>
#include <string_view>

#include "parse/Text.h"

namespace gavelon {
namespace {

struct CharacterReference {
    std::wstring_view named;
    std::wstring_view decimal;
    std::wstring_view hexadecimal;
    std::wstring_view replacement;
};

// Three rows give a plain ASCII character for a different code point: U+02C6 becomes "^", U+02DC
// becomes "~" and the no-break space becomes an ordinary space.
constexpr CharacterReference References[] = {
    {L"&quot;", L"&#34;", L"&#x22;", L"\""},  {L"&amp;", L"&#38;", L"&#x26;", L"&"},
    {L"&lt;", L"&#60;", L"&#x3C;", L"<"},     {L"&gt;", L"&#62;", L"&#x3E;", L">"},
    {L"&circ;", L"&#710;", L"&#x2C6;", L"^"}, {L"&tilde;", L"&#732;", L"&#x2DC;", L"~"},
    {L"&nbsp;", L"&#160;", L"&#xA0;", L" "},
};

// Code points the fixed rows own: their other spellings stay as they are.
constexpr char32_t FixedCodePoints[] = {0x22, 0x26, 0x3C, 0x3E, 0x2C6, 0x2DC, 0xA0};

// Names are compared in exact case, so "Eacute" and "eacute" need an entry each.
struct NamedReference {
    std::wstring_view name;
    wchar_t character;
};

// Names seen in item names and descriptions: quotes, currency, marks and Western European
// letters.
constexpr NamedReference Named[] = {
    {L"apos", L'\''},       {L"pound", L'\u00a3'},  {L"euro", L'\u20ac'},   {L"yen", L'\u00a5'},
    {L"cent", L'\u00a2'},   {L"copy", L'\u00a9'},   {L"reg", L'\u00ae'},    {L"trade", L'\u2122'},
    {L"deg", L'\u00b0'},    {L"plusmn", L'\u00b1'}, {L"times", L'\u00d7'},  {L"divide", L'\u00f7'},
    {L"micro", L'\u00b5'},  {L"middot", L'\u00b7'}, {L"sect", L'\u00a7'},   {L"para", L'\u00b6'},
    {L"frac12", L'\u00bd'}, {L"frac14", L'\u00bc'}, {L"frac34", L'\u00be'}, {L"sup2", L'\u00b2'},
    {L"sup3", L'\u00b3'},   {L"ordm", L'\u00ba'},   {L"ordf", L'\u00aa'},   {L"laquo", L'\u00ab'},
    {L"raquo", L'\u00bb'},  {L"lsquo", L'\u2018'},  {L"rsquo", L'\u2019'},  {L"sbquo", L'\u201a'},
    {L"ldquo", L'\u201c'},  {L"rdquo", L'\u201d'},  {L"bdquo", L'\u201e'},  {L"ndash", L'\u2013'},
    {L"mdash", L'\u2014'},  {L"hellip", L'\u2026'}, {L"bull", L'\u2022'},   {L"iexcl", L'\u00a1'},
    {L"iquest", L'\u00bf'}, {L"shy", L'\u00ad'},    {L"agrave", L'\u00e0'}, {L"aacute", L'\u00e1'},
    {L"acirc", L'\u00e2'},  {L"atilde", L'\u00e3'}, {L"auml", L'\u00e4'},   {L"aring", L'\u00e5'},
    {L"aelig", L'\u00e6'},  {L"ccedil", L'\u00e7'}, {L"egrave", L'\u00e8'}, {L"eacute", L'\u00e9'},
    {L"ecirc", L'\u00ea'},  {L"euml", L'\u00eb'},   {L"igrave", L'\u00ec'}, {L"iacute", L'\u00ed'},
    {L"icirc", L'\u00ee'},  {L"iuml", L'\u00ef'},   {L"ntilde", L'\u00f1'}, {L"ograve", L'\u00f2'},
    {L"oacute", L'\u00f3'}, {L"ocirc", L'\u00f4'},  {L"otilde", L'\u00f5'}, {L"ouml", L'\u00f6'},
    {L"oslash", L'\u00f8'}, {L"ugrave", L'\u00f9'}, {L"uacute", L'\u00fa'}, {L"ucirc", L'\u00fb'},
    {L"uuml", L'\u00fc'},   {L"yacute", L'\u00fd'}, {L"yuml", L'\u00ff'},   {L"szlig", L'\u00df'},
    {L"Agrave", L'\u00c0'}, {L"Aacute", L'\u00c1'}, {L"Acirc", L'\u00c2'},  {L"Atilde", L'\u00c3'},
    {L"Auml", L'\u00c4'},   {L"Aring", L'\u00c5'},  {L"AElig", L'\u00c6'},  {L"Ccedil", L'\u00c7'},
    {L"Egrave", L'\u00c8'}, {L"Eacute", L'\u00c9'}, {L"Ecirc", L'\u00ca'},  {L"Euml", L'\u00cb'},
    {L"Iacute", L'\u00cd'}, {L"Ntilde", L'\u00d1'}, {L"Oacute", L'\u00d3'}, {L"Ocirc", L'\u00d4'},
    {L"Ouml", L'\u00d6'},   {L"Oslash", L'\u00d8'}, {L"Uacute", L'\u00da'}, {L"Uuml", L'\u00dc'},
    {L"oelig", L'\u0153'},  {L"OElig", L'\u0152'},  {L"scaron", L'\u0161'}, {L"Scaron", L'\u0160'},
};

constexpr std::size_t LongestReference = 12;  // "&#x10FFFF;" and the longest names fit

// Gives -1 for a character that is no digit in `base`: "a" is first valued at 10, which base 16
// accepts and base 10 refuses.
int DigitValue(wchar_t c, int base) {
    int value = -1;
    if (IsAsciiDigit(c)) {
        value = c - L'0';
    } else if (const wchar_t lower = LowerAsciiChar(c); lower >= L'a' && lower <= L'f') {
        value = lower - L'a' + 10;
    }
    return value < base ? value : -1;
}

// The character of the numeric reference "#…" or "#x…" (between '&' and ';'), or 0.
char32_t NumericCharacter(std::wstring_view body) {
    const bool hex = body.size() > 1 && (body[1] == L'x' || body[1] == L'X');
    const int base = hex ? 16 : 10;
    const std::wstring_view digits = body.substr(hex ? 2 : 1);
    // Both "#" and "#x" end here, with no digits after the prefix.
    if (digits.empty()) {
        return 0;
    }
    // Leading zeros do no harm: "#039" runs through 0, 3 and 39, the apostrophe, and "#x27" gives
    // 2 * 16 + 7 = 39 as well.
    char32_t value = 0;
    for (const wchar_t c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) {
            return 0;
        }
        value = value * base + static_cast<char32_t>(digit);
        // Checked after each digit, so the value stays small enough that the next multiplication
        // cannot overflow, however many digits follow.
        if (value > 0x10FFFF) {
            return 0;
        }
    }
    // Half a surrogate pair is no character by itself. A fixed character is refused so that
    // "&#034;" keeps its spelling; "&#0;" works out to 0 and is thereby left alone too.
    const bool surrogate = value >= 0xD800 && value < 0xE000;
    const bool fixed = std::find(std::begin(FixedCodePoints), std::end(FixedCodePoints), value) !=
                       std::end(FixedCodePoints);
    return surrogate || fixed ? 0 : value;
}

// The character `body` (between '&' and ';') stands for, or 0 when it is no reference left to
// decode.
char32_t ReferencedCharacter(std::wstring_view body) {
    if (!body.empty() && body[0] == L'#') {
        return NumericCharacter(body);
    }
    for (const NamedReference& reference : Named) {
        if (reference.name == body) {
            return static_cast<char32_t>(reference.character);
        }
    }
    return 0;
}

}  // namespace

void DecodeOtherCharacterReferences(std::wstring& text) {
    if (text.find(L'&') == std::wstring::npos) {
        return;
    }
    std::wstring out;
    out.reserve(text.size());
    // Start of the text not yet copied to `out`. A refused reference leaves it where it is, so the
    // stretch is copied later along with the text around it.
    std::size_t at = 0;
    for (std::size_t amp = text.find(L'&'); amp != std::wstring::npos;
         amp = text.find(L'&', amp + 1)) {
        const std::size_t semicolon = text.find(L';', amp + 1);
        // The distance from '&' to ';' is 9 for "&#x10FFFF;"; a reference padded to 13, such as
        // "&#x0000000041;", stays as text. Only this ampersand is given up: in "& &eacute;" the
        // first one names nothing, and the second still decodes.
        if (semicolon == std::wstring::npos || semicolon - amp > LongestReference) {
            continue;
        }
        const char32_t character =
            ReferencedCharacter(std::wstring_view(text).substr(amp + 1, semicolon - amp - 1));
        if (character == 0) {
            continue;
        }
        out.append(text, at, amp - at);
        out += static_cast<wchar_t>(character);
        at = semicolon + 1;
        // The search resumes behind the reference just decoded; `text` itself is unchanged until
        // the end, so positions stay valid.
        amp = semicolon;
    }
    // Each decoded reference moves `at` past its semicolon, so 0 means that nothing was decoded
    // and `text` can stay as it is.
    if (at == 0) {
        return;
    }
    out.append(text, at);
    text = std::move(out);
}

void DecodeHtmlEntities(std::wstring& text) {
    // Spares a text without references the 21 replacement runs below.
    if (text.find(L'&') == std::wstring::npos) {
        return;
    }
    // The forms within a row run in turn too: "&amp;#38;" becomes "&#38;" and then "&".
    for (const CharacterReference& reference : References) {
        ReplaceAll(text, reference.named, reference.replacement);
        ReplaceAll(text, reference.decimal, reference.replacement);
        ReplaceAll(text, reference.hexadecimal, reference.replacement);
    }
}

void DecodeAllCharacterReferences(std::wstring& text) {
    // The fixed rows must go first: "&amp;eacute;" becomes "&eacute;" here and the accented letter
    // in the next call. In the other order it would end as "&eacute;".
    DecodeHtmlEntities(text);
    DecodeOtherCharacterReferences(text);
}

}  // namespace gavelon
