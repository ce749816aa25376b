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

// One item's near-end reading: when it was last asked for, and whether the read after the end
// was made. Seen is set once the item was watched inside the near-end period.
struct NearEndPlan {
    bool Seen = false;
    std::int64_t LastAsked = 0;
    bool FinalReadDone = false;
};

// Whether the item ending at `endTime`, last read at `lastRead`, is to be read at `now`: at
// the near-end intervals, and once just after its end when it was seen before it. A read given
// is marked in the plan.
bool TakeNearEndRead(NearEndPlan& plan, std::int64_t endTime, std::int64_t lastRead,
                     std::int64_t now);

}  // namespace gavelon
