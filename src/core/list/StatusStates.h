#pragma once

#include <optional>

#include "core/clock/EbayTimeCheck.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// What the status bar says about eBay's time.
struct ClockState {
    bool Settled = false;  // the first synchronisation has finished
    std::optional<EbayTimeReading> Reading = std::nullopt;
    bool operator==(const ClockState&) const = default;
};

// What the status bar says about saving: nothing while the file takes every write.
struct SaveState {
    enum class Waiting {
        Nothing,
        // The list itself is not read yet.
        List,
        Changes,
    };
    Waiting What = Waiting::Nothing;
    // Why the file took none; None while nothing waits.
    SaveRefusal Why = SaveRefusal::None;
    bool operator==(const SaveState&) const = default;
};

SaveState SaveStateOf(const UnsavedWrites& unsaved);

}  // namespace gavelon
