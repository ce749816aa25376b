#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gavelon {

inline constexpr std::size_t InflateChunkBytes = 16384;

// Inflates a gzip or zlib stream chunk by chunk, appending each chunk's bytes up to its first
// zero byte to `text`. On corrupt data the chunks before the error stay. Returns a PageStatus
// code; more than MaxPageBytes of output empties `text` and gives OutOfMemory, and a stream
// that ends before its end marker (a cut transfer) empties it and gives CutShort.
int InflateInto(std::string_view compressed, std::string& text);

}  // namespace gavelon
