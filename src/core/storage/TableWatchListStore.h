#pragma once

#include <filesystem>
#include <functional>

#include "core/photo/KeptPhotos.h"
#include "core/storage/WatchListStore.h"
#include "store/DatabaseStartup.h"
#include "store/FileLock.h"
#include "store/HistoryTbl.h"
#include "store/ItemGroupTbl.h"
#include "store/ItemTbl.h"
#include "store/SavedSearchTbl.h"
#include "store/SettingTbl.h"

namespace gavelon {

// The watch list's database on the Item, Setting, History, ItemGroup and SavedSearch tables, each
// with its own connection for the watch list's whole life. While open it holds the file's
// program lock: a second Gavelon, or a tool, on the same file reads and writes nothing.
class TableWatchListStore : public WatchListStore {
public:
    // Runs the database start-up on the two tables: OpenProgramDatabase in the program,
    // OpenDatabase on a folder of their own in tests.
    using Startup = std::function<DatabaseStartup(CItemTbl& items, CSettingTbl& settings)>;

    // `files`: those the start-up may open, looked at before it for another program's lock.
    // `photos`: the program's keeper of the photos beside the file, which drops them in step
    // with its downloads; without it the files are dropped directly.
    explicit TableWatchListStore(Startup startup, std::vector<std::filesystem::path> files = {},
                                 KeptPhotos* photos = nullptr);

    // Leaves the tables closed when another Gavelon has the file open.
    bool Open() override;
    // Opens and reads the file whole, but nothing is read while another program holds the file's
    // lock, or another Gavelon has the file open: the tables are closed again and the list says
    // Locked (and why), to be loaded again later. A file that cannot be read is told with the means
    // to start a new list in its place.
    StoredList Load() override;
    std::optional<WatchListSettings> ReadSettings() override;
    SaveResult SaveCountryIndex(const WatchListSettings& live) override;
    SaveResult SavePreferences(const Preferences& preferences) override;
    void ForEachItem(const std::function<void(const AuctionItem&)>& visit) override;
    ItemId HighestIdGiven() override;
    SaveResult InsertItem(const AuctionItem& item) override;
    SaveResult InsertItems(std::vector<NewItem> items) override;
    SaveResult UpdateItem(const AuctionItem& item) override;
    SaveResult RecordOutcome(ItemId itemId, RefreshOutcome outcome) override;
    SaveResult DeleteItems(const std::vector<ItemId>& itemIds) override;
    SaveResult RecordSample(ItemId itemId, const PriceSample& sample) override;
    std::vector<PriceSample> ReadHistory(ItemId itemId) override;
    void ReadHistoryThen(ItemId itemId,
                         std::function<void(std::vector<PriceSample>)> done) override;
    KeptChoices ReadChoices() override;
    SaveResult SaveChoices(ItemId itemId, const ItemChoices& choices) override;
    SaveResult SaveGroup(const ItemGroup& group) override;
    SaveResult DeleteGroup(int groupId) override;
    SaveResult SaveSearch(const SavedSearch& search) override;
    SaveResult DeleteSearch(int searchId) override;
    bool TakeReplacedFileNotice() override;
    SaveResult WriteTogether(StorePart part, const std::function<SaveResult()>& writes) override;
    // Reads at once.
    void LoadList(std::function<void(StoredList)> done) override { done(Load()); }
    // Writes at once: none wait, none are given up, nothing is left at closing.
    UnsavedWrites Unsaved() override { return {}; }
    UnsavedWrites TakeRejected() override { return {}; }
    UnsavedWrites Finish() override { return {}; }

private:
    // Whether the preferences row is there; nullopt when the table could not be read.
    std::optional<bool> FindSettingsRow();
    // Whether the item's row is there, made current; nullopt when the table could not be read.
    std::optional<bool> FindItem(ItemId itemId);
    // Writes what `change` sets into the item's row, its other members as stored; nothing
    // when the row is gone.
    SaveResult EditItem(ItemId itemId, const std::function<void()>& change);
    // Drops the items' kept photos from the folder beside the file.
    void DropPhotos(const std::vector<ItemId>& itemIds) const;
    // The tables that live beside Item in its file.
    void OpenSideTables();
    void CloseTables();
    SQLiteTbl& TableOf(StorePart part);

    Startup m_startup;
    std::vector<std::filesystem::path> m_files;
    KeptPhotos* m_photos;
    std::filesystem::path m_file;
    // Let go after the tables close.
    ProgramFileLock m_fileLock;
    bool m_inUseElsewhere = false;
    std::optional<UnreadableFile> m_unreadable;
    std::filesystem::path m_passedOver;
    const std::shared_ptr<std::atomic<bool>> m_startNewList =
        std::make_shared<std::atomic<bool>>(false);
    CItemTbl m_items;
    CSettingTbl m_settings;
    CHistoryTbl m_history;
    CItemGroupTbl m_groups;
    CSavedSearchTbl m_searches;
    bool m_replacedFileTold = false;
};

}  // namespace gavelon
