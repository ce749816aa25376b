/*
 * Holds the steps that stores share: reading an open database into one StoredList, and adding
 * items without a transaction.
 */
#include "core/storage/WatchListStore.h"

namespace gavelon {

SaveResult InsertOneByOne(ItemStore& items, ChoiceStore& choices,
                          const std::vector<NewItem>& added) {
    for (const NewItem& item : added) {
        // The item goes in before its choices, which are saved by its id. Items stored before a
        // refusal stay: if the third is refused, two remain.
        if (SaveResult result = items.InsertItem(item.Facts); !result) {
            return result;
        }
        if (!item.Choices.Empty()) {
            if (SaveResult result = choices.SaveChoices(item.Facts.ItemID, item.Choices); !result) {
                return result;
            }
        }
    }
    return {};
}

StoredList WatchListStore::OpenAndReadWhole() {
    const bool opened = Open();
    StoredList list = ReadWhole();
    list.Opened = opened;
    return list;
}

StoredList WatchListStore::ReadWhole() {
    StoredList list;
    list.Settings = ReadSettings();
    ForEachItem([&list](const AuctionItem& item) { list.Items.push_back(item); });
    list.HighestIdGiven = HighestIdGiven();
    list.Choices = ReadChoices();
    return list;
}

}  // namespace gavelon
