#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

// The instant (seconds since 1970, UTC) of an HTTP Date header value in any of the three forms
// a recipient must accept: "Sun, 06 Nov 1994 08:49:37 GMT", the obsolete
// "Sunday, 06-Nov-94 08:49:37 GMT" and asctime's "Sun Nov  6 08:49:37 1994". The weekday is
// not checked. nullopt for anything else.
std::optional<std::int64_t> ParseHttpDate(std::string_view text);

}  // namespace gavelon
