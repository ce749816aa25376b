#pragma once

#include <QString>

#include "core/list/StatusStates.h"

namespace gavelon {

// The status bar's words on eBay's time, in the window's language, with times and numbers as
// the user's locale writes them: "eBay time read 14:02, confirmed by its server, 3 s ahead of
// this computer's clock".
QString ClockStatusLine(const ClockState& state);
// The same line's tooltip: which time the clock counts from, and why.
QString ClockStatusTip(const ClockState& state);

}  // namespace gavelon
