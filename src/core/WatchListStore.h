#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "core/WatchListPorts.h"

namespace gavelon {

struct WatchListSettings {
    int CountryIndex = 0;
    Preferences Timing;
    bool operator==(const WatchListSettings&) const = default;
};

// The watch list's database: the Item table and the preferences row.
class WatchListStore {
public:
    virtual ~WatchListStore() = default;

    // Opens the database, creating it and the preferences row when missing. False only when
    // a new database could not be created; the watch list then runs on the defaults.
    virtual bool Open() = 0;

    // The preferences row in use, or nullopt when there is none (the defaults apply then).
    virtual std::optional<WatchListSettings> ReadSettings() = 0;
    // Writes live.CountryIndex into the preferences row. A row made here because there was none
    // carries the rest of `live` too, so that it does not switch refreshing and alerts off.
    virtual void SaveCountryIndex(const WatchListSettings& live) = 0;
    // Writes only to an existing preferences row.
    virtual void SavePreferences(const Preferences& preferences) = 0;

    // Every stored item, in table order.
    virtual void ForEachItem(const std::function<void(const AuctionItem&)>& visit) = 0;
    virtual bool ContainsItemNumber(const std::wstring& itemNumber) = 0;
    // The id the database gave the new row, or nullopt when it was not stored.
    virtual std::optional<int> InsertItem(const AuctionItem& item) = 0;
    // Writes the item over the row with its ItemID; nothing when there is none.
    virtual void UpdateItem(const AuctionItem& item) = 0;
    // Writes only the outcome of the item's last refresh, keeping its facts.
    virtual void RecordOutcome(int itemId, RefreshOutcome outcome) = 0;
    // Removes the rows with these ids in one transaction: all of them, or none (false).
    virtual bool DeleteItems(const std::vector<int>& itemIds) = 0;

    // True once, after a write found that another program had put a different file at the
    // database's path; the watch list goes on with the list it opened.
    virtual bool TakeReplacedFileNotice() = 0;
};

}  // namespace gavelon
