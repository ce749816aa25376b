#include "parse/DetailsTodayMarkup.h"

#include <algorithm>
#include <array>

#include "parse/ByteSearch.h"
#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// A class list longer than this is no class list: the backward walk stops there, which keeps
// the search linear on any page.
constexpr std::size_t LongestClassList = 512;

constexpr std::array<std::string_view, 13> VoidElements = {
    "area",  "base", "br",   "col",    "embed", "hr", "img",
    "input", "link", "meta", "source", "track", "wbr"};

bool IsClassNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Whether the name found at `at` stands in a class attribute's value: walking back over the
// class list reaches `class=`, `class="` or `class='`.
bool InClassAttribute(std::string_view lowered, std::size_t at) {
    const std::size_t stop = at > LongestClassList ? at - LongestClassList : 0;
    std::size_t i = at;
    while (i > stop && (IsClassNameChar(lowered[i - 1]) || lowered[i - 1] == ' ')) {
        --i;
    }
    if (i > 0 && (lowered[i - 1] == '"' || lowered[i - 1] == '\'')) {
        --i;
    } else if (i < at && lowered[i] == ' ') {
        return false;  // an unquoted value holds no spaces
    }
    constexpr std::string_view ClassIs = "class=";
    return i >= ClassIs.size() && lowered.substr(i - ClassIs.size(), ClassIs.size()) == ClassIs;
}

// Position after the tag that starts at `open` ('<'), quoted values skipped; the page's end
// when it is never closed.
std::size_t TagEnd(std::string_view lowered, std::size_t open) {
    char quote = 0;
    for (std::size_t i = open + 1; i < lowered.size(); ++i) {
        const char c = lowered[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            // Only a quote that opens a value counts: a stray one in an unquoted value does not.
            quote = lowered[i - 1] == '=' ? c : 0;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return lowered.size();
}

std::string_view TagName(std::string_view lowered, std::size_t open) {
    std::size_t end = open + 1;
    while (end < lowered.size() && IsClassNameChar(lowered[end])) {
        ++end;
    }
    return lowered.substr(open + 1, end - open - 1);
}

// End of a comment, or of a script's or style's raw text, that starts at `at`.
std::size_t SkipPast(std::string_view lowered, std::size_t at, std::string_view closing) {
    const std::size_t found = FindBytes(lowered, closing, at);
    return found == NotFound ? lowered.size() : found + closing.size();
}

struct Scanner {
    std::string_view lowered;

    // Finds the next tag, comment or raw-text element at or after `at`: its start goes to
    // `itemStart`, the position after it to `next`. Returns the nesting change it makes.
    int Step(std::size_t at, std::size_t& next, std::size_t& itemStart) const {
        itemStart = lowered.find('<', at);
        if (itemStart == NotFound) {
            itemStart = next = lowered.size();
            return 0;
        }
        const std::string_view rest = lowered.substr(itemStart);
        if (rest.starts_with("<!--")) {
            next = SkipPast(lowered, itemStart + 4, "-->");
            return 0;
        }
        if (rest.starts_with("</")) {
            next = TagEnd(lowered, itemStart);
            return -1;
        }
        next = TagEnd(lowered, itemStart);
        const std::string_view name = TagName(lowered, itemStart);
        if (name == "script" || name == "style") {
            next = SkipPast(lowered, next, std::string("</") + std::string(name));
            next = next == lowered.size() ? next : TagEnd(lowered, next - name.size() - 2);
            return 0;
        }
        const bool selfClosing = next >= 2 && lowered[next - 2] == '/';
        const bool isVoid =
            std::find(VoidElements.begin(), VoidElements.end(), name) != VoidElements.end();
        return name.empty() || selfClosing || isVoid ? 0 : 1;
    }
};

// End of the content of the element whose content starts at `begin`.
std::size_t ContentEnd(std::string_view lowered, std::size_t begin) {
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
    const std::string_view lowered = page.Lowered();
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
            lowered[begin - 1] == '>' && begin >= 2 && lowered[begin - 2] == '/';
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
    const std::string_view lowered = page.Lowered().substr(0, element.end);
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
    DecodeAllCharacterReferences(raw);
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
