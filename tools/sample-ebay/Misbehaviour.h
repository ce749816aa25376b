#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Bodies of the misbehaving answers.
namespace gavelon::sample {

inline constexpr std::uint64_t HugePageBytes = 200'000'000;
inline constexpr std::uint64_t GzipBombInflatedBytes = std::uint64_t{8} << 30;
inline constexpr std::size_t NoisePageBytes = std::size_t{1} << 20;

// Random bytes from a fixed seed, none of them zero (a zero would end the page at once).
std::string BinaryNoise(std::size_t bytes);

// A piece of page text that repeats seamlessly, for streamed answers.
std::string_view FillerText();

}  // namespace gavelon::sample
