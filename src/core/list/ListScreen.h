#pragma once

#include "core/list/MessageBoxes.h"
#include "core/list/WatchListPorts.h"
#include "core/refresh/ViewTimer.h"

namespace gavelon {

// The window around the watch list: where it shows the items and what they are doing, and
// where it asks and tells the user. The references must outlive the watch list.
struct ListScreen {
    WatchListRows& Rows;
    WatchListForm& Form;
    MessageBoxes& Messages;
    BrowserOpener& Browser;
    PreferencesEditor& PreferencesDialog;
    EndingAlerts& Alerts;
    ViewTimer& Timer;
    // Where refresh progress, the clock's state and the save state show; nowhere when null.
    StatusDisplay* Status = nullptr;
    // Keeps the computer awake near an end; nothing does when null.
    SleepGuard* Sleep = nullptr;
};

}  // namespace gavelon
