#pragma once

#include <string>

#include "core/exchange/ListImport.h"
#include "core/list/AddReport.h"
#include "core/storage/WatchListStore.h"

namespace gavelon {

enum class ListFormat { Csv, Json };

// The list as Export writes it, from what a store loaded.
std::string ExportStoredList(StoredList stored, ListFormat format);

// Adds what a file names to the list loaded from a store as `stored`, as the program's import
// does: items already stored are skipped, groups found by name or made, and the items written
// in one transaction. For a database that no running program holds.
AddReport ImportIntoStore(ItemStore& items, ChoiceStore& choices, StoredList stored,
                          ImportReading reading);

}  // namespace gavelon
