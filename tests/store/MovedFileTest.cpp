// The database file deleted, renamed or replaced while the program has it open. SQLite refuses
// to write to a file that is no longer at its path, and its rows would be gone at the end of
// the run; the tables put the file back instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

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
    testing::Values(
        MovedFileCase{"DeletedThenWritten", [](const fs::path& f) { fs::remove(f); }, true,
                      {"111", "222", "333"}},
        MovedFileCase{"DeletedThenClosed", [](const fs::path& f) { fs::remove(f); }, false,
                      {"111", "222"}},
        MovedFileCase{"RenamedThenWritten",
                      [](const fs::path& f) { fs::rename(f, f.string() + ".old"); }, true,
                      {"111", "222", "333"}},
        // The file at the path is the user's: written to, never overwritten.
        MovedFileCase{"ReplacedThenWritten", PutOtherDatabase, true, {"999", "333"}},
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

}  // namespace
}  // namespace gavelon
