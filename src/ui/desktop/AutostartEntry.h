#pragma once

#include <QString>

namespace gavelon {

// The XDG autostart entry that starts Gavelon hidden in the tray with the desktop session:
// ($XDG_CONFIG_HOME or ~/.config)/autostart/<desktop id>.desktop.
QString AutostartEntryPath();
bool StartsWithSession();
// Writes or removes the entry; false when the file could not be written or removed.
bool SetStartWithSession(bool start);

}  // namespace gavelon
