#pragma once

#include <cstdint>
#include <string>

namespace gavelon {

// Numbers and times as files for other programs carry them, whatever this computer's locale:
// the shortest exact digits with '.' as the decimal mark, and ISO 8601 in UTC.
std::string PlainNumberText(double value);
std::string PlainNumberText(std::int64_t value);
// "2026-09-24T06:15:06Z" for seconds since 1970.
std::string IsoUtcText(std::int64_t seconds);

}  // namespace gavelon
