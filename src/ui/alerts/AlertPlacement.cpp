#include "ui/alerts/AlertPlacement.h"

#include <algorithm>

namespace gavelon {

QRect PlaceAlert(const QRect& available, QSize size, const std::vector<QRect>& open, int gap) {
    const QRect first(available.right() - gap - size.width() + 1,
                      available.bottom() - gap - size.height() + 1, size.width(), size.height());
    QRect place = first;
    // Each step moves up past one alert in the way, or to the next column; both end, as the
    // alerts are finitely many and the columns march off the left edge.
    for (;;) {
        const auto blocker = std::find_if(open.begin(), open.end(), [&](const QRect& other) {
            return other.adjusted(-gap, -gap, gap, gap).intersects(place);
        });
        if (blocker == open.end()) {
            return place;
        }
        place.moveBottom(blocker->top() - gap - 1);
        if (place.top() < available.top() &&
            place.left() - size.width() - gap >= available.left()) {
            place.moveLeft(place.left() - size.width() - gap);
            place.moveBottom(first.bottom());
        } else if (place.top() < available.top()) {
            // No room left anywhere: the alert goes on top of the first place.
            return first;
        }
    }
}

}  // namespace gavelon
