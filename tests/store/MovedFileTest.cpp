// The database file deleted, renamed or replaced while the program has it open. SQLite refuses
// to write to a file that is no longer at its path, and its rows would be gone at the end of
// the run; the tables put the file back instead. A file another program put at the path is
// never written: the tables go on with the list they opened.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

// Counts syncs of one folder made while one file is in it; every sync still reaches the disk.
namespace {
struct stat watchedFolder {};
const char* watchedFile = nullptr;
int folderSyncsWithFileInPlace = 0;
}  // namespace

extern "C" int fsync(int descriptor) {
    static const auto realFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    if (watchedFile != nullptr && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_ino == watchedFolder.st_ino && status.st_dev == watchedFolder.st_dev &&
        access(watchedFile, F_OK) == 0) {
        ++folderSyncsWithFileInPlace;
    }
    return realFsync(descriptor);
}

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::QueryRows;
using test::TempFolder;

bool Insert(CItemTbl& items, const std::wstring& number) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = L"item " + number;
    items.AddNew();
    items.ItemToRow(item);
    return items.Update();
}

std::vector<std::string> StoredNumbers(const fs::path& file) {
    return QueryRows(file, "SELECT eBayItemNumber FROM Item ORDER BY ItemID");
}

struct MovedFileCase {
    std::string name;
    std::function<void(const fs::path& file)> fault;
    bool writeAfterwards;  // else the table is only closed
    std::vector<std::string> expected;
};

void PrintTo(const MovedFileCase& c, std::ostream* out) {
    *out << c.name;
}

class MovedFileTest : public testing::TestWithParam<MovedFileCase> {};

TEST_P(MovedFileTest, EveryRowIsAtThePathAfterwards) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
        ASSERT_TRUE(Insert(items, L"111"));
        ASSERT_TRUE(Insert(items, L"222"));
        GetParam().fault(file);
        if (GetParam().writeAfterwards) {
            EXPECT_TRUE(Insert(items, L"333"));
        }
    }
    EXPECT_EQ(QueryRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(StoredNumbers(file), GetParam().expected);
    EXPECT_FALSE(fs::exists(folder / "Gavelon.db-restore"));
}

// A database holding only item "999", as a user might copy back from a backup.
void PutOtherDatabase(const fs::path& file) {
    fs::remove(file);
    CItemTbl items;
    ASSERT_TRUE(items.Create(file.string()));
    ASSERT_TRUE(Insert(items, L"999"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MovedFileTest,
    testing::Values(MovedFileCase{"DeletedThenWritten",
                                  [](const fs::path& f) { fs::remove(f); },
                                  true,
                                  {"111", "222", "333"}},
                    MovedFileCase{"DeletedThenClosed",
                                  [](const fs::path& f) { fs::remove(f); },
                                  false,
                                  {"111", "222"}},
                    MovedFileCase{"RenamedThenWritten",
                                  [](const fs::path& f) { fs::rename(f, f.string() + ".old"); },
                                  true,
                                  {"111", "222", "333"}},
                    MovedFileCase{"ReplacedThenWritten", PutOtherDatabase, true, {"999"}},
                    MovedFileCase{"ReplacedThenClosed", PutOtherDatabase, false, {"999"}}),
    [](const testing::TestParamInfo<MovedFileCase>& info) { return info.param.name; });

// Both tables keep a connection to the deleted file: the first write puts the file back, and
// the other table then writes into it rather than over it.
TEST(MovedFile, BothTablesWriteIntoTheOneFilePutBack) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
        ASSERT_TRUE(Insert(items, L"111"));
        fs::remove(file);
        ASSERT_TRUE(Insert(items, L"222"));
        settings.SetFilter(std::string(SettingRowFilter));
        ASSERT_TRUE(settings.Requery());
        ASSERT_TRUE(settings.Edit());
        settings.RefreshRate = 42;
        EXPECT_TRUE(settings.Update());
        EXPECT_TRUE(Insert(items, L"333"));
    }
    EXPECT_EQ(QueryRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(StoredNumbers(file), (std::vector<std::string>{"111", "222", "333"}));
    EXPECT_EQ(QueryRows(file, "SELECT RefreshRate FROM Setting"), std::vector<std::string>{"42"});
}

// The copy put back is linked into place; the link is only on the disk once the folder is.
TEST(MovedFile, TheFolderIsSyncedOnceTheFileIsBackInIt) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    ASSERT_EQ(stat(folder.Path().c_str(), &watchedFolder), 0);
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
        ASSERT_TRUE(Insert(items, L"111"));
        fs::remove(file);
        watchedFile = file.c_str();
        folderSyncsWithFileInPlace = 0;
    }
    watchedFile = nullptr;
    EXPECT_EQ(StoredNumbers(file), std::vector<std::string>{"111"});
    EXPECT_GE(folderSyncsWithFileInPlace, 1);
}

