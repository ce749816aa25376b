#pragma once

#include <optional>
#include <vector>

#include "core/history/PriceHistory.h"
#include "store/HistoryTbl.h"

namespace gavelon {

PriceSample RowToSample(const CHistoryTbl& table);
// Overwrites the bound members; call AddNew before and Update after.
void SampleToRow(ItemId itemId, const PriceSample& sample, CHistoryTbl& table);

// The item's rows, oldest first; nullopt when the table cannot be read.
std::optional<std::vector<PriceSample>> ReadItemHistory(CHistoryTbl& table, ItemId itemId);

}  // namespace gavelon
