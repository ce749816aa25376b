#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

// The instant (seconds since 1970, UTC) of an ISO 8601 UTC date-time as eBay's API writes it:
// "2026-04-15T01:50:04.000Z", with or without the fraction. nullopt for anything else.
std::optional<std::int64_t> ParseIsoUtc(std::string_view text);

}  // namespace gavelon
