#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace gavelon {

// An instant (seconds since 1970, UTC) in this computer's time zone: "16 Dec 2026 14:05:09".
inline QString LocalTimeText(std::int64_t instant) {
    return QDateTime::fromSecsSinceEpoch(instant).toLocalTime().toString(
        QStringLiteral("d MMM yyyy HH:mm:ss"));
}

}  // namespace gavelon
