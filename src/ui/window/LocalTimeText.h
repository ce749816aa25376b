#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>

namespace gavelon {

// An instant (seconds since 1970, UTC) in this computer's time zone, written as the user's
// locale writes dates and times, to the second and with the whole year: "16 Dec 2026 14:05:09",
// "16.12.2026 14:05:09".
inline QString LocalTimeText(std::int64_t instant, const QLocale& locale = QLocale()) {
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QStringLiteral("yyyy"))) {
        date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    QString time = locale.timeFormat(QLocale::ShortFormat);
    if (!time.contains(QStringLiteral("ss"))) {
        time.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    }
    return locale.toString(QDateTime::fromSecsSinceEpoch(instant).toLocalTime(),
                           date + QLatin1Char(' ') + time);
}

}  // namespace gavelon
