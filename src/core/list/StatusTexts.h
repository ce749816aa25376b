#pragma once

#include <optional>
#include <string>

#include "core/clock/EbayTimeCheck.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// What the status bar says about eBay's time.
struct ClockState {
    bool Settled = false;  // the first synchronisation has finished
    std::optional<EbayTimeReading> Reading = std::nullopt;
    bool operator==(const ClockState&) const = default;
};

// Which time the clock counts from, and why: "eBay time read 14:02, confirmed by its server,
// 3 s ahead of this computer's clock", "eBay time not taken: …" or "eBay time not read: …".
std::wstring ClockStatusText(const ClockState& state);
std::wstring ClockStatusTip(const ClockState& state);

// "Not saved yet: the watch list file is locked by another program"; empty while nothing
// was refused.
std::wstring SaveStateText(const UnsavedWrites& unsaved);

// At closing: what was not saved and why; empty when everything was.
std::wstring UnsavedAtCloseText(const UnsavedWrites& unsaved);

}  // namespace gavelon
