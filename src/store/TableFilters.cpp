/*
 * Builds SQL conditions from keys: the integers pass through std::to_string, and the textual item
 * number is checked before it goes between quotes.
 */
#include "store/TableFilters.h"

#include <algorithm>

#include "base/Utf8.h"

namespace gavelon {

std::optional<std::string> ItemNumberFilter(std::wstring_view itemNumber) {
    // all_of is true for an empty range, so emptiness needs its own test.
    const bool digitsOnly =
        !itemNumber.empty() && std::all_of(itemNumber.begin(), itemNumber.end(),
                                           [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (!digitsOnly) {
        return std::nullopt;
    }
    return "[eBayItemNumber]='" + ToUtf8(itemNumber) + "'";
}

std::string ItemIdFilter(ItemId itemId) {
    return "[ItemID]=" + std::to_string(itemId);
}

std::string GroupIdFilter(int groupId) {
    return "[GroupID]=" + std::to_string(groupId);
}

std::string SearchIdFilter(int searchId) {
    return "[SearchID]=" + std::to_string(searchId);
}

std::string LastHistoryRowFilter(ItemId itemId) {
    // With no History rows MAX gives NULL, and the comparison then matches nothing.
    return "[HistoryID]=(SELECT MAX([HistoryID]) FROM [History] WHERE " + ItemIdFilter(itemId) +
           ")";
}

}  // namespace gavelon
