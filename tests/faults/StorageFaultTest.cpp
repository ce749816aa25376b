// The watch list on a real database file that fails under it while it runs. Whatever the
// fault, the file stays sound, every item added before it is still there, and once the fault
// is gone the next refresh stores the facts again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FaultSupport.h"
#include "WatchListFakes.h"
#include "base/Utf8.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using faults::IntegrityCheck;
using faults::StoredItems;
using faults::TemporaryFolder;
using testing::WatchListHarness;

const std::vector<std::wstring> StoredBefore = {L"111", L"222", L"333"};

struct StorageFault {
    std::string name;
    // Applied with the three items stored; `items` is the watch list's own Item table.
    std::function<void(const fs::path& folder, CItemTbl& items)> apply;
    std::function<void(const fs::path& folder, CItemTbl& items)> lift;
    // Whether a refresh's facts during the fault still reach the file.
    bool writesGoOn;
    // Whether an added item, stored with its number before its page is read, does.
    bool addsGoOn = writesGoOn;
};

void PrintTo(const StorageFault& fault, std::ostream* out) {
    *out << fault.name;
}

void SetMode(const fs::path& path, fs::perms mode) {
    fs::permissions(path, mode);
}

constexpr auto ReadOnlyFile =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto ReadOnlyFolder =
    ReadOnlyFile | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr auto WritableFile = ReadOnlyFile | fs::perms::owner_write;

void Nothing(const fs::path&, CItemTbl&) {}

std::vector<std::wstring> Numbers(const std::vector<AuctionItem>& items) {
    std::vector<std::wstring> numbers;
    for (const AuctionItem& item : items) {
        numbers.push_back(item.eBayItemNumber);
    }
    return numbers;
}

class StorageFaultTest : public ::testing::TestWithParam<StorageFault> {};

