#include "base/SystemClock.h"

#include <ctime>

namespace gavelon {

std::int64_t SystemUtcNow() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace gavelon
