#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "core/clock/EbayClock.h"

namespace gavelon::testing_support {

// A computer clock that stands at `utcMilliseconds` since 1970.
inline ComputerClock ComputerAtMilliseconds(std::int64_t utcMilliseconds) {
    return [utcMilliseconds] { return std::chrono::milliseconds(utcMilliseconds); };
}

inline ComputerClock ComputerAt(std::int64_t utcSeconds) {
    return ComputerAtMilliseconds(utcSeconds * 1000);
}

// A boot clock that stands still until the test moves it; it must outlive the clocks that
// read it.
class FakeBootClock {
public:
    BootClock Clock() {
        return [this] { return m_nanoseconds.load(); };
    }
    void Advance(std::chrono::nanoseconds by) { m_nanoseconds += by.count(); }

private:
    // Not 0: eBay's clock must not depend on where the boot clock starts.
    std::atomic<std::int64_t> m_nanoseconds{7'123'456'789};
};

}  // namespace gavelon::testing_support
