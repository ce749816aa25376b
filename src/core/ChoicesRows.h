#pragma once

#include <optional>

#include "base/ItemChoices.h"
#include "core/WatchListStore.h"
#include "store/ItemChoicesTbl.h"
#include "store/ItemGroupTbl.h"

namespace gavelon {

ItemChoices RowToChoices(const CItemChoicesTbl& table);
// Overwrites the bound members; call AddNew or Edit before and Update after.
void ChoicesToRow(int itemId, const ItemChoices& choices, CItemChoicesTbl& table);

// Every row of both tables; nullopt when either cannot be read.
std::optional<KeptChoices> ReadKeptChoices(CItemChoicesTbl& choices, CItemGroupTbl& groups);

}  // namespace gavelon
