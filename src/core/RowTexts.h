#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/AuctionItem.h"
#include "core/WatchListPorts.h"

namespace gavelon {

struct RowCell {
    std::wstring Text;
    // Amounts and counts that the row shows as numbers; none for "N/A" and for text columns.
    std::optional<double> SortValue;
};

// The cells of columns "Item Number" to "Seller Reputation" for one item. "Time Left" depends
// on the clock and is made apart.
std::array<RowCell, TimeLeftColumn> MakeRowCells(const AuctionItem& item);

}  // namespace gavelon
