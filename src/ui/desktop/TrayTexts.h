#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

#include "core/list/WatchListItems.h"

namespace gavelon {

// What the tray icon says: how many running items end within the hour, and the next few of
// them as "name - time left".
struct TrayTexts {
    QString ToolTip;
    QString Heading;
    QStringList NextEndings;
};

inline constexpr int TrayListedEndings = 5;

TrayTexts DescribeEndingsForTray(const WatchListItems& items, std::int64_t ebayNow);

}  // namespace gavelon
