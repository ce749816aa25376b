#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace gavelon {

// Where a new alert of `size` goes inside `available` (the screen without panels): the lowest
// free place of the rightmost column, from the bottom right, not covering any of `open`. When
// a column is full the next one to the left is used.
QRect PlaceAlert(const QRect& available, QSize size, const std::vector<QRect>& open, int gap);

}  // namespace gavelon
