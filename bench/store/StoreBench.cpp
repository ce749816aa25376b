// Loading the watch list against the sqlite3 program reading the same file, and inserting
// items one Update (one transaction) at a time under three durability settings.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "SmokeRun.h"
#include "TemporaryFolder.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

// Both load benchmarks read one database, filled the first time either asks for it, before its
// timed loop starts. The insert benchmark instead makes a new folder and database for each
// iteration and pauses the clock while it sets them up. The reporter prints results as usual and
// also keeps the times by function name, so that main can divide one load time by the other once
// the runs are over. That ratio holds only while both loads cover the same rows and report in the
// same time unit.
extern char** environ;

namespace gavelon {
namespace {

namespace fs = std::filesystem;

const int LoadedItems = SmokeSize(10000, 100);
const int InsertedItems = SmokeSize(1000, 20);

// Only the item number and the name vary with `number`: 5 gives item number 130496077319 and a
// name ending in "working 5".
AuctionItem TypicalItem(int number) {
    AuctionItem item;
    item.eBayItemNumber = std::to_wstring(130496077314LL + number);
    item.ItemName =
        L"Victorian brass oil lamp with etched glass shade, working " + std::to_wstring(number);
    item.CurrentBid = 45.5;
    item.ReserveMet = 1;
    item.BuyItNowPrice = -1;
    item.NumberOfBids = 12;
    item.AuctionEndTime = L"Mar-08-11 17:42:51 PST";
    item.CurrencyUnit = L"US $";
    item.SellerReputation = L"2731 (99.8%)";
    item.Quantity = 1;
    item.Shipping = 9.95;
    item.Seller = L"lampsandlight";
    item.TimeInSeconds = 1299634971;
    return item;
}

bool Insert(CItemTbl& items, int number) {
    items.AddNew();
    items.ItemToRow(TypicalItem(number));
    return items.Update();
}

// The statics are set up once, in this order, so the folder exists before the fill and lasts until
// the program exits. A failed fill is remembered too, and each later call throws again.
const TemporaryFolder& LoadedFolder() {
    static const TemporaryFolder folder;
    static const bool filled = [] {
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        // One transaction around the whole fill; otherwise each Update would commit on its own,
        // which is the cost the insert benchmark measures.
        items.Execute("BEGIN");
        for (int i = 0; i < LoadedItems; ++i) {
            Insert(items, i);
        }
        return items.Execute("COMMIT");
    }();
    if (!filled) {
        throw std::runtime_error("cannot fill the benchmark database");
    }
    return folder;
}

void LoadWatchList(benchmark::State& state) {
    CItemTbl items;
    CSettingTbl settings;
    OpenDatabase(LoadedFolder().Path(), items, settings);
    items.SetFilter(std::string(AllRowsFilter));
    for (auto _ : state) {
        int loaded = 0;
        // The previous pass left the table at its end, so without a new query the next pass would
        // load nothing.
        items.Requery();
        for (; !items.IsEOF(); items.MoveNext()) {
            // Keeps the compiler from dropping a converted item that nothing else uses.
            benchmark::DoNotOptimize(items.RowToItem());
            ++loaded;
        }
        if (loaded != LoadedItems) {
            state.SkipWithError("not every row was loaded");
        }
    }
    state.SetItemsProcessed(state.iterations() * LoadedItems);
}
BENCHMARK(LoadWatchList)->Unit(benchmark::kMillisecond)->UseRealTime();

void Sqlite3ProgramSelect(benchmark::State& state) {
    const std::string file = (LoadedFolder().Path() / DatabaseFileName).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child still formats and writes each row, but the output is discarded.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The array points into `file`, which must therefore outlive the loop. No shell is involved,
    // so spaces in the path need no quoting.
    char* const argv[] = {const_cast<char*>("sqlite3"), const_cast<char*>(file.c_str()),
                          const_cast<char*>("SELECT * FROM Item"), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        // The wait runs only if the spawn succeeded, and it makes the timing cover the child's
        // whole run. A status of 0 means a normal exit with code 0.
        if (posix_spawnp(&child, "sqlite3", &actions, nullptr, argv, environ) != 0 ||
            waitpid(child, &status, 0) != child || status != 0) {
            state.SkipWithError("the sqlite3 program failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetItemsProcessed(state.iterations() * LoadedItems);
}
// Real time is needed here: the work happens in another process, whose processor time is not
// counted as this one's.
BENCHMARK(Sqlite3ProgramSelect)->Unit(benchmark::kMillisecond)->UseRealTime();

// The values travel as benchmark arguments 0, 1 and 2 and are cast back from state.range(0).
enum Durability { SQLiteDefaults, WriteAheadLogNormalSync, NoSync };

// Each Update is its own transaction, as when the user adds items one by one.
void InsertOneUpdateAtATime(benchmark::State& state) {
    const auto durability = static_cast<Durability>(state.range(0));
    state.SetLabel(durability == SQLiteDefaults            ? "rollback journal, synchronous=FULL"
                   : durability == WriteAheadLogNormalSync ? "WAL, synchronous=NORMAL"
                                                           : "synchronous=OFF");
    for (auto _ : state) {
        state.PauseTiming();
        // Declared before the tables, so it is destroyed after them.
        TemporaryFolder folder;
        CItemTbl items;
        CSettingTbl settings;
        OpenDatabase(folder.Path(), items, settings);
        if (durability == WriteAheadLogNormalSync) {
            items.Execute("PRAGMA journal_mode=WAL");
            items.Execute("PRAGMA synchronous=NORMAL");
        } else if (durability == NoSync) {
            items.Execute("PRAGMA synchronous=OFF");
        }
        state.ResumeTiming();
        for (int i = 0; i < InsertedItems; ++i) {
            if (!Insert(items, i)) {
                state.SkipWithError("an insert failed");
                break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * InsertedItems);
}
BENCHMARK(InsertOneUpdateAtATime)
    ->Arg(SQLiteDefaults)
    ->Arg(WriteAheadLogNormalSync)
    ->Arg(NoSync)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Keeps each run's mean time so that main can print the load ratio.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The function name carries no argument or "/real_time" suffix, so main can look up
            // the plain name. Runs that share a function, such as the three insert settings,
            // overwrite one another.
            m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    // Values are in each benchmark's own unit, which is milliseconds for those registered here.
    std::map<std::string, double> m_seconds;
};

}  // namespace
}  // namespace gavelon

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    gavelon::ErrorNoting<gavelon::RecordingReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto load = reporter.m_seconds.find("LoadWatchList");
    const auto program = reporter.m_seconds.find("Sqlite3ProgramSelect");
    // A benchmark filter can leave either load out, and then no ratio is printed. With 12 ms
    // against 4 ms it prints 3, within the goal.
    if (load != reporter.m_seconds.end() && program != reporter.m_seconds.end()) {
        std::cout << "load of " << gavelon::LoadedItems
                  << " rows / sqlite3 program SELECT * FROM Item: "
                  << load->second / program->second << " (goal: 4 or less)\n";
    }
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
