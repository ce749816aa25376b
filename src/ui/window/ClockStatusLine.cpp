/*
 * Words the state of eBay's time for the status bar and its tooltip. Both functions branch on the
 * same facts: whether there is a reading, which clock was taken, where the reading came from and
 * whether it was confirmed. Taken and ReadFrom can differ, as a time read from eBay may be turned
 * down in favour of the computer's clock. A case added to one function needs its words in the
 * other, or line and tooltip will tell different stories.
 */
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
    // A short format such as "HH:mm:ss" becomes "HH:mm"; one without seconds stays as it is.
    format.remove(QStringLiteral(":ss"));
    return locale.toString(QDateTime::fromSecsSinceEpoch(instant).toLocalTime().time(), format);
}

// Takes no negative seconds; Difference() passes the absolute value. Minutes and days are rounded
// to the nearest by adding half a unit before dividing: 149 s gives 179 / 60 = 2 min, 150 s gives
// 180 / 60 = 3 min. Days begin at 172800 s, which reads as 2 days, and 216000 s is rounded up to
// 3.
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

// A positive difference means that eBay's time is ahead of the computer's.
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
    // Without a reading, Settled tells a read that has ended with nothing from one still under
    // way.
    if (!state.Reading) {
        return state.Settled ? Tr("eBay time not read: counting with this computer's clock")
                             : Tr("Reading eBay time\u2026");
    }
    const EbayTimeReading& reading = *state.Reading;
    const QString at = HoursAndMinutes(reading.ReadAt);
    const QString difference = Difference(reading.Difference);
    // The computer's clock was kept. Where the reading came from tells why: ReadFrom is Computer
    // too when the time page contradicted itself, and there is then no eBay time to quote.
    // Otherwise a time was read but not confirmed, and the line shows it with its difference.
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
        // Both values go in with one call, so that a "%" sign in the first cannot be taken for the
        // second's place.
        return text.arg(at, difference);
    }
    const bool fromServer = reading.Taken == ClockSource::DateHeader;
    // From here on an eBay time was taken, from the time page or from the server's date.
    if (reading.Confirmed) {
        return (fromServer ? Tr("eBay time read %1 from its server, confirmed by its server, %2")
                           : Tr("eBay time read %1, confirmed by its server, %2"))
            .arg(at, difference);
    }
    return (fromServer ? Tr("eBay time read %1 from its server, %2") : Tr("eBay time read %1, %2"))
        .arg(at, difference);
}

QString ClockStatusTip(const ClockState& state) {
    if (!state.Reading) {
        return state.Settled
                   ? Tr("eBay's official time could not be read. Times left count from this "
                        "computer's clock, which may differ from eBay's by some seconds or "
                        "minutes.")
                   : Tr("eBay's official time is being read; until then times left count from "
                        "this computer's clock and no alert is raised.");
    }
    const EbayTimeReading& reading = *state.Reading;
    // The first two cases return. Computer breaks out to the text below, and leaving out a default
    // lets the compiler warn when a new ClockSource is not handled.
    switch (reading.Taken) {
        case ClockSource::TimePage:
            return reading.Confirmed
                       ? Tr("Times left count from eBay's official time, read at start-up, "
                            "confirmed by the date eBay's server sent with it and counted on "
                            "since.")
                       : Tr("Times left count from eBay's official time, read at start-up and "
                            "counted on since. Nothing confirmed it, but it is within an hour of "
                            "this computer's clock.");
        case ClockSource::DateHeader:
            return reading.TimePageContradicts
                       ? Tr("eBay's official time page gave two times that are not the same "
                            "instant, so the clock was set from the date eBay's server sent with "
                            "its answer (to the second), which is within an hour of this "
                            "computer's clock.")
                       : Tr("eBay's official time page gave no time to take, so the clock was "
                            "set from the date eBay's server sent with its answer (to the "
                            "second), which is within an hour of this computer's clock.");
        case ClockSource::Computer:
            break;
    }
    // Both texts are for a clock left on the computer's time: first a time page at odds with
    // itself, then a lone reading too far off to be believed.
    return reading.ReadFrom == ClockSource::Computer
               ? Tr("eBay's official time page gave two times that are not the same instant, "
                    "and nothing else told eBay's time. Times left count from this computer's "
                    "clock.")
               : Tr("A single eBay time more than an hour from this computer's clock, with no "
                    "second one to confirm it, is more likely wrong than the computer. Times "
                    "left count from this computer's clock.");
}

}  // namespace gavelon
