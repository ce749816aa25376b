// The user's choices for items (note, maximum, group, alerts off) and the groups.
#include <cmath>

#include "core/list/WatchList.h"

namespace gavelon {

// Expects the items to be loaded already: choices for an id with no record are dropped. The groups
// go in first, since the searches and the items are both checked against them.
void WatchList::LoadChoices(KeptChoices& kept) {
    m_groups.Load(std::move(kept.Groups), kept.HighestGroupIdGiven);
    m_searches.Load(std::move(kept.Searches));
    ForgetGoneGroupInSearches();
    for (auto& [itemId, choices] : kept.Items) {
        if (WatchedItem* record = m_items.Find(itemId)) {
            record->Choices = std::move(choices);
            // A group lost with an older program's file leaves its items in none.
            if (m_groups.Find(record->Choices.GroupID) == nullptr) {
                // Only the record changes here; nothing is sent to the store. An item already in
                // group 0 stays there whatever the lookup gives.
                record->Choices.GroupID = 0;
            }
        }
    }
    // The searches were read with the rest: they show from the start, not from their next run.
    TellSearchesChanged();
}

// The setters change the record before they call this, because the store is given the record's
// choices as they stand.
void WatchList::KeepChoices(WatchedItem& record) {
    m_store.SaveChoices(record.Facts.ItemID, record.Choices);
    ShowRow(record.Facts.ItemID, ChoiceFacts);
    m_status.ShowSaveState();
}

void WatchList::SetNote(ItemId itemId, std::wstring note) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr || record->Choices.Note == note) {
        return;
    }
    record->Choices.Note = std::move(note);
    KeepChoices(*record);
}

void WatchList::SetMyMax(ItemId itemId, double myMax) {
    WatchedItem* record = m_items.Find(itemId);
    // NaN, infinities, zero and negatives all become 0.0 before the comparison. With 0 kept, -5 is
    // no change and saves nothing; a NaN compared as it came would never equal the kept value.
    const double kept = std::isfinite(myMax) && myMax > 0 ? myMax : 0.0;
    if (record == nullptr || record->Choices.MyMax == kept) {
        return;
    }
    record->Choices.MyMax = kept;
    KeepChoices(*record);
}

void WatchList::SetNoAlerts(ItemId itemId, bool noAlerts) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr || record->Choices.NoAlerts == noAlerts) {
        return;
    }
    record->Choices.NoAlerts = noAlerts;
    KeepChoices(*record);
}

void WatchList::MoveToGroup(const std::vector<ItemId>& itemIds, int groupId) {
    // Group 0 means none and needs no lookup. An unknown group moves nothing, so no item points to
    // a group that isn't there.
    if (groupId != 0 && m_groups.Find(groupId) == nullptr) {
        return;
    }
    for (const ItemId itemId : itemIds) {
        WatchedItem* record = m_items.Find(itemId);
        if (record != nullptr && record->Choices.GroupID != groupId) {
            record->Choices.GroupID = groupId;
            KeepChoices(*record);
        }
    }
}

std::optional<ItemGroup> WatchList::AddGroup(std::wstring_view name) {
    std::optional<ItemGroup> group = m_groups.Add(name);
    if (group) {
        m_store.SaveGroup(*group);
        m_status.ShowSaveState();
    }
    return group;
}

bool WatchList::RenameGroup(int groupId, std::wstring_view name) {
    const std::optional<ItemGroup> renamed = m_groups.Rename(groupId, name);
    if (renamed) {
        m_store.SaveGroup(*renamed);
        m_status.ShowSaveState();
    }
    return renamed.has_value();
}

void WatchList::DeleteGroup(int groupId) {
    // The group leaves m_groups first; the search check at the end finds orphans by their failed
    // lookup there.
    if (!m_groups.Remove(groupId)) {
        return;
    }
    // The store takes the items out in the same transaction; the records follow here.
    for (const ItemId itemId : m_items.Order()) {
        // Not checked for null: WatchListItems adds and removes an id in its order and its records
        // together, so each id in Order() has a record.
        WatchedItem* record = m_items.Find(itemId);
        if (record->Choices.GroupID == groupId) {
            record->Choices.GroupID = 0;
            ShowRow(itemId, ChoiceFacts);
        }
    }
    m_store.DeleteGroup(groupId);
    m_status.ShowSaveState();
    ForgetGoneGroupInSearches();
}

}  // namespace gavelon
