#pragma once

#include <QColor>
#include <QPalette>

#include "core/WatchListPorts.h"

namespace gavelon {

// The grid's colours come from the watch list in their light look. Under a dark palette
// (its window darker than mid-grey) they take the palette's own: plain and alternate rows its
// base colours, text its text colour, links its link colour, and the marks (near the end, past
// the maximum) darker or lighter kin that stay readable. The header keeps its green. Under a
// light palette every colour stays as the watch list gave it.
bool IsDarkPalette(const QPalette& palette);
QColor ShownBackground(Rgb background, const QPalette& palette);
QColor ShownText(Rgb text, const QPalette& palette);

}  // namespace gavelon
