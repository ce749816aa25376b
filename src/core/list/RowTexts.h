#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

struct RowCell {
    std::wstring Text;
    // Amounts and counts that the row shows as numbers; none for "N/A" and for text columns.
    std::optional<double> SortValue;
};

// The cells of columns "Item Number" to "Seller Reputation" for one item. "Time Left" depends
// on the clock and is made apart.
std::array<RowCell, TimeLeftColumn> MakeRowCells(const AuctionItem& item);

// The note as the user wrote it, on one line: a cell shows one line.
RowCell NoteCell(const ItemChoices& choices);
// A feedback score as eBay writes it ("1523", "20,711", "-2") as the number it is; none for
// any other text.
std::optional<double> ReputationCount(const std::wstring& text);
// The current bid passed the user's maximum, when one is set.
bool BidAboveMyMax(const AuctionItem& item, const ItemChoices& choices);

}  // namespace gavelon
