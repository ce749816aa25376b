/*
 * Reads the whole stored list in one go and stores new items one after another. Load opens the
 * database before it reads, and reads even when opening failed, passing that result on in Opened.
 */
#include "core/WatchListStore.h"

namespace gavelon {

StoredList WatchListStore::Load() {
    const bool opened = Open();
    StoredList list = ReadWhole();
    list.Opened = opened;
    return list;
}

SaveResult WatchListStore::InsertItems(std::vector<NewItem> items) {
    for (const NewItem& item : items) {
        if (SaveResult result = InsertItem(item.Facts); !result) {
            return result;
        }
        // The item goes in before its choices, which are saved under its ItemID; empty choices
        // write nothing.
        if (!item.Choices.Empty()) {
            if (SaveResult result = SaveChoices(item.Facts.ItemID, item.Choices); !result) {
                return result;
            }
        }
    }
    return {};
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
