#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parse/MarkerSearch.h"

// Today's item pages are minified markup: attribute values often unquoted, texts cut into
// spans between comments. These helpers find elements by class and read their text the way a
// browser shows it, whatever the quoting.
namespace gavelon {

// The content of one element: from after its opening tag to its closing tag (or the page's
// end when it is never closed).
struct ElementSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The first element opened at or after `from` and before `limit` whose class attribute holds
// `lowerClass` as one whole class name.
std::optional<ElementSpan> FindElementByClass(const LoweredPage& page, std::wstring_view lowerClass,
                                              std::size_t from = 0, std::size_t limit = NotFound);

// The same, inside `outer`.
std::optional<ElementSpan> FindElementByClass(const LoweredPage& page, std::wstring_view lowerClass,
                                              ElementSpan outer);

// The element's text without tags, comments, scripts and styles; entities decoded, runs of
// white space (and no-break spaces) as one space, trimmed.
std::wstring ElementText(const LoweredPage& page, ElementSpan element);

// The text of the first element with class `innerClass` inside the first element with class
// `outerClass`; empty when either is missing.
std::wstring InnerText(const LoweredPage& page, std::wstring_view outerClass,
                       std::wstring_view innerClass);

}  // namespace gavelon
