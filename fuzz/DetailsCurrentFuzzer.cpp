/*
 * Runs ParseDetailsCurrent on arbitrary pages through the shared ReadDetails check.
 */
#include "DetailsFuzzing.h"
#include "parse/Details.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return gavelon::fuzz::ReadDetails(data, size, gavelon::ParseDetailsCurrent);
}
