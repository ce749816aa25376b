#pragma once

#include <cstddef>
#include <vector>

#include "core/list/EnteredItems.h"

namespace gavelon {

// What adding several items at once did.
struct AddReport {
    std::size_t Added = 0;
    // In the list before, or named twice.
    std::size_t Already = 0;
    std::vector<RejectedEntry> Rejected{};
    // Items an import left out for a maximum that is no amount.
    std::vector<RejectedEntry> BadMaximums{};
    // The file refused the new items: none was added.
    bool Refused = false;
    bool operator==(const AddReport&) const = default;
};

}  // namespace gavelon