TEST_P(StorageFaultTest, NothingAddedBeforeIsLost) {
    const StorageFault& fault = GetParam();
    const TemporaryFolder parent;
    const faults::Unprivileged asNobody;
    // Made by the user the program runs as, who may then change its permissions.
    const TemporaryFolder folder(parent.Path());
    const fs::path file = folder / std::string(DatabaseFileName);
    CItemTbl* itemTable = nullptr;
    TableWatchListStore database([&](CItemTbl& items, CSettingTbl& settings) {
        itemTable = &items;
        return OpenDatabase(folder.Path(), items, settings);
    });
    WatchListHarness h(&database);
    for (const std::wstring& number : StoredBefore) {
        h.Ebay.Pages[number] = h.Item(number);
    }
    h.Start();
    for (const std::wstring& number : StoredBefore) {
        h.List.AddEntered(number);
    }
    const std::vector<AuctionItem> before = StoredItems(folder.Path());
    ASSERT_EQ(Numbers(before), StoredBefore);

    // During the fault eBay shows new facts, too long to fit the pages the file has, a refresh
    // cycle runs and a fourth item is added.
    fault.apply(folder.Path(), *itemTable);
    h.Ebay.Pages[L"444"] = h.Item(L"444");
    for (auto& [number, page] : h.Ebay.Pages) {
        page.ItemName = std::wstring(10000, L'n') + number;
        page.NumberOfBids = 9;
    }
    h.List.RequestRefreshAll();
    h.List.AddEntered(L"444");
    EXPECT_EQ(h.Rows.RowOf(L"444") > 0, fault.addsGoOn);
    EXPECT_EQ(h.Messages.Shown.empty(), fault.addsGoOn);
    fault.lift(folder.Path(), *itemTable);

    EXPECT_EQ(IntegrityCheck(file), "ok");
    const std::vector<AuctionItem> afterFault = StoredItems(folder.Path());
    if (fault.writesGoOn) {
        ASSERT_EQ(Numbers(afterFault), (std::vector<std::wstring>{L"111", L"222", L"333", L"444"}));
        EXPECT_EQ(afterFault[0].NumberOfBids, 9);
    } else {
        ASSERT_GE(afterFault.size(), before.size());
        EXPECT_EQ(std::vector(afterFault.begin(), afterFault.begin() + 3), before);
        EXPECT_EQ(afterFault.size(), fault.addsGoOn ? 4u : 3u);
    }

    // With the fault gone the next cycle stores what the pages show.
    h.List.RequestRefreshAll();
    const std::vector<AuctionItem> recovered = StoredItems(folder.Path());
    ASSERT_GE(recovered.size(), StoredBefore.size());
    for (const AuctionItem& item : recovered) {
        EXPECT_EQ(item.NumberOfBids, 9) << ToUtf8(item.eBayItemNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StorageFaultTest,
    ::testing::Values(
        // The open file stays writable to the program that has it open.
        StorageFault{
            "FileMadeReadOnly",
            [](const fs::path& folder, CItemTbl&) { SetMode(folder / "Gavelon.db", ReadOnlyFile); },
            [](const fs::path& folder, CItemTbl&) { SetMode(folder / "Gavelon.db", WritableFile); },
            true},
        // No journal can be made, so nothing is written.
        StorageFault{"FileAndFolderMadeReadOnly",
                     [](const fs::path& folder, CItemTbl&) {
                         SetMode(folder / "Gavelon.db", ReadOnlyFile);
                         SetMode(folder, ReadOnlyFolder);
                     },
                     [](const fs::path& folder, CItemTbl&) {
                         SetMode(folder, fs::perms::all);
                         SetMode(folder / "Gavelon.db", WritableFile);
                     },
                     false},
        StorageFault{"FileDeleted",
                     [](const fs::path& folder, CItemTbl&) { fs::remove(folder / "Gavelon.db"); },
                     Nothing, true},
        // SQLite's page limit stands in for a full disk. A bare item number still fits where
        // the long new facts do not.
        StorageFault{"DiskFull",
                     [](const fs::path&, CItemTbl& items) {
                         ASSERT_TRUE(items.Execute("PRAGMA max_page_count=1"));
                     },
                     [](const fs::path&, CItemTbl& items) {
                         ASSERT_TRUE(items.Execute("PRAGMA max_page_count=1073741823"));
                     },
                     false, true}),
    [](const ::testing::TestParamInfo<StorageFault>& info) { return info.param.name; });

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The watch list on FOLDER/Gavelon.db holding `numbers`, as the user added them.
class ListInFolder {
public:
    ListInFolder(const fs::path& folder, const std::vector<std::wstring>& numbers)
        : m_database([folder](CItemTbl& items, CSettingTbl& settings) {
              return OpenDatabase(folder, items, settings);
          }),
          h(&m_database) {
        for (const std::wstring& number : numbers) {
            h.Ebay.Pages[number] = h.Item(number);
        }
        h.Start();
        for (const std::wstring& number : numbers) {
            h.List.AddEntered(number);
        }
    }

    void Select(const std::vector<std::wstring>& numbers) {
        for (const std::wstring& number : numbers) {
            h.Rows.Rows[static_cast<std::size_t>(h.Rows.RowOf(number))].Selected = true;
        }
    }

private:
    TableWatchListStore m_database;

public:
    WatchListHarness h;
};

// Another Gavelon.db copied into place while the program runs: its item 1 is another auction.
// The list goes on as it was opened, the user hears of it once, and the new file stays as it
// came.
TEST(StorageFault, ADatabaseCopiedIntoPlaceIsNeverWritten) {
    const TemporaryFolder folder;
    const fs::path file = folder / std::string(DatabaseFileName);
    ListInFolder list(folder.Path(), {L"111", L"222"});
    const TemporaryFolder otherFolder;
    { ListInFolder other(otherFolder.Path(), {L"999"}); }
    fs::copy_file(otherFolder / "Gavelon.db", folder / "incoming.db");
    fs::rename(folder / "incoming.db", file);
    const std::string copied = FileBytes(file);

    WatchListHarness& h = list.h;
    h.Ebay.Pages[L"111"].NumberOfBids = 9;
    h.Ebay.Pages[L"333"] = h.Item(L"333");
    h.Ticks(1);  // the first tick refreshes every item
    h.List.AddEntered(L"333");
    list.Select({L"222"});
    h.List.DeleteSelected();
    h.Ticks(3);

    EXPECT_TRUE(FileBytes(file) == copied) << "the new file was written";
    EXPECT_EQ(Numbers(StoredItems(folder.Path())), std::vector<std::wstring>{L"999"});
    EXPECT_EQ(h.Messages.Notices, std::vector<Notice>{ReplacedFile{}});
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"333"}));
    EXPECT_EQ(h.Rows.Rows[1].Facts.NumberOfBids, 9);
}

