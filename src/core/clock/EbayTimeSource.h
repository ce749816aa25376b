#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/clock/EbayTimeCheck.h"

namespace gavelon {

// eBay's official time as the watch list reads it, and its synchronisation's state.
struct EbayTimeSource {
    // A UTC instant in seconds since 1970.
    std::function<std::int64_t()> Now;
    // Starts setting the clock in the background; called once, at start-up.
    std::function<void()> StartSync = [] {};
    // Whether the first synchronisation has finished (read or failed): before it the clock is
    // only the computer's, and no alert is decided on it.
    std::function<bool()> Settled = [] { return true; };
    // What the synchronisation read from eBay, once it read it.
    std::function<std::optional<EbayTimeReading>()> Reading = [] {
        return std::optional<EbayTimeReading>();
    };
};

}  // namespace gavelon
