#pragma once

#include <cstdint>

namespace gavelon {

// The computer's clock: seconds since 1970-01-01 00:00:00 UTC. Only a program's start (its
// main) reads it, to hand to the parts that keep time; everything else is given a clock, so
// that a test decides what time it is.
std::int64_t SystemUtcNow();

}  // namespace gavelon