struct ReplacedFileCase {
    std::string name;
    std::function<bool(CItemTbl& items, CSettingTbl& settings)> write;
    // The open list's item numbers after the write.
    std::vector<std::string> expected;
};

void PrintTo(const ReplacedFileCase& c, std::ostream* out) {
    *out << c.name;
}

bool FindNumber(CItemTbl& items, const std::wstring& number) {
    items.SetFilter(ItemNumberFilter(number).value());
    return items.Requery() && !items.IsEOF();
}

std::vector<std::string> ListedNumbers(CItemTbl& items) {
    std::vector<std::string> numbers;
    items.SetFilter(std::string(AllRowsFilter));
    for (items.Requery(); !items.IsEOF(); items.MoveNext()) {
        numbers.push_back(items.eBayItemNumber);
    }
    return numbers;
}

class ReplacedFileTest : public testing::TestWithParam<ReplacedFileCase> {};

// Another Gavelon.db copied into place: its item 1 is not the open list's item 1, and no write
// of the running program may reach it.
TEST_P(ReplacedFileTest, TheNewFileStaysByteIdenticalAndTheListGoesOn) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
        ASSERT_TRUE(Insert(items, L"111"));
        ASSERT_TRUE(Insert(items, L"222"));
        PutOtherDatabase(file);
        const std::string replacement = test::ReadBytes(file);

        EXPECT_TRUE(GetParam().write(items, settings));
        EXPECT_TRUE(test::ReadBytes(file) == replacement) << "the new file was written";
        EXPECT_TRUE(items.TakeReplacedFileNotice());
        EXPECT_FALSE(items.TakeReplacedFileNotice());
        EXPECT_EQ(ListedNumbers(items), GetParam().expected);

        // The preferences' own connection meets the other file too.
        settings.SetFilter(std::string(SettingRowFilter));
        ASSERT_TRUE(settings.Requery());
        ASSERT_TRUE(settings.Edit());
        settings.RefreshRate = 42;
        EXPECT_TRUE(settings.Update());
        EXPECT_TRUE(settings.TakeReplacedFileNotice());
        EXPECT_TRUE(Insert(items, L"444"));
        EXPECT_TRUE(test::ReadBytes(file) == replacement) << "the new file was written";
    }
    EXPECT_EQ(StoredNumbers(file), std::vector<std::string>{"999"});
    EXPECT_FALSE(fs::exists(folder / "Gavelon.db-restore"));
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ReplacedFileTest,
    testing::Values(ReplacedFileCase{"Update",
                                     [](CItemTbl& items, CSettingTbl&) {
                                         if (!FindNumber(items, L"111") || !items.Edit()) {
                                             return false;
                                         }
                                         items.eBayItemNumber = "111-refreshed";
                                         return items.Update();
                                     },
                                     {"111-refreshed", "222"}},
                    ReplacedFileCase{"Delete",
                                     [](CItemTbl& items, CSettingTbl&) {
                                         return FindNumber(items, L"111") && items.Delete();
                                     },
                                     {"222"}},
                    ReplacedFileCase{"DeleteSeveral",
                                     [](CItemTbl& items, CSettingTbl&) {
                                         return items.DeleteRowIds({1, 2});
                                     },
                                     {}},
                    ReplacedFileCase{
                        "Insert",
                        [](CItemTbl& items, CSettingTbl&) { return Insert(items, L"333"); },
                        {"111", "222", "333"}}),
    [](const testing::TestParamInfo<ReplacedFileCase>& info) { return info.param.name; });

// Once the other file is gone again the path is empty, and the open list, with what was
// written meanwhile, goes back there.
TEST(ReplacedFile, TheOpenListReturnsWhenThePathIsEmptyAgain) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(folder.Path(), items, settings).CanNotCreate);
        ASSERT_TRUE(Insert(items, L"111"));
        PutOtherDatabase(file);
        ASSERT_TRUE(Insert(items, L"222"));
        fs::remove(file);
        ASSERT_TRUE(Insert(items, L"333"));
        settings.SetFilter(std::string(SettingRowFilter));
        ASSERT_TRUE(settings.Requery());
        ASSERT_TRUE(settings.Edit());
        settings.RefreshRate = 42;
        EXPECT_TRUE(settings.Update());
    }
    EXPECT_EQ(QueryRows(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(StoredNumbers(file), (std::vector<std::string>{"111", "222", "333"}));
    EXPECT_EQ(QueryRows(file, "SELECT RefreshRate FROM Setting"), std::vector<std::string>{"42"});
}

}  // namespace
}  // namespace gavelon
