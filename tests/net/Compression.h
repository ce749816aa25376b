#pragma once

#include <string>
#include <string_view>

namespace gavelon::testing_support {

enum class Wrapper { Gzip, Zlib };

std::string Compress(std::string_view data, Wrapper wrapper);

// A gzip stream whose `data` inflates in full and which then carries an invalid block.
std::string CompressThenCorrupt(std::string_view data);

// A zlib stream that needs `dictionary` to be inflated.
std::string CompressWithDictionary(std::string_view data, std::string_view dictionary);

}  // namespace gavelon::testing_support
