#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/TimeZones.h"

namespace gavelon {

// Entry i stands for month i + 1. Constant, so every thread may read it without filling it
// first.
inline constexpr std::array<std::wstring_view, 12> MonthNames = {
    L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

// A date-time text as it reads: its wall-clock reading (counted as if it were UTC) and the zone
// its zone word names, when it names one eBay uses.
struct DateTimeText {
    std::int64_t WallSeconds = 0;
    std::optional<TimeZoneRule> Zone;
};

// Reads `text` piece by piece as `pattern` names the pieces ("dd", "mm", "mmm", "yy", "yyyy",
// "HH", "MM", "SS", "p", "A", "Z" for the zone word), splitting both at space , : - . / and
// U+00A0. Nothing when a field is out of range. `siteZone` settles a zone word that names
// different zones on different sites ("IST").
std::optional<DateTimeText> ReadDateTimeText(std::wstring_view text, std::wstring_view pattern,
                                             std::span<const std::wstring_view> monthNames,
                                             const TimeZoneRule& siteZone);

// The instant (seconds since 1970-01-01 00:00:00 UTC) a date-time text stands for: read with
// the zone its word names, and with `siteZone` when it names none. On failure (a field out of
// range, or a time before 1970 or after 3000) the result is false and `result` keeps its
// value.
bool ParseDateTime(std::wstring_view text, std::wstring_view pattern,
                   std::span<const std::wstring_view> monthNames, const TimeZoneRule& siteZone,
                   std::int64_t& result);

}  // namespace gavelon
