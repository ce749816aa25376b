/*
 * Converts choices between their in-memory form and a table row, and gathers both tables into one
 * KeptChoices. Note text is stored as UTF-8 and NoAlerts as 1 or 0, with any nonzero value read
 * back as true.
 */
#include "core/ChoicesRows.h"

#include "base/Utf8.h"
#include "store/StoredText.h"
#include "store/TableFilters.h"

namespace gavelon {

ItemChoices RowToChoices(const CItemChoicesTbl& table) {
    return {
        .Note = FromStoredText(table.Note),
        .MyMax = table.MyMax,
        .GroupID = table.GroupID,
        .NoAlerts = table.NoAlerts != 0,
    };
}

void ChoicesToRow(int itemId, const ItemChoices& choices, CItemChoicesTbl& table) {
    table.ItemID = itemId;
    table.Note = ToUtf8(choices.Note);
    table.MyMax = choices.MyMax;
    table.GroupID = choices.GroupID;
    table.NoAlerts = choices.NoAlerts ? 1 : 0;
}

std::optional<KeptChoices> ReadKeptChoices(CItemChoicesTbl& choices, CItemGroupTbl& groups) {
    KeptChoices kept;
    choices.SetFilter(std::string(AllRowsFilter));
    groups.SetFilter(std::string(AllRowsFilter));
    // Both queries run before a row is copied, so a failure of either gives nullopt and not a
    // half-filled result; groups is not queried once choices has failed.
    if (!choices.Requery() || !groups.Requery()) {
        return std::nullopt;
    }
    for (; !choices.IsEOF(); choices.MoveNext()) {
        kept.Items.emplace_back(choices.ItemID, RowToChoices(choices));
    }
    for (; !groups.IsEOF(); groups.MoveNext()) {
        kept.Groups.push_back({groups.GroupID, FromStoredText(groups.Name)});
    }
    return kept;
}

}  // namespace gavelon
