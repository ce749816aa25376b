/*
 * Exports or imports a list straight from what a store loaded. LoadList rebuilds the items and
 * groups in memory, and both entry points work on that copy. An import adds its items there first,
 * so that duplicates and group names are checked against stored and newly added ones alike, and
 * only then writes to the stores, groups before items.
 */
#include "core/exchange/StoredListExchange.h"

#include "base/SiteTable.h"
#include "core/exchange/ListExport.h"
#include "core/list/ItemGroups.h"
#include "core/list/WatchListItems.h"

namespace gavelon {

namespace {

struct LoadedList {
    WatchListItems Items;
    ItemGroups Groups;
    // The domain of the site the file has selected.
    std::wstring SelectedDomain;
};

// An item that names no site (stored before items kept theirs, or imported without one) is on
// the site the file has selected.
void GiveSite(AuctionItem& item, std::wstring_view selectedDomain) {
    if (!SiteOfDomain(item.Domain)) {
        item.Domain = selectedDomain;
    }
}

// Moves the items and choices out of `stored`, which is spent afterwards; both callers own their
// copy.
LoadedList LoadList(StoredList& stored) {
    LoadedList list;
    const int selected = stored.Settings ? stored.Settings->CountryIndex : 0;
    // An index outside the table, such as -1 or SiteCount, falls back to UnitedStatesSite; missing
    // settings count as index 0.
    list.SelectedDomain = SiteTable[selected >= 0 && selected < static_cast<int>(SiteCount)
                                        ? static_cast<std::size_t>(selected)
                                        : UnitedStatesSite]
                              .Domain;
    for (AuctionItem& item : stored.Items) {
        GiveSite(item, list.SelectedDomain);
        list.Items.Load(std::move(item));
    }
    list.Items.ReserveIdsUpTo(stored.HighestIdGiven);
    list.Groups.Load(std::move(stored.Choices.Groups), stored.Choices.HighestGroupIdGiven);
    // Runs after the items are loaded, since choices attach to a record found by id; those without
    // an item are passed over.
    for (auto& [itemId, choices] : stored.Choices.Items) {
        if (WatchedItem* record = list.Items.Find(itemId)) {
            record->Choices = std::move(choices);
        }
    }
    return list;
}

}  // namespace

std::string ExportStoredList(StoredList stored, ListFormat format) {
    const LoadedList list = LoadList(stored);
    return format == ListFormat::Json ? ListJson(list.Items, list.Groups)
                                      : ListCsv(list.Items, list.Groups);
}

AddReport ImportIntoStore(ItemStore& items, ChoiceStore& choices, StoredList stored,
                          ImportReading reading) {
    LoadedList list = LoadList(stored);
    AddReport report{.Already = reading.Repeated,
                     .Rejected = std::move(reading.Rejected),
                     .BadMaximums = std::move(reading.BadMaximums)};
    std::vector<ItemGroup> madeGroups;
    std::vector<NewItem> added;
    for (ImportedItem& imported : reading.Items) {
        if (list.Items.ContainsItemNumber(imported.Item.Facts.eBayItemNumber)) {
            ++report.Already;
            continue;
        }
        // A group made for one item is found by name for the next, so it enters madeGroups once.
        // If Add makes none, the item keeps the GroupID it came with.
        if (const ItemGroup* known = list.Groups.Named(imported.GroupName)) {
            imported.Item.Choices.GroupID = known->GroupID;
        } else if (const std::optional<ItemGroup> made = list.Groups.Add(imported.GroupName)) {
            imported.Item.Choices.GroupID = made->GroupID;
            madeGroups.push_back(*made);
        }
        GiveSite(imported.Item.Facts, list.SelectedDomain);
        WatchedItem& record = list.Items.Add(std::move(imported.Item.Facts));
        record.Choices = imported.Item.Choices;
        added.push_back({record.Facts, record.Choices});
    }
    for (const ItemGroup& group : madeGroups) {
        if (!choices.SaveGroup(group)) {
            report.Refused = true;
        }
    }
    // InsertItems is not tried once a group failed to save. With nothing to add it is skipped and
    // the import still succeeds, with Added at 0.
    if (!report.Refused && (added.empty() || items.InsertItems(added))) {
        report.Added = added.size();
        return report;
    }
    // Nothing is half-added.
    for (const ItemGroup& group : madeGroups) {
        choices.DeleteGroup(group.GroupID);
    }
    report.Refused = true;
    return report;
}

}  // namespace gavelon