// The file refuses to give up one of two selected items: neither goes, both rows stay, and
// the user is told, rather than seeing rows vanish that come back at the next start.
TEST(StorageFault, ADeleteTheFileRefusesKeepsEveryChosenRow) {
    const TemporaryFolder folder;
    const fs::path file = folder / std::string(DatabaseFileName);
    ListInFolder list(folder.Path(), {L"111", L"222", L"333"});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER Keep BEFORE DELETE ON Item WHEN "
                           "old.eBayItemNumber = '333' BEGIN SELECT RAISE(ABORT, 'kept'); END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    WatchListHarness& h = list.h;
    list.Select({L"111", L"333"});
    h.List.DeleteSelected();
    EXPECT_EQ(h.Messages.Shown, std::vector<Notice>{ItemNotRemoved{}});
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222", L"333"}));
    EXPECT_EQ(Numbers(StoredItems(folder.Path())),
              (std::vector<std::wstring>{L"111", L"222", L"333"}));
}

// A backup tool or the sqlite3 shell reads the file while the user adds an item: the add
// waits for the reader instead of failing.
TEST(StorageFault, AReaderHoldingTheFileForAMomentOnlyDelaysAnAdd) {
    const TemporaryFolder folder;
    const fs::path file = folder / std::string(DatabaseFileName);
    ListInFolder list(folder.Path(), {L"111"});
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Item;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    std::thread release([reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    });

    WatchListHarness& h = list.h;
    h.Ebay.Pages[L"222"] = h.Item(L"222");
    h.List.AddEntered(L"222");
    release.join();
    sqlite3_close(reader);
    EXPECT_TRUE(h.Messages.Shown.empty());
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222"}));
    EXPECT_EQ(Numbers(StoredItems(folder.Path())), (std::vector<std::wstring>{L"111", L"222"}));
}

// Until `done` holds, bounded.
bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Another program holds the file's write lock past the program's wait: the user's commands
// answer at once, the status bar says the list is not saved and why, and every change reaches
// the file, in order, once the lock goes; closing under the lock gives up in its time and says
// what was lost.
TEST(StorageFault, AnotherProgramsLockNeitherHoldsUpTheWindowNorLosesWrites) {
    const TemporaryFolder folder;
    const fs::path file = folder / std::string(DatabaseFileName);
    { ListInFolder list(folder.Path(), {L"111", L"222"}); }
    BackgroundWatchListStore database(
        std::make_unique<TableWatchListStore>([&](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(folder.Path(), items, settings);
        }),
        std::chrono::milliseconds(50));
    WatchListHarness h(&database);
    for (const wchar_t* number : {L"111", L"222", L"333"}) {
        h.Ebay.Pages[number] = h.Item(number);
        h.Ebay.Pages[number].NumberOfBids = 4;
    }
    h.Start();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto started = std::chrono::steady_clock::now();
    h.Ticks(1);  // the first tick refreshes every item: two writes wait for the lock
    h.List.AddEntered(L"333");
    h.Rows.Rows[static_cast<std::size_t>(h.Rows.RowOf(L"111"))].Selected = true;
    h.List.DeleteSelected();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"222", L"333"}));
    ASSERT_TRUE(WaitFor([&] { return database.Unsaved().Why == SaveRefusal::Locked; },
                        std::chrono::seconds(20)));
    h.Ticks(1);
    EXPECT_EQ(h.Status.SaveStates.back(),
              (SaveState{SaveState::Waiting::Changes, SaveRefusal::Locked}));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    ASSERT_TRUE(WaitFor([&] { return database.Unsaved().Empty(); }, std::chrono::seconds(20)));
    h.Ticks(1);
    EXPECT_EQ(h.Status.SaveStates.back(), SaveState{});
    const std::vector<AuctionItem> stored = StoredItems(folder.Path());
    ASSERT_EQ(Numbers(stored), (std::vector<std::wstring>{L"222", L"333"}));
    EXPECT_EQ(stored[0].NumberOfBids, 4);
    EXPECT_EQ(stored[1].NumberOfBids, 4);

    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    h.Ebay.Pages[L"444"] = h.Item(L"444");
    h.List.AddEntered(L"444");
    const UnsavedWrites lost = database.Close(std::chrono::milliseconds(200));
    EXPECT_EQ(lost.AddedItems, 1);
    EXPECT_EQ(lost.Why, SaveRefusal::Locked);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Numbers(StoredItems(folder.Path())), (std::vector<std::wstring>{L"222", L"333"}));
}

