#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ItemId.h"

// The conditions handed to SQLiteTbl::SetFilter. Each is built from a fixed format and a
// value that is checked or an integer, so nothing from outside reaches the SQL text.
namespace gavelon {

inline constexpr std::string_view AllRowsFilter = "";
inline constexpr std::string_view SettingRowFilter = "[SettingID]=1";

// "[eBayItemNumber]='digits'"; nothing unless the number is digits only. The digits are
// quoted so that they compare as the text they are stored as: unquoted, "0123" would be the
// integer 123 and never match its own row.
std::optional<std::string> ItemNumberFilter(std::wstring_view itemNumber);

// "[ItemID]=id"
std::string ItemIdFilter(ItemId itemId);

// "[GroupID]=id"
std::string GroupIdFilter(int groupId);
std::string SearchIdFilter(int searchId);

// The item's newest History row only, found through the index on ItemID.
std::string LastHistoryRowFilter(ItemId itemId);

}  // namespace gavelon
