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

// A page together with a copy of it lowered for A to Z, one byte per character: ASCII
// characters lowered, every other character a byte of 0x80 or more. Markers are found in the
// copy and values cut from the page, so a reader lowers a page once however many markers it
// looks for, and the copy holds a quarter of the page's memory.
class LoweredPage {
public:
    explicit LoweredPage(std::wstring_view text);
    // The page holds a view of the text: a temporary text would be gone before its reading.
    explicit LoweredPage(std::wstring&&) = delete;
    LoweredPage(const LoweredPage&) = delete;
    LoweredPage& operator=(const LoweredPage&) = delete;

    std::wstring_view Text() const { return m_text; }
    // The same positions as Text(); structure (tags, quotes, class names) is ASCII, so it
    // reads the same here.
    std::string_view Lowered() const { return m_lowered; }

    // What FindMarkerIgnoringCase finds in Text(). `lowerMarker` must be in lower case.
    std::size_t Find(std::wstring_view lowerMarker, std::size_t from = 0) const;
    bool Contains(std::wstring_view lowerMarker) const { return Find(lowerMarker) != NotFound; }

private:
    std::wstring_view m_text;
    std::string m_lowered;
};

}  // namespace gavelon
