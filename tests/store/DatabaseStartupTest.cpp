/*
 * Checks how OpenDatabase chooses, creates and loads the Gavelon.db that holds the watch list and
 * the preferences. The tests prepare a folder with a given file or set of permissions, start the
 * database there and compare the DatabaseStartup it returns, the values in the two table objects,
 * and the file itself, read back by query or byte by byte. Where folder permissions decide the
 * outcome, the start runs in a child without root and its verdict comes back as an exit status.
 * The helpers that deal with names and folders around a start are also checked directly.
 */
#include "store/DatabaseStartup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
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

// Three of the preferences as one value, so that a single comparison covers them. A member added
// here takes part in operator== by itself but must also be copied in InUse.
struct Settings {
    int CountryIndex, RefreshRate, NotifyMinutes;
    bool operator==(const Settings&) const = default;
};

// Reads the members of the table object, not the file: after a start that opened no Setting table
// these are still the values in use.
Settings InUse(const CSettingTbl& table) {
    return {table.CountryIndex, table.RefreshRate, table.NotifyMinutes};
}

// Country index 0, a refresh rate of 15 and 5 notify minutes: what a start must leave in the table
// object, whether it has just created row 1 or has no Setting table open at all.
constexpr Settings Defaults{0, 15, 5};

// The table definitions are compared as the text SQLite keeps in sqlite_master, so a change of
// column order, type or spacing in the CREATE statements fails here. The name filter leaves out
// sqlite_sequence, which SQLite adds by itself for AUTOINCREMENT.
TEST(DatabaseStartup, FirstStartCreatesBothTablesAndThePreferencesRow) {
    TempFolder folder;
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder.Path(), items, settings);
    const fs::path file = folder / "Gavelon.db";
    EXPECT_FALSE(startup.CanNotCreate);
    EXPECT_EQ(startup.File, file);
    EXPECT_EQ(InUse(settings), Defaults);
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
                  "INTEGER,[PhotoAddress] TEXT)",
                  "CREATE TABLE [Setting] ( [SettingID] INTEGER NOT NULL PRIMARY KEY "
                  "AUTOINCREMENT,[CountryIndex] INTEGER,[RefreshRate] INTEGER,[NotifyMinutes] "
                  "INTEGER,[AlertStyle] INTEGER,[TimesAreInstants] INTEGER,[MoreLeads] TEXT,"
                  "[AlertRulesOff] INTEGER)"}));
    // In column order: SettingID 1, the defaults 0, 15 and 5, AlertStyle 0, TimesAreInstants 1,
    // MoreLeads empty and AlertRulesOff 0.
    EXPECT_EQ(QueryRows(file, "SELECT * FROM Setting"),
              std::vector<std::string>{"1|0|15|5|0|1||0"});
    EXPECT_EQ(QueryRows(file, "SELECT count(*) FROM Item"), std::vector<std::string>{"0"});
    EXPECT_TRUE(items.IsEOF());
}

TEST(DatabaseStartup, StoredPreferencesAreLoadedAndWrittenBack) {
    TempFolder folder;
    {
        // This pair of table objects ends with the block, so the values seen after it can only
        // have come through the file.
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
    // 14 and 30 were written by Update; 5 is the default that was left as it was. The single row
    // below shows that Edit changed row 1 instead of adding another.
    EXPECT_EQ(InUse(settings), (Settings{14, 30, 5}));
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT count(*) FROM Setting"),
              std::vector<std::string>{"1"});
}

// The only stored row has SettingID 2, and its values 3, 45 and 9 must not be taken for the
// preferences. The first start adds row 1 with the defaults, and the loop then stores 12 in it.
// The second start must find 0, 15 and 12, which shows that it loads row 1 and does not make it
// anew.
TEST(DatabaseStartup, SettingTableWithoutRowOneGetsItBackOnce) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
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
        EXPECT_EQ(InUse(settings), start == 0 ? Defaults : (Settings{0, 15, 12}));
        ASSERT_TRUE(settings.Edit());
        settings.NotifyMinutes = 12;
        ASSERT_TRUE(settings.Update());
    }
    // Row 2 keeps its own values. It lacked the last four columns, which a start adds with 0 or
    // empty text, so its TimesAreInstants is 0, while row 1, made by the start itself, has 1.
    EXPECT_EQ(QueryRows(file, "SELECT * FROM Setting ORDER BY SettingID"),
              (std::vector<std::string>{"1|0|15|12|0|1||0", "2|3|45|9|0|0||0"}));
}

