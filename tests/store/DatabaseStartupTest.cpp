/*
 * Starts the database with OpenDatabase on temporary folders prepared in different ways, then
 * compares what the tables hold with what lies on disk, read by separate SQL queries or as raw
 * bytes. Each start uses fresh table objects, so stored values can only come from the file. InUse
 * turns the loaded preferences into one comparable value, checked against Defaults or stored
 * figures. Where permissions matter, the start runs in a child without root, whose exit status
 * tells the test what happened. UserDataFolder is checked separately on plain strings.
 */
#include "store/DatabaseStartup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "StoreTestSupport.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::QueryRows;
using test::ReadBytes;
using test::RunSqlite3;
using test::TempFolder;

struct Settings {
    int CountryIndex, RefreshRate, NotifyMinutes;
    bool operator==(const Settings&) const = default;
};

Settings InUse(const CSettingTbl& table) {
    return {table.CountryIndex, table.RefreshRate, table.NotifyMinutes};
}

// A new list stores the same figures: they follow the SettingID in "1|0|15|5|0|1||0".
constexpr Settings Defaults{0, 15, 5};

TEST(DatabaseStartup, FirstStartCreatesBothTablesAndThePreferencesRow) {
    TempFolder folder;
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder.Path(), items, settings);
    const fs::path file = folder / "Gavelon.db";
    EXPECT_FALSE(startup.CanNotCreate);
    EXPECT_EQ(startup.File, file);
    EXPECT_EQ(InUse(settings), Defaults);
    // sqlite_master keeps the text of a CREATE TABLE statement, so a changed column, type or even
    // space fails here.
    EXPECT_EQ(QueryRows(file,
                        "SELECT sql FROM sqlite_master WHERE type = 'table' AND "
                        "name IN ('Item', 'Setting') ORDER BY name"),
              (std::vector<std::string>{
                  "CREATE TABLE [Item] ( [ItemID] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,"
                  "[eBayItemNumber] TEXT,[ItemName] TEXT,[CurrentBid] DOUBLE,[ReserveMet] "
                  "INTEGER,[BuyItNowPrice] DOUBLE,[NumberOfBids] INTEGER,[AuctionEndTime] TEXT,"
                  "[CurrencyUnit] TEXT,[Domain] TEXT,[SellerReputation] TEXT,[Quantity] "
                  "INTEGER,[Shipping] DOUBLE,[Seller] TEXT,[PayPalRequired] INTEGER,"
                  "[TimeInSeconds] INTEGER,[LastReadTime] INTEGER,[LastOutcome] INTEGER,"
                  "[Result] INTEGER,[Note] TEXT,[MyMax] DOUBLE,[GroupID] INTEGER,[NoAlerts] "
                  "INTEGER)",
                  "CREATE TABLE [Setting] ( [SettingID] INTEGER NOT NULL PRIMARY KEY "
                  "AUTOINCREMENT,[CountryIndex] INTEGER,[RefreshRate] INTEGER,[NotifyMinutes] "
                  "INTEGER,[AlertStyle] INTEGER,[TimesAreInstants] INTEGER,[MoreLeads] TEXT,"
                  "[AlertRulesOff] INTEGER)"}));
    // In column order: SettingID 1, CountryIndex 0, RefreshRate 15, NotifyMinutes 5, AlertStyle 0,
    // TimesAreInstants 1, an empty MoreLeads and AlertRulesOff 0.
    EXPECT_EQ(QueryRows(file, "SELECT * FROM Setting"),
              std::vector<std::string>{"1|0|15|5|0|1||0"});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM Item"), std::vector<std::string>{"0"});
    EXPECT_TRUE(items.IsEOF());
}

TEST(DatabaseStartup, StoredPreferencesAreLoadedAndWrittenBack) {
    TempFolder folder;
    {
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        ASSERT_TRUE(settings.Edit());
        settings.CountryIndex = 14;
        settings.RefreshRate = 30;
        ASSERT_TRUE(settings.Update());
    }
    CItemTbl items;
    CSettingTbl settings;
    OpenDatabase(folder.Path(), items, settings);
    // NotifyMinutes was not changed and must come back as 5; the other two prove the write.
    EXPECT_EQ(InUse(settings), (Settings{14, 30, 5}));
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT count(*) FROM Setting"),
              std::vector<std::string>{"1"});
}

