#pragma once

#include <optional>
#include <string>

#include "core/EbayClock.h"
#include "core/WatchListStore.h"

namespace gavelon {

// What the status bar says about eBay's time.
struct ClockState {
    bool Settled = false;  // the first synchronisation has finished
    std::optional<EbayTimeReading> Reading;
    bool operator==(const ClockState& other) const {
        return Settled == other.Settled && Reading.has_value() == other.Reading.has_value() &&
               (!Reading || (Reading->ReadAt == other.Reading->ReadAt &&
                             Reading->Difference == other.Reading->Difference &&
                             Reading->FromDateHeader == other.Reading->FromDateHeader));
    }
};

// "eBay time read 14:02, 3 s ahead of this computer's clock" or "eBay time not read: …".
std::wstring ClockStatusText(const ClockState& state);
std::wstring ClockStatusTip(const ClockState& state);

// "Not saved yet: the watch list file is locked by another program"; empty while nothing
// was refused.
std::wstring SaveStateText(const UnsavedWrites& unsaved);

// At closing: what was not saved and why; empty when everything was.
std::wstring UnsavedAtCloseText(const UnsavedWrites& unsaved);

}  // namespace gavelon