// The same count gives the same bytes on each call, so a test can write them and compare against a
// second call later. Each byte is the low eight bits of the shifted product: index 0 gives 0,
// index 1 gives 2654435761 >> 13 = 324027, so 0xBB. With a first byte of 0 the result cannot pass
// for a SQLite file, whose header starts with the letter S.
std::string PseudoRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    return bytes;
}

// A list of some pages, as the program leaves it.
void MakeList(const fs::path& folder) {
    CItemTbl items;
    CSettingTbl settings;
    // ASSERT_ macros leave only this function, so a caller goes on after a failure here, though
    // the test is already marked as failed.
    ASSERT_FALSE(OpenDatabase(folder, items, settings).CanNotCreate);
    ASSERT_TRUE(items.InTransaction([&] {
        // Names of 50 to 52 characters and numbers of 12 make about 19,000 characters of text, so
        // the file spans several pages and there is something to lose when it is halved or
        // overwritten.
        for (int i = 0; i < 300; ++i) {
            items.AddNew();
            items.eBayItemNumber = std::to_string(110000000000 + i);
            items.ItemName =
                "Victorian brass oil lamp with etched glass shade " + std::to_string(i);
            if (!items.Update()) {
                return false;
            }
        }
        return true;
    }));
}

// Opening for both reading and writing keeps the rest of the file; an output stream alone would
// empty it first. The file must exist already, and bytes past its end would lengthen it.
void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    stream << bytes;
}

// Existing files that are no usable watch list are left exactly as they are, told as
// unreadable with the name they would be kept under.
struct ExistingFileCase {
    // Becomes part of the test's name, for which googletest takes only letters, digits and
    // underscores.
    std::string name;
    // Puts the file in place before the start. The folder is passed as well because MakeList takes
    // a folder, not a file.
    std::function<void(const fs::path& folder, const fs::path& file)> make;
    std::optional<UnreadableReason> reason;  // nothing: the Item table is used
};

// googletest finds this by argument-dependent lookup; without it a failure would print the case as
// raw bytes.
void PrintTo(const ExistingFileCase& c, std::ostream* out) {
    *out << c.name;
}

class ExistingFileTest : public testing::TestWithParam<ExistingFileCase> {};

// Compares the file's bytes before and after one start. With a reason neither table is open;
// without one the Item table is in use while the Setting table is still closed, so the preferences
// are the defaults and cannot be stored.
TEST_P(ExistingFileTest, IsNeverWrittenAndTheDefaultsAreUsed) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    GetParam().make(folder.Path(), file);
    ASSERT_TRUE(fs::exists(file));
    const std::string before = ReadBytes(file);

    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder.Path(), items, settings);
    EXPECT_FALSE(startup.CanNotCreate);
    EXPECT_EQ(startup.File, file);
    if (GetParam().reason) {
        ASSERT_TRUE(startup.Unreadable);
        EXPECT_EQ(startup.Unreadable->Reason, *GetParam().reason);
        // Only a name at this point: the folder listing at the end shows that nothing has been
        // moved there.
        EXPECT_EQ(startup.Unreadable->KeptAs, folder / "Gavelon-unreadable.db");
    } else {
        EXPECT_FALSE(startup.Unreadable);
    }
    EXPECT_EQ(InUse(settings), Defaults);
    EXPECT_EQ(items.IsOpen(), !GetParam().reason);
    EXPECT_FALSE(settings.IsOpen());
    // A closed table must refuse the write by returning false, and the file must not gain a
    // Setting table from the attempt.
    settings.AddNew();
    EXPECT_FALSE(settings.Update());
    // Tried only on a closed Item table: in the ItemTableOnly case the row would be stored and the
    // bytes would change.
    if (GetParam().reason) {
        items.AddNew();
        EXPECT_FALSE(items.Update());
    }
    // Closed before the comparison, so that it also covers a write made on closing.
    items.Close();
    settings.Close();
    EXPECT_EQ(ReadBytes(file), before);
    // The one entry is Gavelon.db itself; a journal or a copy left behind would count as a second.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExistingFileTest,
    testing::Values(
        ExistingFileCase{"RandomBytes",
                         [](const fs::path&, const fs::path& file) {
                             std::ofstream(file, std::ios::binary) << PseudoRandomBytes(4096);
                         },
                         UnreadableReason::NotADatabase},
        ExistingFileCase{"CutShort",
                         [](const fs::path& folder, const fs::path& file) {
                             MakeList(folder);
                             // The front half keeps the header, so the file still passes for a
                             // SQLite database, but its pages no longer add up to the count in
                             // that header.
                             fs::resize_file(file, fs::file_size(file) / 2);
                         },
                         UnreadableReason::Damaged},
        ExistingFileCase{"CutToNothing",
                         [](const fs::path& folder, const fs::path& file) {
                             MakeList(folder);
                             // SQLite takes a file of no bytes for an empty database, hence
                             // NoWatchList and not NotADatabase.
                             fs::resize_file(file, 0);
                         },
                         UnreadableReason::NoWatchList},
        ExistingFileCase{"GarbledPages",
                         [](const fs::path& folder, const fs::path& file) {
                             MakeList(folder);
                             // Leaves bytes 0 to 4095, with the header, alone and replaces the
                             // 12288 after them, so the file still opens as a database and the
                             // damage lies further in.
                             Overwrite(file, 4096, PseudoRandomBytes(3 * 4096));
                         },
                         UnreadableReason::Damaged},
        ExistingFileCase{"OtherProgramsDatabase",
                         [](const fs::path&, const fs::path& file) {
                             ASSERT_EQ(RunSqlite3(file, "CREATE TABLE Notes (Text TEXT);"), 0);
                         },
                         UnreadableReason::NoWatchList},
        ExistingFileCase{"ItemTableOnly",
                         [](const fs::path&, const fs::path& file) {
                             // Has the same 24 columns as the Item table of a first start. One
                             // that was lacking here would be added on opening and change the
                             // bytes, so a new column must be entered here too.
                             ASSERT_EQ(RunSqlite3(
                                           file,
                                           "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY "
                                           "AUTOINCREMENT, eBayItemNumber TEXT, ItemName TEXT, "
                                           "CurrentBid DOUBLE, ReserveMet INTEGER, BuyItNowPrice "
                                           "DOUBLE, NumberOfBids INTEGER, AuctionEndTime TEXT, "
                                           "CurrencyUnit TEXT, Domain TEXT, SellerReputation TEXT, "
                                           "Quantity INTEGER, Shipping DOUBLE, Seller TEXT, "
                                           "PayPalRequired INTEGER, TimeInSeconds INTEGER, "
                                           "LastReadTime INTEGER, LastOutcome INTEGER, "
                                           "Result INTEGER, Note TEXT, MyMax DOUBLE, "
                                           "GroupID INTEGER, NoAlerts INTEGER, "
                                           "PhotoAddress TEXT);"),
                                       0);
                         },
                         std::nullopt}),
    [](const testing::TestParamInfo<ExistingFileCase>& info) { return info.param.name; });

