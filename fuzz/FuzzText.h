#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "base/Utf8.h"

// What every fuzz target shares: inputs become page text the way a UTF-8 page does, and a
// broken promise stops the run so that libFuzzer keeps the input.
namespace gavelon::fuzz {

inline std::wstring WideText(std::string_view bytes) {
    return FromUtf8(bytes);
}

// Dates are read in local time; a zone with daylight saving makes the gaps and overlaps
// reachable, and a fixed one makes every finding repeatable.
inline void UseFixedTimeZone() {
    setenv("TZ", "America/Los_Angeles", 1);
    tzset();
}

[[noreturn]] inline void Broken() {
    std::abort();
}

}  // namespace gavelon::fuzz
