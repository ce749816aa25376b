/*
 * Cuts the value between two markers out of a text, with one shared routine and two ways of
 * searching: over the raw text, or over a page's lowered copy. Positions from either search index
 * the original text, so the copy must match it character for character.
 */
#include "parse/ExtractBetween.h"

#include "parse/HtmlEntities.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

template <typename FindLowered>
std::size_t Extract(std::wstring_view text, FindLowered find, std::wstring_view startMarker,
                    std::wstring_view endMarker, std::wstring& out) {
    // Emptied before the search, so a missing marker leaves no earlier value behind; `text` must
    // therefore not be a view of `out`.
    out.clear();
    const std::wstring start = LowerAscii(startMarker);
    const std::size_t startAt = find(start, 0);
    if (startAt == NotFound) {
        return 0;
    }
    const std::size_t valueAt = startAt + start.size();
    const std::size_t endAt = find(LowerAscii(endMarker), valueAt);
    if (endAt == NotFound) {
        return 0;
    }
    out.assign(text.substr(valueAt, endAt - valueAt));
    // Decoded before trimming, so an "&nbsp;" at either edge becomes a space that Trim removes.
    DecodeHtmlEntities(out);
    out = Trim(out);
    return out.size();
}

}  // namespace

std::size_t ExtractBetween(std::wstring_view text, std::wstring_view startMarker,
                           std::wstring_view endMarker, std::wstring& out) {
    const auto find = [text](std::wstring_view marker, std::size_t from) {
        return FindMarkerIgnoringCase(text, marker, from);
    };
    return Extract(text, find, startMarker, endMarker, out);
}

std::size_t ExtractBetween(const LoweredPage& page, std::wstring_view startMarker,
                           std::wstring_view endMarker, std::wstring& out) {
    const auto find = [&page](std::wstring_view marker, std::size_t from) {
        return page.Find(marker, from);
    };
    return Extract(page.Text(), find, startMarker, endMarker, out);
}

}  // namespace gavelon
