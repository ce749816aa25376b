#pragma once

#include <string>
#include <string_view>

namespace gavelon::sample {

// The bytes as one gzip stream.
std::string GzipCompress(std::string_view bytes);

}  // namespace gavelon::sample