// A crash in the middle of a write leaves a journal beside the list: SQLite's own rollback
// undoes the write, and the list is no unreadable file. The crash is a copy of both files
// taken while the write is under way.
TEST(DatabaseStartup, AListWithAnUnfinishedWriteReadsAsBeforeIt) {
    TempFolder written;
    TempFolder crashed;
    MakeList(written.Path());
    {
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(written.Path(), items, settings);
        // A small cache spills the changed pages into the file before the commit.
        ASSERT_TRUE(items.Execute("PRAGMA cache_size=2"));
        ASSERT_TRUE(items.Execute("BEGIN"));
        ASSERT_TRUE(items.Execute("UPDATE Item SET ItemName = 'gone'"));
        // The journal belongs to the open transaction, so both copies are taken before the
        // ROLLBACK; copy_file throws if either file is missing. The copies keep their names
        // because SQLite finds a journal by the database's name plus -journal.
        for (const char* name : {"Gavelon.db", "Gavelon.db-journal"}) {
            fs::copy_file(written / name, crashed / name);
        }
        ASSERT_TRUE(items.Execute("ROLLBACK"));
    }
    // After the ROLLBACK the written list holds its old content again. If the copy were equal to
    // it, no changed page would have reached the file and the rest of the test would prove
    // nothing.
    ASSERT_NE(ReadBytes(crashed / "Gavelon.db"), ReadBytes(written / "Gavelon.db"));
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(crashed.Path(), items, settings);
    EXPECT_FALSE(startup.Unreadable);
    // The UPDATE had touched all 300 rows; once the copied journal is rolled back, none of them
    // reads 'gone'.
    EXPECT_EQ(
        QueryRows(crashed / "Gavelon.db", "SELECT count(*) FROM Item WHERE ItemName = 'gone'"),
        std::vector<std::string>{"0"});
}

