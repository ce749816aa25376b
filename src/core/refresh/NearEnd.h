#pragma once

#include <cstdint>
#include <optional>

namespace gavelon {

// The last minutes are when prices move: items near their end are read more often than the
// preference's rate, and once more just after the end for the final price.
inline constexpr std::int64_t CloseToEndSeconds = 10 * 60;
inline constexpr std::int64_t VeryCloseToEndSeconds = 2 * 60;
inline constexpr std::int64_t CloseToEndInterval = 60;
inline constexpr std::int64_t VeryCloseToEndInterval = 15;
// The final read waits a little for eBay to close the listing, and is made only for items
// that ended while the program was watching them.
inline constexpr std::int64_t FinalReadDelay = 5;
inline constexpr std::int64_t FinalReadWindow = 10 * 60;

// Seconds between reads of an item with `secondsLeft`; nullopt for the preference's rate.
constexpr std::optional<std::int64_t> NearEndInterval(std::int64_t secondsLeft) {
    if (secondsLeft <= 0 || secondsLeft >= CloseToEndSeconds) {
        return std::nullopt;
    }
    return secondsLeft < VeryCloseToEndSeconds ? VeryCloseToEndInterval : CloseToEndInterval;
}

}  // namespace gavelon
