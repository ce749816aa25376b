#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gavelon::sample {

// The bytes as one gzip stream.
std::string GzipCompress(std::string_view bytes);

// A valid gzip stream of `inflatedBytes` (a multiple of 1 MiB) letters "a", about a thousand
// times smaller.
std::string GzipBomb(std::uint64_t inflatedBytes);

}  // namespace gavelon::sample