// An unreadable file goes aside with its journal, under the first free name; a name that is
// taken is never written over.
TEST(DatabaseStartup, AnUnreadableFileIsSetAsideWithItsJournal) {
    TempFolder folder;
    const fs::path file = folder / "Gavelon.db";
    std::ofstream(file, std::ios::binary) << PseudoRandomBytes(4096);
    std::ofstream(file.string() + "-journal", std::ios::binary) << "journal";
    std::ofstream(folder / "Gavelon-unreadable.db", std::ios::binary) << "kept before";
    // KeptNameFor only picks a name. Gavelon-unreadable.db is taken, so the next one is numbered
    // 2, and the unreadable file is still in place.
    const fs::path keptAs = KeptNameFor(file);
    EXPECT_EQ(keptAs, folder / "Gavelon-unreadable-2.db");

    // A taken name makes SetAside return false with nothing moved: the file, its journal and the
    // one kept earlier all have their bytes as before.
    EXPECT_FALSE(SetAside(file, folder / "Gavelon-unreadable.db"));
    EXPECT_EQ(ReadBytes(file), PseudoRandomBytes(4096));
    EXPECT_EQ(ReadBytes(file.string() + "-journal"), "journal");
    EXPECT_EQ(ReadBytes(folder / "Gavelon-unreadable.db"), "kept before");

    // The journal takes the new name plus -journal. Under its old name it would lie beside the
    // next Gavelon.db, and SQLite would look at it as that file's journal.
    ASSERT_TRUE(SetAside(file, keptAs));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + "-journal"));
    EXPECT_EQ(ReadBytes(keptAs), PseudoRandomBytes(4096));
    EXPECT_EQ(ReadBytes(keptAs.string() + "-journal"), "journal");
    EXPECT_EQ(ReadBytes(folder / "Gavelon-unreadable.db"), "kept before");
}

// The program's folder is read-only (as for an installed program); the child runs without
// root so that the permissions hold.
class ReadOnlyProgramFolderTest : public testing::Test {
protected:
    // The outer folder is opened to all so that the child can reach the two inside it, while the
    // program folder is left without write bits. The home folder keeps the mode it was created
    // with; a test that needs it writable opens it itself.
    void SetUp() override {
        fs::create_directory(programFolder);
        fs::create_directory(home);
        fs::permissions(folder.Path(), fs::perms::all);
        fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
    }

    // Exit status 0: created, 1: "Can not create database" with the defaults in use.
    int StartUnprivileged(const std::optional<fs::path>& dataFolder) {
        // The checks are packed into a number because only the exit status comes back; a failed
        // expectation inside the child would not be counted in this process.
        return test::RunUnprivileged([&] {
            CItemTbl items;
            CSettingTbl settings;
            const DatabaseStartup startup =
                OpenDatabase(programFolder, dataFolder, items, settings);
            // 3 means that no database was made but the defaults were not in use or the Item table
            // was open. 2 means that one was opened elsewhere than in the data folder, or without
            // naming the program folder's path as passed over. That path is expected even though
            // no file exists there.
            if (startup.CanNotCreate) {
                return InUse(settings) == Defaults && !items.IsOpen() ? 1 : 3;
            }
            // The user is told which list was passed over for which.
            return startup.File == dataFolder.value_or("") / "Gavelon.db" &&
                           startup.PassedOver == programFolder / "Gavelon.db"
                       ? 0
                       : 2;
        });
    }

    // Must stay ahead of the two paths: members are initialised in the order of their declaration,
    // and both paths are built from this one.
    TempFolder folder;
    fs::path programFolder = folder / "program";
    fs::path home = folder / "home";
};

TEST_F(ReadOnlyProgramFolderTest, DatabaseGoesToTheUserDataFolder) {
    fs::permissions(home, fs::perms::all);
    // Neither .local nor share exists yet, so the start has to create the whole path as the
    // unprivileged user.
    const fs::path dataFolder = home / ".local" / "share" / "Gavelon";
    ASSERT_EQ(StartUnprivileged(dataFolder), 0);
    EXPECT_EQ(QueryRows(dataFolder / "Gavelon.db", "SELECT * FROM Setting"),
              std::vector<std::string>{"1|0|15|5|0|1||0"});
    EXPECT_FALSE(fs::exists(programFolder / "Gavelon.db"));
    ASSERT_EQ(StartUnprivileged(dataFolder), 0);  // and is found there on the next start
}

