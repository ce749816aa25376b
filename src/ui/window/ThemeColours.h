#pragma once

#include <QColor>
#include <QPalette>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// The grid's colours come from the watch list in their light look. Under a dark palette
// (its window darker than mid-grey) they take the palette's own: plain and alternate rows its
// base colours, text its text colour, links its link colour, and a marked cell (past the
// maximum) its mark's hue, plainly another colour than either row. The header keeps its green.
// Under a light palette the backgrounds stay as the watch list gave them. In both, every text
// colour reads at least 4.5:1 (WCAG AA) on plain and alternate rows, and the plain text also on
// the marked bid: one that would not is darkened (light look) or lightened (dark look) until
// it does.
bool IsDarkPalette(const QPalette& palette);
QColor ShownBackground(Rgb background, const QPalette& palette);
QColor ShownText(Rgb text, const QPalette& palette);

}  // namespace gavelon