// Started while another program holds the file: the window goes on at once, an item typed
// meanwhile waits for the list, and the list shows as soon as the lock goes.
TEST(StorageFault, AStartUnderAnotherProgramsLockWaitsForNothing) {
    const TemporaryFolder folder;
    const fs::path file = folder / std::string(DatabaseFileName);
    { ListInFolder list(folder.Path(), {L"111", L"222"}); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    BackgroundWatchListStore database(std::make_unique<TableWatchListStore>(
                                          [&](CItemTbl& items, CSettingTbl& settings) {
                                              return OpenDatabase(folder.Path(), items, settings);
                                          },
                                          std::vector<fs::path>{file}),
                                      std::chrono::milliseconds(50));
    WatchListHarness h(&database);
    h.Ebay.Pages[L"333"] = h.Item(L"333");

    const auto started = std::chrono::steady_clock::now();
    h.List.Start();
    h.List.AddEntered(L"333");
    h.Ticks(1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_FALSE(h.List.Loaded());
    ASSERT_TRUE(WaitFor([&] { return database.Unsaved().Why == SaveRefusal::Locked; },
                        std::chrono::seconds(20)));
    h.Ticks(1);
    EXPECT_EQ(h.Status.SaveStates.back(),
              (SaveState{SaveState::Waiting::List, SaveRefusal::Locked}));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(WaitFor(
        [&] {
            h.RunPosted();
            return h.List.Loaded();
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(h.Rows.ItemNumbers(), (std::vector<std::wstring>{L"111", L"222", L"333"}));
    ASSERT_TRUE(WaitFor([&] { return database.Unsaved().Empty(); }, std::chrono::seconds(20)));
    EXPECT_EQ(Numbers(StoredItems(folder.Path())),
              (std::vector<std::wstring>{L"111", L"222", L"333"}));
}

// The program killed in the middle of a refresh cycle, again and again: the file is sound and
// holds every item, each row as one whole refresh wrote it.
TEST(StorageFault, SigkillInTheMiddleOfARefreshCycle) {
    constexpr int ItemCount = 200;
    constexpr int Kills = 4;
    // Memory-backed where there is such a folder: a killed process loses nothing that reached
    // the system, so the file's own syncing is not what is tested here.
    const fs::path memory = "/dev/shm";
    const TemporaryFolder folder(fs::is_directory(memory) ? memory : fs::temp_directory_path());
    const auto startup = [&](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.Path(), items, settings);
    };
    std::vector<std::wstring> numbers;
    {
        TableWatchListStore database(startup);
        WatchListHarness h(&database);
        h.Start();
        for (int i = 0; i < ItemCount; ++i) {
            numbers.push_back(std::to_wstring(100000 + i));
            h.Ebay.Pages[numbers.back()] = h.Item(numbers.back());
            h.List.AddEntered(numbers.back());
        }
        ASSERT_EQ(h.Rows.RowCount(), ItemCount + 1);
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int kill = 0; kill < Kills; ++kill) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Refresh cycles back to back; each page read is reported, and cycle c shows c bids.
            close(progress[0]);
            TableWatchListStore database(startup);
            WatchListHarness h(&database);
            h.Start();
            int cycle = 0;
            h.Ebay.WhileWaiting = [&](const std::wstring& number) {
                AuctionItem& page = h.Ebay.Pages[number];
                page = h.Item(number);
                page.NumberOfBids = cycle;
                page.ItemName = L"cycle " + std::to_wstring(cycle);
                const char step = 1;
                if (write(progress[1], &step, 1) != 1) {
                    _exit(1);
                }
            };
            for (;; ++cycle) {
                h.List.RequestRefreshAll();
            }
        }
        close(progress[1]);
        const int steps = std::uniform_int_distribution<int>(1, 3 * ItemCount)(random);
        char step = 0;
        for (int i = 0; i < steps && read(progress[0], &step, 1) == 1; ++i) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(progress[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the refreshing child ended by itself";

        ASSERT_EQ(IntegrityCheck(folder / "Gavelon.db"), "ok") << "after kill " << kill;
        const std::vector<AuctionItem> stored = StoredItems(folder.Path());
        ASSERT_EQ(Numbers(stored), numbers) << "after kill " << kill;
        for (const AuctionItem& item : stored) {
            if (item.ItemName != L"Item " + item.eBayItemNumber) {
                EXPECT_EQ(item.ItemName, L"cycle " + std::to_wstring(item.NumberOfBids));
            }
        }
    }
}

}  // namespace
}  // namespace gavelon
