#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gavelon {

// No item's photo needs more; a larger body is refused before it fills memory or the disk.
inline constexpr std::size_t MaxPhotoBytes = std::size_t{5} * 1024 * 1024;

// The bytes of the photo at `address`, through the one transfer path (its deadline, its
// certificates, abandoned at closing), on the calling thread. Only https anywhere, plain http
// only to this computer, as for the alerts' channels: a photo over plain http would tell anyone
// on the way what the user watches. Nullopt for any other address, a failed transfer, an error
// answer, no body, or a body of more than MaxPhotoBytes.
std::optional<std::string> FetchPhoto(const std::string& address);

}  // namespace gavelon