TEST(DatabaseStartup, SettingTableWithoutRowOneGetsItBackOnce) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    // Only row 2 exists, and the last four columns of a new Setting table are absent, so the start
    // has to add both the columns and row 1.
    ASSERT_EQ(RunSqlite3(file,
                         "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY AUTOINCREMENT);"
                         "CREATE TABLE Setting (SettingID INTEGER PRIMARY KEY "
                         "AUTOINCREMENT, CountryIndex INTEGER, RefreshRate INTEGER, "
                         "NotifyMinutes INTEGER);"
                         "INSERT INTO Setting VALUES (2, 3, 45, 9);"),
              0);
    for (int start = 0; start < 2; ++start) {
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        // The first pass finds no row 1 and gets the defaults, not the 3, 45 and 9 of row 2. It
        // stores 12, so the second pass must load 0, 15 and 12 from the row made by the first.
        EXPECT_EQ(InUse(settings), start == 0 ? Defaults : (Settings{0, 15, 12}));
        ASSERT_TRUE(settings.Edit());
        settings.NotifyMinutes = 12;
        ASSERT_TRUE(settings.Update());
    }
    // Row 2 keeps its values. TimesAreInstants is 1 in the row the start made but 0 where the
    // column was added to an existing row.
    EXPECT_EQ(QueryRows(file, "SELECT * FROM Setting ORDER BY SettingID"),
              (std::vector<std::string>{"1|0|15|12|0|1||0", "2|3|45|9|0|0||0"}));
}

// Existing files that are not a usable watch list are left exactly as they are.
struct ForeignFileCase {
    std::string name;
    std::string sqlite3Script;  // empty: the file is random bytes
    bool itemsUsable;
};

class ForeignFileTest : public testing::TestWithParam<ForeignFileCase> {};

TEST_P(ForeignFileTest, IsNeverWrittenAndTheDefaultsAreUsed) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    if (GetParam().sqlite3Script.empty()) {
        std::string bytes(4096, '\0');
        // A fixed formula gives the same bytes in every run: byte 0 is 0, and byte 1 is 2654435761
        // >> 13 = 324027, cut to its low eight bits, 187.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        std::ofstream(file, std::ios::binary) << bytes;
    } else {
        ASSERT_EQ(RunSqlite3(file, GetParam().sqlite3Script), 0);
    }
    // Taken once the file is complete, so a difference at the end can only come from the start or
    // the writes tried below.
    const std::string before = ReadBytes(file);

    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder.Path(), items, settings);
    // CanNotCreate stays false: a file that is there but unusable is not the same as one that
    // could not be made.
    EXPECT_FALSE(startup.CanNotCreate);
    EXPECT_EQ(InUse(settings), Defaults);
    EXPECT_EQ(items.IsOpen(), GetParam().itemsUsable);
    EXPECT_FALSE(settings.IsOpen());
    settings.AddNew();
    EXPECT_FALSE(settings.Update());
    // A usable Item table would accept this row and so change the bytes compared below.
    if (!GetParam().itemsUsable) {
        items.AddNew();
        EXPECT_FALSE(items.Update());
    }
    // Closed first, so that anything written on closing is part of the comparison.
    items.Close();
    settings.Close();
    EXPECT_EQ(ReadBytes(file), before);
    // One entry means that no journal and no second database was left beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

