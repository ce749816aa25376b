#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "core/clock/EbayTimeCheck.h"
#include "core/list/MessageBoxes.h"
#include "core/list/StatusStates.h"
#include "core/list/WatchListPorts.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

// What the status bar shows of the list, and the notices that stay open over it: each pane is
// told only when what it shows changed, each notice once.
class ListStatus {
public:
    // What the panes and notices are read from; `display` may be null (nowhere to show).
    struct Sources {
        // Whether the clock's first synchronisation has finished, and what it read.
        std::function<bool()> ClockSettled;
        std::function<std::optional<EbayTimeReading>()> ClockReading;
        // True once after eBay turned the developer keys away.
        std::function<bool()> TakeKeysRejectedNotice;
    };

    ListStatus(StatusDisplay* display, MessageBoxes& messages, WatchListStore& store,
               Sources sources);

    // While a cycle runs, `done` of `total`; "Ready" otherwise.
    void ShowProgress(bool cycleRunning, int done, int total);
    void ShowClockState();
    void ShowSaveState();
    void ShowNotices();

private:
    StatusDisplay* m_display;
    MessageBoxes& m_messages;
    WatchListStore& m_store;
    Sources m_sources;
    std::optional<std::pair<int, int>> m_shownProgress;
    std::optional<ClockState> m_shownClock;
    // Nothing is shown before the first state: one with nothing waiting is not told.
    SaveState m_shownSaveState;
};

}  // namespace gavelon
