#pragma once

#include <string>

#include "core/AddReport.h"
#include "core/WatchListStore.h"
#include "core/exchange/ListImport.h"

namespace gavelon {

enum class ListFormat { Csv, Json };

// The stored list as Export writes it, read through `store` (which it opens).
std::string ExportStoredList(WatchListStore& store, ListFormat format);

// Adds what a file names to the stored list, as the program's import does: items already
// stored are skipped, groups found by name or made, and the items written in one transaction.
// For a database that no running program holds.
AddReport ImportIntoStore(WatchListStore& store, ImportReading reading);

}  // namespace gavelon
