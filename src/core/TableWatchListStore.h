#pragma once

#include <functional>

#include "core/WatchListStore.h"
#include "store/DatabaseStartup.h"
#include "store/ItemTbl.h"
#include "store/SettingTbl.h"

namespace gavelon {

// The watch list's database on the Item and Setting tables, each with its own connection for
// the watch list's whole life.
class TableWatchListStore : public WatchListStore {
public:
    // Runs the database start-up on the two tables: OpenProgramDatabase in the program,
    // OpenDatabase on a folder of their own in tests.
    using Startup = std::function<DatabaseStartup(CItemTbl& items, CSettingTbl& settings)>;

    explicit TableWatchListStore(Startup startup);

    bool Open() override;
    std::optional<WatchListSettings> ReadSettings() override;
    SaveResult SaveCountryIndex(const WatchListSettings& live) override;
    SaveResult SavePreferences(const Preferences& preferences) override;
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    int HighestIdGiven() override;
    SaveResult InsertItem(const AuctionItem& item) override;
    SaveResult UpdateItem(const AuctionItem& item) override;
    SaveResult RecordOutcome(int itemId, RefreshOutcome outcome) override;
    SaveResult DeleteItems(const std::vector<int>& itemIds) override;
    bool TakeReplacedFileNotice() override;

private:
    // Whether the preferences row is there; nullopt when the table could not be read.
    std::optional<bool> FindSettingsRow();
    // Whether the item's row is there, made current; nullopt when the table could not be read.
    std::optional<bool> FindItem(int itemId);

    Startup m_startup;
    CItemTbl m_items;
    CSettingTbl m_settings;
    bool m_replacedFileTold = false;
};

}  // namespace gavelon