// The ItemTableOnly schema has every column of a new Item table. A column missing here would be
// added on opening, and the file could not stay identical byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFileTest,
    testing::Values(ForeignFileCase{"RandomBytes", "", false},
                    ForeignFileCase{"OtherProgramsDatabase", "CREATE TABLE Notes (Text TEXT);",
                                    false},
                    ForeignFileCase{"ItemTableOnly",
                                    "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY "
                                    "AUTOINCREMENT, eBayItemNumber TEXT, ItemName TEXT, "
                                    "CurrentBid DOUBLE, ReserveMet INTEGER, BuyItNowPrice "
                                    "DOUBLE, NumberOfBids INTEGER, AuctionEndTime TEXT, "
                                    "CurrencyUnit TEXT, Domain TEXT, SellerReputation TEXT, "
                                    "Quantity INTEGER, Shipping DOUBLE, Seller TEXT, "
                                    "PayPalRequired INTEGER, TimeInSeconds INTEGER, "
                                    "LastReadTime INTEGER, LastOutcome INTEGER, "
                                    "Result INTEGER, Note TEXT, MyMax DOUBLE, "
                                    "GroupID INTEGER, NoAlerts INTEGER);",
                                    true}),
    [](const testing::TestParamInfo<ForeignFileCase>& info) { return info.param.name; });

// The program's folder is read-only (as for an installed program); the child runs without
// root so that the permissions hold.
class ReadOnlyProgramFolderTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(programFolder);
        // Keeps the mode it is created with: one test opens it to all, the other relies on the
        // child being unable to write there.
        fs::create_directory(home);
        // The child has to pass through this folder to reach the two below it.
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    }

    // Exit status 0: created, 1: "Can not create database" with the defaults in use.
    int StartUnprivileged(const std::optional<fs::path>& dataFolder) {
        // Status 2 means the database was made somewhere other than the data folder; 3 means
        // creation failed but the defaults were not in use or the Item table was open.
        return test::RunUnprivileged([&] {
            CItemTbl items;
            CSettingTbl settings;
            const DatabaseStartup startup =
                OpenDatabase(programFolder, dataFolder, items, settings);
            if (startup.CanNotCreate) {
                return InUse(settings) == Defaults && !items.IsOpen() ? 1 : 3;
            }
            return startup.File == dataFolder.value_or("") / "Gavelon.db" ? 0 : 2;
        });
    }

    // Declared first because the two paths below are built from it when the fixture is
    // constructed.
    TempFolder folder;
    fs::path programFolder = folder / "program";
    fs::path home = folder / "home";
};

TEST_F(ReadOnlyProgramFolderTest, DatabaseGoesToTheUserDataFolder) {
    fs::permissions(home, fs::perms::all);
    const fs::path dataFolder = home / ".local" / "share" / "Gavelon";
    ASSERT_EQ(StartUnprivileged(dataFolder), 0);
    EXPECT_EQ(QueryRows(dataFolder / "Gavelon.db", "SELECT * FROM Setting"),
              std::vector<std::string>{"1|0|15|5|0|1||0"});
    EXPECT_FALSE(fs::exists(programFolder / "Gavelon.db"));
    ASSERT_EQ(StartUnprivileged(dataFolder), 0);  // and is found there on the next start
}

TEST_F(ReadOnlyProgramFolderTest, NeitherFolderWritableCanNotCreate) {
    // First the data folder's parent refuses the child, then there is no data folder at all; both
    // must end in status 1.
    EXPECT_EQ(StartUnprivileged(home / "Gavelon"), 1);
    EXPECT_EQ(StartUnprivileged(std::nullopt), 1);
    EXPECT_TRUE(fs::is_empty(programFolder));
}

// A run as root left a list of its own in the program folder. The user's later runs take it
// only when they can write it and its folder (for the journal); else their own list.
struct RootMadeFileCase {
    const char* name;
    fs::perms fileMode;
    fs::perms folderMode;
    bool programFileUsed;
};

// Lets GoogleTest show a case by its name in messages instead of dumping its bytes.
void PrintTo(const RootMadeFileCase& c, std::ostream* out) {
    *out << c.name;
}

class RootMadeFileTest : public testing::TestWithParam<RootMadeFileCase> {};

