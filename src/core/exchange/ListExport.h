#pragma once

#include <string>

#include "core/list/ItemGroups.h"
#include "core/list/WatchListItems.h"

namespace gavelon {

// The watch list as a file for other programs, in the list's order, every column with the
// user's note, maximum, group and alerts and the result: a header row and one record per item.
// Texts are UTF-8, numbers plain ('.' as the decimal mark), times ISO 8601 UTC beside eBay's
// text; what a page did not show is left empty.
std::string ListCsv(const WatchListItems& items, const ItemGroups& groups);
// The same as a JSON array of objects.
std::string ListJson(const WatchListItems& items, const ItemGroups& groups);

}  // namespace gavelon
