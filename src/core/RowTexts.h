#pragma once

#include <array>
#include <cstdint>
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

// The end in this computer's time zone: "Ends 16 Dec 2026 14:05:09 (local time)"; empty
// without an end. `endInstant` is seconds since the epoch.
std::wstring LocalEndTip(std::int64_t endInstant);

}  // namespace gavelon
