/*
 * Works on the page's raw characters, with no tree of elements: FindClassToken walks forward to a
 * class name in a start tag, and ElementText turns such a position into the text of its element.
 * The found position is meant to be passed on as `at`, which has to lie past the '<' of its tag.
 * Nothing is kept between calls.
 */
#include "parse/CardMarkup.h"

#include <algorithm>

#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

// Start tags are short; eBay's longest attribute values are far shorter than this.
constexpr std::size_t LongestTagLook = 4096;

bool IsNameCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           c == L'-' || c == L'_';
}

// An equals sign opens an unquoted value and '>' closes one. A hyphen is no bound, so "price" is
// not found in "price-big".
bool BoundsClassName(wchar_t c) {
    return c == L'"' || c == L'\'' || c == L'=' || c == L'>' || IsWhiteSpace(c);
}

// True when `at` lies inside a start tag: a '<' comes before it with no '>' between.
bool InsideTag(std::wstring_view page, std::size_t at) {
    // The look back is capped: from position 5000 it reads positions 4999 down to 904 and then
    // gives up.
    const std::size_t lowest = at > LongestTagLook ? at - LongestTagLook : 0;
    for (std::size_t i = at; i > lowest; --i) {
        const wchar_t c = page[i - 1];
        if (c == L'>') {
            return false;
        }
        if (c == L'<') {
            return i < page.size() && page[i] != L'/';
        }
    }
    return false;
}

std::size_t TagStart(std::wstring_view page, std::size_t at) {
    const std::size_t lowest = at > LongestTagLook ? at - LongestTagLook : 0;
    for (std::size_t i = at; i > lowest; --i) {
        if (page[i - 1] == L'<') {
            return i - 1;
        }
    }
    return std::wstring_view::npos;
}

// `at` may equal the page's size, but beyond it compare throws. The character after the name must
// not continue it, so that "b" does not match the start of "body".
bool StartsTagNamed(std::wstring_view page, std::size_t at, std::wstring_view name) {
    return page.compare(at, name.size(), name) == 0 &&
           (at + name.size() >= page.size() || !IsNameCharacter(page[at + name.size()]));
}

}  // namespace

std::size_t FindClassToken(std::wstring_view page, std::wstring_view token, std::size_t from,
                           std::size_t to) {
    to = std::min(to, page.size());
    if (token.empty() || from >= to) {
        return std::wstring_view::npos;
    }
    // One pass forward, knowing at each character whether it lies inside a start tag: words
    // of the text that look like class names are not taken.
    bool inTag = InsideTag(page, from);
    for (std::size_t i = from; i < to; ++i) {
        const wchar_t c = page[i];
        if (c == L'<') {
            // End tags, comments and declarations hold no class to find, and a '<' that is the
            // last character before `to` opens nothing.
            inTag = i + 1 < to && page[i + 1] != L'/' && page[i + 1] != L'!';
        } else if (c == L'>') {
            inTag = false;
        } else if (inTag && c == token[0] && i > 0 && BoundsClassName(page[i - 1]) &&
                   i + token.size() < to && page.compare(i, token.size(), token) == 0 &&
                   BoundsClassName(page[i + token.size()])) {
            return i;
        }
    }
    return std::wstring_view::npos;
}

std::wstring ElementText(std::wstring_view page, std::size_t at, std::size_t to,
                         std::size_t maxChars) {
    page = page.substr(0, std::min(to, page.size()));
    to = page.size();
    if (at >= to) {
        return {};
    }
    const std::size_t tagStart = TagStart(page, at);
    if (tagStart == std::wstring_view::npos) {
        return {};
    }
    std::size_t nameEnd = tagStart + 1;
    while (nameEnd < to && IsNameCharacter(page[nameEnd])) {
        ++nameEnd;
    }
    const std::wstring_view name = page.substr(tagStart + 1, nameEnd - tagStart - 1);
    std::size_t i = page.find(L'>', at);
    if (name.empty() || i == std::wstring_view::npos || i >= to) {
        return {};
    }
    ++i;
    std::wstring text;
    // Counts open nested elements of the same name. In a div that holds "a", an inner div with "b"
    // and then "c", depth goes 0, 1, 0, and the next closing div ends the text "abc".
    int depth = 0;
    // The raw text may hold references: leave room for their spelling.
    const std::size_t rawLimit = maxChars * 2 + 16;
    while (i < to && text.size() < rawLimit) {
        if (page[i] != L'<') {
            text += page[i++];
            continue;
        }
        const bool closing = i + 1 < to && page[i + 1] == L'/';
        const std::size_t nameAt = i + (closing ? 2 : 1);
        if (StartsTagNamed(page, nameAt, name)) {
            if (closing && depth == 0) {
                break;
            }
            depth += closing ? -1 : 1;
        }
        const std::size_t tagEnd = page.find(L'>', i);
        if (tagEnd == std::wstring_view::npos || tagEnd >= to) {
            // A tag that is cut off ends the text, and what was gathered before it is kept.
            break;
        }
        i = tagEnd + 1;
    }
    // Decoding waits until the tags are gone, so that a '<' written as a reference stays text. The
    // cut to maxChars comes last and counts decoded characters.
    DecodeAllCharacterReferences(text);
    std::wstring trimmed(TrimPageSpaceView(CollapseHtmlSpace(text)));
    if (trimmed.size() > maxChars) {
        trimmed.resize(maxChars);
    }
    return trimmed;
}

}  // namespace gavelon
