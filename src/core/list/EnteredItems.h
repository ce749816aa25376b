#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/list/ItemAddress.h"

namespace gavelon {

// A piece of pasted or imported text that names no item.
struct RejectedEntry {
    std::wstring Text;
    // 1-based.
    std::size_t Line = 0;
    bool operator==(const RejectedEntry&) const = default;
};

// What several item numbers or addresses at once name: each item once, in the order first
// named, and the pieces that name none.
struct EnteredItems {
    std::vector<EnteredItem> Items;
    // Named again after their first time.
    std::size_t Repeated = 0;
    std::vector<RejectedEntry> Rejected;
};

// Reads free text (a paste, a drop, a text file) for item numbers of eBay's shape
// (IsEbayItemNumber) and item page addresses (ReadEnteredItem), between line breaks, spaces,
// tabs, commas or semicolons, and with brackets, quotes or a stop around them. Other words and
// numbers are passed over; a run of 9 or more digits that is no item number is rejected.
EnteredItems ReadEnteredItems(std::wstring_view text);

// Whether the text, trimmed, has more than one piece for ReadEnteredItems.
bool NamesSeveral(std::wstring_view text);

}  // namespace gavelon
