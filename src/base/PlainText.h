#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// Numbers and times as files for other programs carry them, whatever this computer's locale:
// the shortest exact digits with '.' as the decimal mark, and ISO 8601 in UTC.
std::string PlainNumberText(double value);
std::string PlainNumberText(std::int64_t value);
// A whole text of such digits ("12.75", "3", "1e2"), as eBay's answers carry amounts; nothing for
// any other text, "inf" and "nan" included, and for a ',' as the decimal mark.
std::optional<double> ReadPlainNumber(std::string_view text);
// "2026-09-24T06:15:06Z" for seconds since 1970.
std::string IsoUtcText(std::int64_t seconds);

}  // namespace gavelon
