#pragma once

#include <string>

namespace gavelon {

// What the user keeps with an item. None of it comes from eBay, so no read changes it.
struct ItemChoices {
    std::wstring Note;
    // The most the user means to bid, in the item's currency; 0 when none is set.
    double MyMax = 0.0;
    // 0: in no group.
    int GroupID = 0;
    // The user silenced the item's alerts.
    bool NoAlerts = false;

    bool Empty() const { return *this == ItemChoices{}; }
    bool operator==(const ItemChoices&) const = default;
};

// A group the user named. An item is in one group or none.
struct ItemGroup {
    int GroupID = 0;
    std::wstring Name;

    bool operator==(const ItemGroup&) const = default;
};

}  // namespace gavelon
