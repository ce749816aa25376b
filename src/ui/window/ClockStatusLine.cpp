#include "ui/window/ClockStatusLine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

#include <cstdlib>

namespace gavelon {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

QString Tr(const char* text) {
    return QCoreApplication::translate("ClockStatusLine", text);
}

// To the minute, as the locale writes a time.
QString HoursAndMinutes(std::int64_t instant) {
    const QLocale locale;
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(QDateTime::fromSecsSinceEpoch(instant).toLocalTime().time(), format);
}

QString Amount(std::int64_t seconds) {
    const QLocale locale;
    if (seconds < 120) {
        return Tr("%1 s").arg(locale.toString(seconds));
    }
    if (seconds < 2 * SecondsPerDay) {
        return Tr("%1 min").arg(locale.toString((seconds + 30) / 60));
    }
    return Tr("%1 days").arg(locale.toString((seconds + SecondsPerDay / 2) / SecondsPerDay));
}

QString Difference(std::int64_t difference) {
    if (difference == 0) {
        return Tr("the same as this computer's clock");
    }
    const QString amount = Amount(std::llabs(difference));
    return difference > 0 ? Tr("%1 ahead of this computer's clock").arg(amount)
                          : Tr("%1 behind this computer's clock").arg(amount);
}

}  // namespace

QString ClockStatusLine(const ClockState& state) {
    if (!state.Reading) {
        return state.Settled ? Tr("eBay time not read: counting with this computer's clock")
                             : Tr("Reading eBay time\u2026");
    }
    const EbayTimeReading& reading = *state.Reading;
    const QString at = HoursAndMinutes(reading.ReadAt);
    const QString difference = Difference(reading.Difference);
    if (reading.Taken == ClockSource::Computer) {
        if (reading.ReadFrom == ClockSource::Computer) {
            return Tr(
                "eBay time not taken: its time page's two times disagree; counting with "
                "this computer's clock");
        }
        const QString text = reading.ReadFrom == ClockSource::DateHeader
                                 ? Tr("eBay time not taken: its server's date read %1, %2, and "
                                      "nothing confirmed it; counting with this computer's clock")
                                 : Tr("eBay time not taken: its time page read %1, %2, and "
                                      "nothing confirmed it; counting with this computer's clock");
        return text.arg(at, difference);
    }
    const bool fromServer = reading.Taken == ClockSource::DateHeader;
    if (reading.Confirmed) {
        return (fromServer ? Tr("eBay time read %1 from its server, confirmed by its server, %2")
                           : Tr("eBay time read %1, confirmed by its server, %2"))
            .arg(at, difference);
    }
    return (fromServer ? Tr("eBay time read %1 from its server, %2") : Tr("eBay time read %1, %2"))
        .arg(at, difference);
}

}  // namespace gavelon
