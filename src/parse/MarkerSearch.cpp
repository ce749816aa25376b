#include "parse/MarkerSearch.h"

#include <array>
#include <stdexcept>

#include "parse/Text.h"

namespace gavelon {
namespace {

// Boyer-Moore-Horspool: markers are long and pages large, so skipping by the marker's length
// keeps a reader's dozen searches far cheaper than one pass over the page. The skip table is
// indexed by the low byte; characters sharing a byte share the smaller skip, which stays safe.
template <bool IgnoreCase>
std::size_t Find(std::wstring_view text, std::wstring_view marker, std::size_t from) {
    const auto fold = [](wchar_t c) { return IgnoreCase ? LowerAsciiChar(c) : c; };
    const std::size_t length = marker.size();
    if (from > text.size() || text.size() - from < length) {
        return NotFound;
    }
    if (length == 0) {
        return from;
    }
    std::array<std::size_t, 256> skip;
    skip.fill(length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        skip[static_cast<unsigned char>(marker[i])] = length - 1 - i;
    }
    const wchar_t last = marker[length - 1];
    for (std::size_t position = from; position + length <= text.size();) {
        const wchar_t c = fold(text[position + length - 1]);
        if (c == last) {
            std::size_t i = 0;
            while (i + 1 < length && fold(text[position + i]) == marker[i]) {
                ++i;
            }
            if (i + 1 == length) {
                return position;
            }
        }
        position += skip[static_cast<unsigned char>(c)];
    }
    return NotFound;
}

}  // namespace

std::size_t FindMarker(std::wstring_view text, std::wstring_view marker, std::size_t from) {
    return Find<false>(text, marker, from);
}

std::size_t FindMarkerIgnoringCase(std::wstring_view text, std::wstring_view lowerMarker,
                                   std::size_t from) {
    return Find<true>(text, lowerMarker, from);
}

LoweredPage::LoweredPage(std::wstring_view text, std::wstring_view lowered)
    : m_text(text), m_lowered(lowered) {
    if (text.size() != lowered.size()) {
        throw std::invalid_argument("a page and its lowered copy differ in length");
    }
}

}  // namespace gavelon
