/*
 * Reads the platform's clocks afresh on each call, keeping no state between calls.
 */
#include "base/SystemClock.h"

#include <time.h>

#include <ctime>

namespace gavelon {

std::int64_t SystemUtcNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::chrono::milliseconds SystemUtcMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
}

std::int64_t BootTimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Seconds are widened before the multiplication, so the product is reckoned in 64 bits.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace gavelon
