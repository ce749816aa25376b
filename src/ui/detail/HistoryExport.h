#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/list/WatchList.h"

namespace gavelon {

// Writes the items' histories to `path` as CSV, whole or not at all. The histories are read on
// the database's thread and the file is made and written in the background; `finished` runs
// on the window's thread with an empty text when the file was written, else why not.
void ExportHistory(WatchList& logic, const std::vector<std::int64_t>& itemIds, const QString& path,
                   const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                   std::function<void(const QString& error)> finished);

}  // namespace gavelon
