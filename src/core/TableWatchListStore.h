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
    void SaveCountryIndex(const WatchListSettings& live) override;
    void SavePreferences(const Preferences& preferences) override;
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    bool ContainsItemNumber(const std::wstring& itemNumber) override;
    std::optional<int> InsertItem(const AuctionItem& item) override;
    void UpdateItem(const AuctionItem& item) override;
    void RecordOutcome(int itemId, RefreshOutcome outcome) override;
    bool DeleteItems(const std::vector<int>& itemIds) override;
    bool TakeReplacedFileNotice() override;

private:
    // Makes the preferences row current; false when there is none.
    bool FindSettingsRow();
    // Makes the item's row current; false when there is none.
    bool FindItem(int itemId);

    Startup m_startup;
    CItemTbl m_items;
    CSettingTbl m_settings;
    bool m_replacedFileTold = false;
};

}  // namespace gavelon
