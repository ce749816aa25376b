#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/list/EnteredItems.h"

namespace gavelon {

// What adding several items at once did.
struct AddReport {
    std::size_t Added = 0;
    // In the list before, or named twice.
    std::size_t Already = 0;
    std::vector<RejectedEntry> Rejected;
    // Items an import left out for a maximum that is no amount.
    std::vector<RejectedEntry> BadMaximums{};
    // The file refused the new items: none was added.
    bool Refused = false;
};

// "38 added, 2 already in the list, 1 not an item number (line 17), 1 left out for a maximum
// that is no amount (line 20)".
std::wstring AddReportText(const AddReport& report);

}  // namespace gavelon
