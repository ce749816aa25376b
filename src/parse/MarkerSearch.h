#pragma once

#include <string>
#include <string_view>

namespace gavelon {

inline constexpr std::size_t NotFound = std::wstring_view::npos;

// First position at or after `from` where `marker` occurs in `text`, compared exactly.
std::size_t FindMarker(std::wstring_view text, std::wstring_view marker, std::size_t from = 0);

// The same, with the letters A to Z of `text` taken as lower case; `lowerMarker` must already
// be lowered. Finds what FindMarker would find in LowerAscii(text), without making that copy.
std::size_t FindMarkerIgnoringCase(std::wstring_view text, std::wstring_view lowerMarker,
                                   std::size_t from = 0);

// A page together with its copy lowered for A to Z. Markers are found in the lowered copy and
// values cut from the page, so a reader lowers a page once however many markers it looks for.
class LoweredPage {
public:
    // Throws std::invalid_argument when the two differ in length: positions found in one
    // could not be used in the other.
    LoweredPage(std::wstring_view text, std::wstring_view lowered);

    std::wstring_view Text() const { return m_text; }
    std::wstring_view Lowered() const { return m_lowered; }

    // `lowerMarker` must be in lower case.
    std::size_t Find(std::wstring_view lowerMarker, std::size_t from = 0) const {
        return FindMarker(m_lowered, lowerMarker, from);
    }
    bool Contains(std::wstring_view lowerMarker) const { return Find(lowerMarker) != NotFound; }

private:
    std::wstring_view m_text;
    std::wstring_view m_lowered;
};

}  // namespace gavelon
