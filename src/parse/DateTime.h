#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/TimeFooting.h"

namespace gavelon {

// Entry i stands for month i + 1. Constant, so every thread may read it without filling it
// first.
inline constexpr std::array<std::wstring_view, 12> MonthNames = {
    L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

// Reads `text` piece by piece as `pattern` names the pieces ("dd", "mm", "mmm", "yy", "yyyy",
// "HH", "MM", "SS", "p", "A", "Z"), splitting both at space , : - . / and U+00A0. The time is
// a wall-clock reading of the local time zone, daylight saving decided as mktime decides it.
// `result` is seconds since 1970-01-01 00:00:00 UTC; on failure (a field out of range, or a
// time before 1970 or after 3000) it is the current time and the result is false.
bool ParseDateTime(std::wstring_view text, std::wstring_view pattern,
                   std::span<const std::wstring_view> monthNames, std::int64_t& result);

}  // namespace gavelon
