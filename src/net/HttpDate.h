#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

// The UTC instant of an HTTP date (a Date header's value): the IMF-fixdate
// "Sun, 06 Nov 1994 08:49:37 GMT", and the obsolete forms "Sunday, 06-Nov-94 08:49:37 GMT"
// (years 70 to 99 are 19xx, 00 to 69 20xx) and asctime's "Sun Nov  6 08:49:37 1994". White space
// around the value is ignored; nullopt for any other text or an impossible date.
std::optional<std::int64_t> ReadHttpDate(std::string_view value);

}  // namespace gavelon
