#pragma once

#include <chrono>
#include <cstdint>

namespace gavelon {

// The computer's clock: seconds since 1970-01-01 00:00:00 UTC. Only a program's start (its
// main) reads it, to hand to the parts that keep time; everything else is given a clock, so
// that a test decides what time it is. The same holds for the clocks below.
std::int64_t SystemUtcNow();

// The computer's clock to the millisecond.
std::chrono::milliseconds SystemUtcMilliseconds();

// Nanoseconds on CLOCK_BOOTTIME: steady, and still counting while the computer sleeps.
std::int64_t BootTimeNanoseconds();

}  // namespace gavelon
