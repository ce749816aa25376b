#include "core/WatchListStore.h"

namespace gavelon {

StoredList WatchListStore::Load() {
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
