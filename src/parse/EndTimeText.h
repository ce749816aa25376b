#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

inline constexpr std::wstring_view UnitedStatesDatePattern = L"mmm-dd-yy HH:MM:SS Z";
inline constexpr std::wstring_view SiteDatePattern = L"dd-mmm-yy HH:MM:SS Z";
inline constexpr std::wstring_view NumericDatePattern = L"dd-mm-yy HH:MM:SS Z";

// The instant (UTC seconds) an end-time text read with `pattern` stands for: read with the zone
// its word names, else with the zone of the site at `domain`. Only for a domain of no site
// does HourOffset serve: the text is then taken as a United Kingdom reading, that many hours
// ahead of Pacific time. Nothing when the text does not read or lies outside 1970 … 3000.
std::optional<std::int64_t> EndTimeInstant(std::wstring_view endTime, std::wstring_view pattern,
                                           std::wstring_view domain);

// The same for an end time as a watch list stores it, in whichever of the sites' date forms
// ("Dec-14-08", "14-Dec-08", "14.12.08") it is written.
std::optional<std::int64_t> StoredEndTimeInstant(std::wstring_view endTime,
                                                 std::wstring_view domain);

}  // namespace gavelon
