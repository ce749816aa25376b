#include "core/exchange/StoredListExchange.h"

#include "core/ItemGroups.h"
#include "core/WatchListItems.h"
#include "core/exchange/ListExport.h"

namespace gavelon {

namespace {

struct LoadedList {
    WatchListItems Items;
    ItemGroups Groups;
};

LoadedList LoadList(StoredList& stored) {
    LoadedList list;
    for (AuctionItem& item : stored.Items) {
        list.Items.Load(std::move(item));
    }
    list.Items.ReserveIdsUpTo(stored.HighestIdGiven);
    list.Groups.Load(std::move(stored.Choices.Groups), stored.Choices.HighestGroupIdGiven);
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

AddReport ImportIntoStore(WatchListStore& store, StoredList stored, ImportReading reading) {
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
        if (const ItemGroup* known = list.Groups.Named(imported.GroupName)) {
            imported.Item.Choices.GroupID = known->GroupID;
        } else if (const std::optional<ItemGroup> made = list.Groups.Add(imported.GroupName)) {
            imported.Item.Choices.GroupID = made->GroupID;
            madeGroups.push_back(*made);
        }
        WatchedItem& record = list.Items.Add(std::move(imported.Item.Facts));
        record.Choices = imported.Item.Choices;
        added.push_back({record.Facts, record.Choices});
    }
    for (const ItemGroup& group : madeGroups) {
        if (!store.SaveGroup(group)) {
            report.Refused = true;
        }
    }
    if (!report.Refused && (added.empty() || store.InsertItems(added))) {
        report.Added = added.size();
        return report;
    }
    // Nothing is half-added.
    for (const ItemGroup& group : madeGroups) {
        store.DeleteGroup(group.GroupID);
    }
    report.Refused = true;
    return report;
}

}  // namespace gavelon
