#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// An item named in the entry by its number or by its page's address.
struct EnteredItem {
    std::wstring Number;
    // The site whose domain the address names; none for a bare number.
    std::optional<std::size_t> Site;
    bool operator==(const EnteredItem&) const = default;
};

// A bare item number (as ReadItemNumber), or an item page address of one of the fifteen
// sites: legacy "…/ViewItem&item=N", "/itm/N" and "/itm/title-words/N", with or without
// scheme, query and fragment. Nullopt for anything else.
std::optional<EnteredItem> ReadEnteredItem(std::wstring_view entry);

}  // namespace gavelon