TEST_P(RootMadeFileTest, IsUsedOnlyWhenTheUserCanWriteIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the file must be made by another user than the one who runs it";
    }
    TempFolder folder;
    const fs::path programFolder = folder / "program";
    const fs::path dataFolder = folder / "home" / "Gavelon";
    fs::create_directories(programFolder);
    fs::create_directories(dataFolder.parent_path());
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(dataFolder.parent_path(), fs::perms::all);
    const fs::path programFile = programFolder / "Gavelon.db";
    {
        CItemTbl items;
        CSettingTbl settings;
        ASSERT_FALSE(OpenDatabase(programFolder, items, settings).CanNotCreate);
        items.AddNew();
        items.eBayItemNumber = "999";
        ASSERT_TRUE(items.Update());
    }
    fs::permissions(programFile, GetParam().fileMode);
    fs::permissions(programFolder, GetParam().folderMode);
    const std::string rootList = ReadBytes(programFile);

    const fs::path expected = GetParam().programFileUsed ? programFile : dataFolder / "Gavelon.db";
    // Status 2 is the wrong file, 3 a failed insert. The insert matters: a file can be chosen and
    // opened and still refuse a write.
    const int status = test::RunUnprivileged([&] {
        CItemTbl items;
        CSettingTbl settings;
        if (OpenDatabase(programFolder, dataFolder, items, settings).File != expected) {
            return 2;
        }
        items.AddNew();
        items.eBayItemNumber = "555";
        return items.Update() ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    // In the shared file 555 follows root's 999; a list of the user's own holds 555 alone.
    EXPECT_EQ(QueryRows(expected, "SELECT eBayItemNumber FROM Item ORDER BY ItemID"),
              GetParam().programFileUsed ? (std::vector<std::string>{"999", "555"})
                                         : std::vector<std::string>{"555"});
    if (!GetParam().programFileUsed) {
        EXPECT_TRUE(ReadBytes(programFile) == rootList);
    }
}

constexpr fs::perms ReadableByAll =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms WritableByAll =
    ReadableByAll | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// Octal 0555, listing and entering only: a journal beside the database cannot be created in such a
// folder.
constexpr fs::perms OpenFolder =
    ReadableByAll | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

// Each of the first two cases withholds one of the two write permissions; only with both is root's
// file used.
INSTANTIATE_TEST_SUITE_P(
    Modes, RootMadeFileTest,
    testing::Values(RootMadeFileCase{"FileReadOnly", ReadableByAll, fs::perms::all, false},
                    RootMadeFileCase{"FolderReadOnly", WritableByAll, OpenFolder, false},
                    RootMadeFileCase{"BothWritable", WritableByAll, fs::perms::all, true}),
    [](const testing::TestParamInfo<RootMadeFileCase>& info) {
        return std::string(info.param.name);
    });

TEST(DatabaseStartup, DatabaseInTheProgramFolderComesFirst) {
    TempFolder program;
    TempFolder data;
    {
        CItemTbl items;
        CSettingTbl settings;
        // The data folder now holds a list, yet an empty program folder that can be written wins
        // and gets a new one.
        OpenDatabase(data.Path(), items, settings);
    }
    CItemTbl items;
    CSettingTbl settings;
    EXPECT_EQ(OpenDatabase(program.Path(), data.Path(), items, settings).File,
              program / "Gavelon.db");
}

// A null pointer stands for a variable that is not set; no expected value means that no data
// folder can be named.
struct DataFolderCase {
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> expected;
};

class UserDataFolderTest : public testing::TestWithParam<DataFolderCase> {};

TEST_P(UserDataFolderTest, FollowsTheXdgRules) {
    EXPECT_EQ(UserDataFolder(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// An empty or relative first value counts as unset: "relative" with "/home/ann" gives
// "/home/ann/.local/share/Gavelon". An absolute one wins over the home folder, and an empty home
// is treated like a missing one.
INSTANTIATE_TEST_SUITE_P(
    Environments, UserDataFolderTest,
    testing::Values(DataFolderCase{"/data", "/home/ann", "/data/Gavelon"},
                    DataFolderCase{nullptr, "/home/ann", "/home/ann/.local/share/Gavelon"},
                    DataFolderCase{"", "/home/ann", "/home/ann/.local/share/Gavelon"},
                    DataFolderCase{"relative", "/home/ann", "/home/ann/.local/share/Gavelon"},
                    DataFolderCase{nullptr, nullptr, std::nullopt},
                    DataFolderCase{nullptr, "", std::nullopt}));

}  // namespace
}  // namespace gavelon
