#include "parse/DetailsTodayMarkup.h"

#include <algorithm>
#include <array>

#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// A class list longer than this is no class list: the backward walk stops there, which keeps
// the search linear on any page.
constexpr std::size_t LongestClassList = 512;

constexpr std::array<std::wstring_view, 13> VoidElements = {
    L"area",  L"base", L"br",   L"col",    L"embed", L"hr", L"img",
    L"input", L"link", L"meta", L"source", L"track", L"wbr"};

bool IsClassNameChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || IsAsciiDigit(c) || c == L'-' || c == L'_';
}

// Whether the name found at `at` stands in a class attribute's value: walking back over the
// class list reaches `class=`, `class="` or `class='`.
bool InClassAttribute(std::wstring_view lowered, std::size_t at) {
    const std::size_t stop = at > LongestClassList ? at - LongestClassList : 0;
    std::size_t i = at;
    while (i > stop && (IsClassNameChar(lowered[i - 1]) || lowered[i - 1] == L' ')) {
        --i;
    }
    if (i > 0 && (lowered[i - 1] == L'"' || lowered[i - 1] == L'\'')) {
        --i;
    } else if (i < at && lowered[i] == L' ') {
        return false;  // an unquoted value holds no spaces
    }
    constexpr std::wstring_view ClassIs = L"class=";
    return i >= ClassIs.size() && lowered.substr(i - ClassIs.size(), ClassIs.size()) == ClassIs;
}

// Position after the tag that starts at `open` ('<'), quoted values skipped; the page's end
// when it is never closed.
std::size_t TagEnd(std::wstring_view lowered, std::size_t open) {
    wchar_t quote = 0;
    for (std::size_t i = open + 1; i < lowered.size(); ++i) {
        const wchar_t c = lowered[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == L'"' || c == L'\'') {
            // Only a quote that opens a value counts: a stray one in an unquoted value does not.
            quote = lowered[i - 1] == L'=' ? c : 0;
        } else if (c == L'>') {
            return i + 1;
        }
    }
    return lowered.size();
}

std::wstring_view TagName(std::wstring_view lowered, std::size_t open) {
    std::size_t end = open + 1;
    while (end < lowered.size() && IsClassNameChar(lowered[end])) {
        ++end;
    }
    return lowered.substr(open + 1, end - open - 1);
}

// End of a comment, or of a script's or style's raw text, that starts at `at`.
std::size_t SkipPast(std::wstring_view lowered, std::size_t at, std::wstring_view closing) {
    const std::size_t found = FindMarker(lowered, closing, at);
    return found == NotFound ? lowered.size() : found + closing.size();
}

struct Scanner {
    std::wstring_view lowered;

    // Finds the next tag, comment or raw-text element at or after `at`: its start goes to
    // `itemStart`, the position after it to `next`. Returns the nesting change it makes.
    int Step(std::size_t at, std::size_t& next, std::size_t& itemStart) const {
        itemStart = lowered.find(L'<', at);
        if (itemStart == NotFound) {
            itemStart = next = lowered.size();
            return 0;
        }
        const std::wstring_view rest = lowered.substr(itemStart);
        if (rest.starts_with(L"<!--")) {
            next = SkipPast(lowered, itemStart + 4, L"-->");
            return 0;
        }
        if (rest.starts_with(L"</")) {
            next = TagEnd(lowered, itemStart);
            return -1;
        }
        next = TagEnd(lowered, itemStart);
        const std::wstring_view name = TagName(lowered, itemStart);
        if (name == L"script" || name == L"style") {
            next = SkipPast(lowered, next, std::wstring(L"</") + std::wstring(name));
            next = next == lowered.size() ? next : TagEnd(lowered, next - name.size() - 2);
            return 0;
        }
        const bool selfClosing = next >= 2 && lowered[next - 2] == L'/';
        const bool isVoid =
            std::find(VoidElements.begin(), VoidElements.end(), name) != VoidElements.end();
        return name.empty() || selfClosing || isVoid ? 0 : 1;
    }
};

// End of the content of the element whose content starts at `begin`.
std::size_t ContentEnd(std::wstring_view lowered, std::size_t begin) {
    const Scanner scanner{lowered};
    int depth = 1;
    std::size_t at = begin;
    while (at < lowered.size()) {
        std::size_t next = 0;
        std::size_t itemStart = 0;
        depth += scanner.Step(at, next, itemStart);
        if (depth == 0) {
            return itemStart;
        }
        at = next;
    }
    return lowered.size();
}

bool IsShownSpace(wchar_t c) {
    return IsWhiteSpace(c) || c == L'\u00a0';
}

}  // namespace

std::optional<ElementSpan> FindElementByClass(const LoweredPage& page, std::wstring_view lowerClass,
                                              std::size_t from, std::size_t limit) {
    const std::wstring_view lowered = page.Lowered();
    limit = std::min(limit, lowered.size());
    for (std::size_t at = page.Find(lowerClass, from); at != NotFound && at < limit;
         at = page.Find(lowerClass, at + 1)) {
        const std::size_t after = at + lowerClass.size();
        if (after < lowered.size() && IsClassNameChar(lowered[after])) {
            continue;
        }
        if (!InClassAttribute(lowered, at)) {
            continue;
        }
        const std::size_t begin = TagEnd(lowered, at);
        if (begin > limit) {
            return std::nullopt;
        }
        const bool selfClosing =
            lowered[begin - 1] == L'>' && begin >= 2 && lowered[begin - 2] == L'/';
        return ElementSpan{begin,
                           selfClosing ? begin : std::min(ContentEnd(lowered, begin), limit)};
    }
    return std::nullopt;
}

std::optional<ElementSpan> FindElementByClass(const LoweredPage& page, std::wstring_view lowerClass,
                                              ElementSpan outer) {
    return FindElementByClass(page, lowerClass, outer.begin, outer.end);
}

std::wstring ElementText(const LoweredPage& page, ElementSpan element) {
    const std::wstring_view lowered = page.Lowered().substr(0, element.end);
    const Scanner scanner{lowered};
    std::wstring raw;
    std::size_t at = element.begin;
    while (at < lowered.size()) {
        std::size_t next = 0;
        std::size_t itemStart = 0;
        scanner.Step(at, next, itemStart);
        raw.append(page.Text().substr(at, itemStart - at));
        at = next;
    }
    DecodeHtmlEntities(raw);
    std::wstring text;
    text.reserve(raw.size());
    for (const wchar_t c : raw) {
        if (!IsShownSpace(c)) {
            text += c;
        } else if (!text.empty() && text.back() != L' ') {
            text += L' ';
        }
    }
    return Trim(text);
}

std::wstring InnerText(const LoweredPage& page, std::wstring_view outerClass,
                       std::wstring_view innerClass) {
    const auto outer = FindElementByClass(page, outerClass);
    const auto inner = outer ? FindElementByClass(page, innerClass, *outer) : std::nullopt;
    return inner ? ElementText(page, *inner) : std::wstring();
}

}  // namespace gavelon
