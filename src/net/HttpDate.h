#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

// The UTC instant of an HTTP date (a Date header's value): the IMF-fixdate
// "Sun, 06 Nov 1994 08:49:37 GMT", and the obsolete forms "Sunday, 06-Nov-94 08:49:37 GMT"
// (years 70 to 99 are 19xx, 00 to 69 20xx) and asctime's "Sun Nov  6 08:49:37 1994". White space
// around the value is ignored; nullopt for any other text, an impossible date or a year before
// the Gregorian calendar's (1583).
std::optional<std::int64_t> ReadHttpDate(std::string_view value);

// The longest wait a Retry-After is taken for: a value beyond it is a server's mistake, and
// honoured it would leave an item unread for months.
inline constexpr std::int64_t LongestRetryAfterSeconds = 24 * 60 * 60;

// The seconds a Retry-After value asks to wait from its response: its delay ("120"), or its
// HTTP date less the response's Date (`dateUtc`), which the date needs to be compared with;
// 0 for a date already past, at most LongestRetryAfterSeconds. nullopt for an empty or
// unreadable value, and for a date without the response's Date.
std::optional<std::int64_t> ReadRetryAfter(std::string_view value,
                                           std::optional<std::int64_t> dateUtc);

}  // namespace gavelon
