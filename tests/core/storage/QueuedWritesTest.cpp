// The watch list's writes queued on the database thread, on the real file: a write the file
// refuses for good holds up none behind it and is told, and closing writes the queue in one
// transaction for each part of the file.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "StoreTestSupport.h"
#include "core/list/StatusStates.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;
using test::QueryRows;
using test::RunSqlite3;
using test::TempFolder;

// The real store; its item writes can be refused as another program's lock refuses them, so
// that the writes behind them wait in the queue.
class HeldStore : public TableWatchListStore {
public:
    explicit HeldStore(const fs::path& folder)
        : TableWatchListStore([folder](CItemTbl& items, CSettingTbl& settings) {
              return OpenDatabase(folder, items, settings);
          }) {}
    SaveResult UpdateItem(const AuctionItem& item) override {
        if (Held) {
            ++Refused;
            return {SaveRefusal::Locked};
        }
        return TableWatchListStore::UpdateItem(item);
    }
    std::atomic<bool> Held{false};
    std::atomic<int> Refused{0};
};

bool WaitFor(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

AuctionItem Item(ItemId itemId, const std::wstring& name) {
    AuctionItem item;
    item.ItemID = itemId;
    item.eBayItemNumber = std::to_wstring(200000000000 + itemId);
    item.ItemName = name;
    return item;
}

// SQLite counts each transaction that changed the file in its header (bytes 24 to 27): one
// commit, one wait for the disk.
std::uint32_t CommitsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(24);
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

struct Window {
    explicit Window(const fs::path& folder) {
        auto held = std::make_unique<HeldStore>(folder);
        Held = held.get();
        // Long: a held write is tried again only when closing begins.
        Store = std::make_unique<BackgroundWatchListStore>(std::move(held), std::chrono::hours(1));
        std::atomic<bool> loaded{false};
        Store->LoadList([&loaded](const StoredList&) { loaded = true; });
        EXPECT_TRUE(WaitFor([&] { return loaded.load(); }));
    }
    HeldStore* Held = nullptr;
    std::unique_ptr<BackgroundWatchListStore> Store;
};

// What another program did to the file while the window ran, and the write of the window's
// that the file then refuses.
struct Refusal {
    const char* name;
    std::string otherProgram;
    std::function<void(WatchListStore&)> refusedWrite;
    UnsavedWrites told;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class RefusedForGood : public ::testing::TestWithParam<std::tuple<Refusal, bool>> {};

TEST_P(RefusedForGood, TheWritesBehindGoOnAndTheRefusedOneIsTold) {
    const auto& [refusal, atClosing] = GetParam();
    TempFolder folder;
    Window window(folder.Path());
    window.Store->InsertItem(Item(5, L"Lamp"));
    ASSERT_TRUE(WaitFor([&] { return window.Store->Unsaved().Empty(); }));
    ASSERT_EQ(RunSqlite3(folder / "Gavelon.db", refusal.otherProgram), 0);

    if (atClosing) {
        window.Held->Held = true;
        window.Store->UpdateItem(Item(5, L"Held lamp"));
        ASSERT_TRUE(WaitFor([&] { return window.Held->Refused > 0; }));
    }
    refusal.refusedWrite(*window.Store);
    window.Store->InsertItem(Item(8, L"Clock"));
    window.Store->SaveChoices(8, ItemChoices{.Note = L"bid late"});
    window.Store->UpdateItem(Item(5, L"Brass lamp"));
    UnsavedWrites rejected;
    if (atClosing) {
        window.Held->Held = false;
    } else {
        ASSERT_TRUE(WaitFor([&] {
            rejected = window.Store->TakeRejected();
            return !rejected.Empty();
        }));
        ASSERT_TRUE(WaitFor([&] { return window.Store->Unsaved().Empty(); }));
    }
    EXPECT_TRUE(window.Store->Close().Empty());
    if (atClosing) {
        rejected = window.Store->TakeRejected();
    }

    EXPECT_EQ(rejected, refusal.told);
    // Told as refused for what the file holds, not as a file that cannot be written.
    EXPECT_EQ(rejected.Why, SaveRefusal::Rejected);
    EXPECT_EQ(QueryRows(folder / "Gavelon.db",
                        "SELECT ItemID, ItemName, coalesce(Note, '') FROM Item "
                        "WHERE ItemID IN (5, 8) ORDER BY ItemID"),
              (std::vector<std::string>{"5|Brass lamp|", "8|Clock|bid late"}));
}

const Refusal Refusals[] = {
    {"AnIdTakenByAnotherProgram",
     "INSERT INTO Item (ItemID, eBayItemNumber) VALUES (6, '300000000006'), "
     "(7, '300000000007');",
     [](WatchListStore& store) { store.InsertItem(Item(6, L"Chair")); },
     UnsavedWrites{.AddedItems = 1, .Why = SaveRefusal::Rejected}},
    {"ARuleOfTheFile",
     "CREATE TRIGGER KeepSeven BEFORE UPDATE ON Item WHEN OLD.ItemID = 7 "
     "BEGIN SELECT RAISE(ABORT, 'kept'); END; "
     "INSERT INTO Item (ItemID, eBayItemNumber) VALUES (7, '300000000007');",
     [](WatchListStore& store) { store.UpdateItem(Item(7, L"Chair")); },
     UnsavedWrites{.ItemFacts = 1, .Why = SaveRefusal::Rejected}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedForGood,
                         ::testing::Combine(::testing::ValuesIn(Refusals), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "AtClosing" : "WhileRunning");
                         });

TEST(QueuedWrites, ClosingWritesTheQueueInOneTransactionForEachPart) {
    constexpr int Items = 300;
    TempFolder folder;
    Window window(folder.Path());
    std::vector<NewItem> added;
    for (ItemId itemId = 1; itemId <= Items; ++itemId) {
        added.push_back({Item(itemId, L"New"), {}});
    }
    window.Store->InsertItems(added);
    ASSERT_TRUE(WaitFor([&] { return window.Store->Unsaved().Empty(); }));

    // A refresh of every item queued behind a write that waits for another program's lock.
    window.Held->Held = true;
    for (ItemId itemId = 1; itemId <= Items; ++itemId) {
        window.Store->UpdateItem(Item(itemId, L"Read"));
        window.Store->RecordSample(itemId, PriceSample{.ReadTime = 1000 + itemId,
                                                       .SeenUntil = 1000 + itemId,
                                                       .CurrentBid = 2.5,
                                                       .CurrencyUnit = L"GBP"});
        window.Store->RecordOutcome(itemId, RefreshOutcome::Read);
    }
    // Writes with transactions of their own go into the one of their part.
    window.Store->DeleteItems({1});
    window.Store->InsertItems({{Item(Items + 1, L"Added"), {}}});
    ASSERT_TRUE(WaitFor([&] { return window.Held->Refused > 0; }));
    window.Held->Held = false;
    const std::uint32_t before = CommitsOf(folder / "Gavelon.db");
    EXPECT_TRUE(window.Store->Close().Empty());

    // The history's transaction and the items'.
    EXPECT_EQ(CommitsOf(folder / "Gavelon.db") - before, 2u);
    EXPECT_EQ(QueryRows(folder / "Gavelon.db",
                        "SELECT count(*) FROM Item WHERE ItemName = 'Read' AND LastOutcome = " +
                            std::to_string(OutcomeCode(RefreshOutcome::Read))),
              std::vector<std::string>{std::to_string(Items - 1)});
    EXPECT_EQ(QueryRows(folder / "Gavelon.db", "SELECT count(*) FROM History"),
              std::vector<std::string>{std::to_string(Items - 1)});
    EXPECT_EQ(QueryRows(folder / "Gavelon.db",
                        "SELECT ItemName FROM Item WHERE ItemID = " + std::to_string(Items + 1)),
              std::vector<std::string>{"Added"});
}

}  // namespace
}  // namespace gavelon