TEST_F(ReadOnlyProgramFolderTest, NeitherFolderWritableCanNotCreate) {
    // The home folder is not opened to the child here, so Gavelon cannot be made in it; with no
    // data folder at all there is no second place to try. Either way the program folder must stay
    // empty, without a half-made file.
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
    // Which list the child must write to: the one in the program folder if true, a new one in the
    // data folder if false.
    bool programFileUsed;
};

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
    // Only the parent of the data folder is made and opened up; Gavelon itself is left to the
    // child's start.
    fs::create_directories(dataFolder.parent_path());
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(dataFolder.parent_path(), fs::perms::all);
    const fs::path programFile = programFolder / "Gavelon.db";
    {
        // Stands for the run as root: it creates the list with item 999, and its tables are gone
        // before the modes change and the bytes are read.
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
    // The child also adds item 555, to show that the chosen list can really be written. 2 stands
    // for a wrong file or a wrong PassedOver, 3 for a row that could not be stored.
    const int status = test::RunUnprivileged([&] {
        CItemTbl items;
        CSettingTbl settings;
        const DatabaseStartup startup = OpenDatabase(programFolder, dataFolder, items, settings);
        const fs::path passedOver = GetParam().programFileUsed ? fs::path() : programFile;
        if (startup.File != expected || startup.PassedOver != passedOver) {
            return 2;
        }
        items.AddNew();
        items.eBayItemNumber = "555";
        return items.Update() ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    // In the program folder's list the new row follows root's 999; the data folder's list is new
    // and holds 555 alone.
    EXPECT_EQ(QueryRows(expected, "SELECT eBayItemNumber FROM Item ORDER BY ItemID"),
              GetParam().programFileUsed ? (std::vector<std::string>{"999", "555"})
                                         : std::vector<std::string>{"555"});
    // A list that is passed over keeps its bytes, whatever was tried to find out that it cannot be
    // used.
    if (!GetParam().programFileUsed) {
        EXPECT_TRUE(ReadBytes(programFile) == rootList);
    }
}

// 0444 in octal.
constexpr fs::perms ReadableByAll =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// 0666: the write bits are added to 0444.
constexpr fs::perms WritableByAll =
    ReadableByAll | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
// 0555: the folder can be listed and entered but has no write bit, so SQLite could not create a
// journal in it even when the list itself is writable.
constexpr fs::perms OpenFolder =
    ReadableByAll | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;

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
        // Only the data folder has a list at this point. The start still makes a new one in the
        // program folder, and PassedOver stays empty, so the list in the data folder is not
        // reported.
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(data.Path(), items, settings);
    }
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(program.Path(), data.Path(), items, settings);
    EXPECT_EQ(startup.File, program / "Gavelon.db");
    EXPECT_TRUE(startup.PassedOver.empty());
}

// Only a program started from its build folder keeps its list beside itself; an installed one
// (even in a folder it could write, even beside an old list there) uses the data folder.
TEST(DatabaseStartup, OnlyABuildFolderRunKeepsTheListBesideTheProgram) {
    TempFolder build;
    TempFolder installed;
    TempFolder data;
    std::ofstream(build / std::string(BuildFolderMarker)) << "built here\n";
    std::ofstream(installed / "Gavelon.db") << "an old list";
    const struct {
        std::optional<fs::path> executableFolder;
        ListFolders expected;
    } cases[] = {
        {build.Path(), {build.Path(), data.Path()}},
        {installed.Path(), {std::nullopt, data.Path()}},
        {std::nullopt, {std::nullopt, data.Path()}},
    };
    // The marker file decides, not the list lying in the installed folder. An unknown executable
    // folder is treated like an installed program: the first entry is empty and only the data
    // folder remains.
    for (const auto& c : cases) {
        EXPECT_EQ(ProgramListFolders(c.executableFolder, data.Path()), c.expected)
            << c.executableFolder.value_or("none");
    }
    // Goes on from the chosen folders to a real start of the installed program. Its own folder is
    // no candidate, so the old list there is neither reported as passed over nor changed.
    const fs::path dataFolder = data / "Gavelon";
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup =
        OpenDatabase(ProgramListFolders(installed.Path(), dataFolder), items, settings);
    EXPECT_EQ(startup.File, dataFolder / "Gavelon.db");
    EXPECT_TRUE(startup.PassedOver.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(installed.Path()), fs::directory_iterator()), 1);
    EXPECT_EQ(ReadBytes(installed / "Gavelon.db"), "an old list");
}

struct DataFolderCase {
    // This and the next member are the values of environment variables; a null pointer stands for
    // one that is not set.
    const char* xdgDataHome;
    const char* home;
    std::optional<fs::path> expected;
};

class UserDataFolderTest : public testing::TestWithParam<DataFolderCase> {};

TEST_P(UserDataFolderTest, FollowsTheXdgRules) {
    EXPECT_EQ(UserDataFolder(GetParam().xdgDataHome, GetParam().home), GetParam().expected);
}

// An absolute first value wins and gets Gavelon appended. An unset, empty or relative one is
// ignored, as the XDG rules ask, and .local/share under the home folder takes its place. With that
// one unset or empty too, there is no data folder.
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
