#include "parse/MarkerSearch.h"

#include <algorithm>
#include <array>

#include "parse/ByteSearch.h"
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

namespace {

char LoweredByte(wchar_t c) {
    return static_cast<char>(c < 0x80 ? LowerAsciiChar(c) : 0x80 | (c & 0x7F));
}

bool MatchesAt(std::wstring_view text, std::size_t at, std::wstring_view lowerMarker) {
    for (std::size_t i = 0; i < lowerMarker.size(); ++i) {
        if (LowerAsciiChar(text[at + i]) != lowerMarker[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

LoweredPage::LoweredPage(std::wstring_view text) : m_text(text), m_lowered(text.size(), '\0') {
    std::transform(text.begin(), text.end(), m_lowered.begin(), LoweredByte);
}

std::size_t LoweredPage::Find(std::wstring_view lowerMarker, std::size_t from) const {
    // Markers are short: narrowed on the stack, as a reader asks for dozens of them.
    constexpr std::size_t ShortMarker = 128;
    char onStack[ShortMarker];
    std::string onHeap(lowerMarker.size() > ShortMarker ? lowerMarker.size() : 0, '\0');
    char* const bytes = onHeap.empty() ? onStack : onHeap.data();
    std::transform(lowerMarker.begin(), lowerMarker.end(), bytes, LoweredByte);
    const bool ascii =
        std::all_of(lowerMarker.begin(), lowerMarker.end(), [](wchar_t c) { return c < 0x80; });
    const std::string_view marker(bytes, lowerMarker.size());
    // Characters beyond ASCII share their byte with others: those places need the page itself.
    for (std::size_t at = FindBytes(m_lowered, marker, from); at != NotFound;
         at = FindBytes(m_lowered, marker, at + 1)) {
        if (ascii || MatchesAt(m_text, at, lowerMarker)) {
            return at;
        }
    }
    return NotFound;
}

}  // namespace gavelon
