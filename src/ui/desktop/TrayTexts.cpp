/*
 * Turns the watch list into the tray's heading, ending rows and tooltip. DescribeEndingsForTray
 * collects the items still running, sorts them by time left, counts those within the hour and
 * words the soonest few through ShortTimeLeft. The tooltip is put together last because it repeats
 * the heading and the rows, one to a line.
 */
#include "ui/desktop/TrayTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace gavelon {
namespace {

constexpr std::int64_t Hour = 60 * 60;

// Units are rounded down: 59 gives "59 s", 3599 gives "59 min" and 7325 gives "2 h 2 min". The
// caller passes only times above zero.
QString ShortTimeLeft(std::int64_t seconds) {
    if (seconds < 60) {
        return QCoreApplication::translate("TrayTexts", "%1 s").arg(seconds);
    }
    if (seconds < Hour) {
        return QCoreApplication::translate("TrayTexts", "%1 min").arg(seconds / 60);
    }
    return QCoreApplication::translate("TrayTexts", "%1 h %2 min")
        .arg(seconds / Hour)
        .arg(seconds % Hour / 60);
}

}  // namespace

TrayTexts DescribeEndingsForTray(const WatchListItems& items, std::int64_t ebayNow) {
    // Running items only: an end not read yet (0) or already passed says nothing about what
    // is still to come.
    std::vector<std::pair<std::int64_t, const WatchedItem*>> running;
    for (const std::int64_t id : items.Order()) {
        const WatchedItem* record = items.Find(id);
        if (record && record->Facts.Result == 0 && record->Facts.TimeInSeconds > ebayNow) {
            running.emplace_back(record->Facts.TimeInSeconds - ebayNow, record);
        }
    }
    // Only the time left is compared, so items ending in the same second may come in either order.
    std::sort(running.begin(), running.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Counted before the list is cut: with 8 items inside the hour the heading says 8 while 5 rows
    // follow. Exactly 3600 seconds left still counts.
    const auto withinHour = std::count_if(running.begin(), running.end(),
                                          [](const auto& entry) { return entry.first <= Hour; });

    TrayTexts texts;
    texts.Heading =
        withinHour == 0   ? QCoreApplication::translate("TrayTexts", "No item ends within the hour")
        : withinHour == 1 ? QCoreApplication::translate("TrayTexts", "1 item ends within the hour")
                          : QCoreApplication::translate("TrayTexts", "%1 items end within the hour")
                                .arg(withinHour);
    const std::size_t listed = std::min<std::size_t>(running.size(), TrayListedEndings);
    for (std::size_t i = 0; i < listed; ++i) {
        const QString name = QString::fromStdWString(running[i].second->Facts.ItemName);
        const QString shown = name.isEmpty()
                                  ? QString::fromStdWString(running[i].second->Facts.eBayItemNumber)
                                  : name;
        texts.NextEndings.append(shown + QStringLiteral(" - ") + ShortTimeLeft(running[i].first));
    }
    QStringList tip{QStringLiteral("Gavelon"), texts.Heading};
    tip.append(texts.NextEndings);
    texts.ToolTip = tip.join(QLatin1Char('\n'));
    return texts;
}

}  // namespace gavelon
