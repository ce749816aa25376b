#pragma once

#include <string_view>

#include "base/AuctionItem.h"

namespace gavelon {

// Puts the facts of a Browse API `Item` answer (JSON text) into `item`, whose eBayItemNumber
// is set. Facts the answer lacks get the same missing values as a page that does not show
// them (-1, "N/A", 1 for the quantity); the name, end time and photo stay as they were when
// absent.
// False, with `item` unchanged, when the text is no JSON object or names another item.
bool ApplyBrowseItem(std::string_view answer, AuctionItem& item);

}  // namespace gavelon
