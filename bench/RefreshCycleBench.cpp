// One refresh cycle over 1,000 watched items against the sample eBay on loopback, every answer
// delayed 200 ms, read one at a time and four at once in the same run: the real watch list,
// refresh engine, worker pool, item refresh and database (on its own thread, as in the
// program), with a window thread of its own.
// Goals: four at once at least 3.5 times as fast as one; the window thread never held 20 ms
// or more between two dispatched events during the cycle.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "NoticeCountingRows.h"
#include "RatioReporter.h"
#include "SampleEbay.h"
#include "SampleServer.h"
#include "SmokeRun.h"
#include "WindowLoop.h"
#include "base/SystemClock.h"
#include "core/list/WatchList.h"
#include "core/refresh/ItemRefresh.h"
#include "core/refresh/WorkerPool.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"

namespace {

using namespace gavelon;
namespace fs = std::filesystem;

const int ItemCount = SmokeSize(1'000, 12);
constexpr std::chrono::milliseconds AnswerDelay{200};
constexpr double RatioGoal = 3.5;
constexpr double GapGoalMs = 20;
// The sample items with ordinary pages, watched in turn. None ends within the cycle's minutes:
// an item near its end is read again and again, and the cycle would not be one read of each.
constexpr const wchar_t* ItemNumbers[] = {L"200000000001", L"200000000002", L"200000000003",
                                          L"200000000004", L"200000000006"};

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the six X's in place, so it needs this writable
        // string and not a constant.
        std::string pattern = (fs::temp_directory_path() / "gavelon-refresh-bench-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        std::error_code error;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        fs::remove_all(m_path, error);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

TableWatchListStore::Startup DatabaseIn(const fs::path& folder) {
    // Captures the folder by value, because the store keeps this function and may call it when the
    // caller's path is gone.
    return [folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder, items, settings);
    };
}

// Fills the database through a store of its own, which is gone before RefreshCycle opens the same
// folder.
void StoreItems(const fs::path& folder) {
    TableWatchListStore store(DatabaseIn(folder));
    store.Open();
    for (int i = 0; i < ItemCount; ++i) {
        AuctionItem item;
        // The six numbers repeat: 1,000 = 166 * 6 + 4, so the first four are stored 167 times and
        // the last two 166 times.
        item.eBayItemNumber = ItemNumbers[i % std::size(ItemNumbers)];
        store.InsertItem(item);
    }
}

// The database, timing its writes: one per page read, on the database's own thread.
struct WriteTimedStore : TableWatchListStore {
    using TableWatchListStore::TableWatchListStore;
    // Times the write alone, without the wait in the background store's queue.
    SaveResult UpdateItem(const AuctionItem& item) override {
        const auto start = std::chrono::steady_clock::now();
        const SaveResult result = TableWatchListStore::UpdateItem(item);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        return result;
    }
    // Not atomic, as the database thread writes it while the cycle runs. RefreshCycle reads it
    // only after closing the store.
    std::chrono::steady_clock::duration longest{};
};

void RefreshCycle(benchmark::State& state) {
    const int downloadsAtOnce = static_cast<int>(state.range(0));
    TemporaryFolder folder;
    StoreItems(folder.Path());
    for (auto _ : state) {
        auto timed = std::make_unique<WriteTimedStore>(DatabaseIn(folder.Path()));
        const WriteTimedStore& writes = *timed;
        BackgroundWatchListStore store(std::move(timed));
        NoticeCountingRows rows;
        QuietWindow quiet;
        std::atomic<int> read{0};
        WatchList* list = nullptr;
        WindowLoop window([&list] { list->Tick(); });
        // Before the list, so that it goes after it: results still on their way are dropped.
        WorkerPool workers(MaxDownloadsAtOnce);
        WatchList watchList(
            quiet.Screen(rows, window), store,
            EbayTimeSource{
                .Now = &SystemUtcNow,
                .StartSync = [] {},
            },
            ItemReads{
                .Refresh =
                    [&read](AuctionItem& item, const SiteInfo& site) {
                        const RefreshOutcome outcome = RefreshItem(item, site);
                        read += outcome == RefreshOutcome::Read;
                        return outcome;
                    },
                .RunInBackground =
                    [&workers](std::function<void()> work) { workers.Run(std::move(work)); },
                .PostToWindow =
                    [&window](std::function<void()> work) { window.Post(std::move(work)); },
                .DownloadsAtOnce = downloadsAtOnce,
            });
        list = &watchList;
        watchList.Start();
        // The list loads on the database's thread: a cycle asked before it has loaded has
        // nothing to read.
        window.RunUntil([&watchList] { return watchList.Loaded(); });

        window.ResetLongestGap();
        watchList.RefreshAll();
        window.RunUntil([&watchList] { return !watchList.IsRefreshing(); });

        state.counters["longest_gap_ms"] =
            std::chrono::duration<double, std::milli>(window.LongestGap()).count();
        state.counters["longest_handler_ms"] =
            std::chrono::duration<double, std::milli>(window.LongestHandler()).count();
        store.Close();  // after every queued write
        state.counters["longest_write_ms"] =
            std::chrono::duration<double, std::milli>(writes.longest).count();
        if (read != ItemCount) {
            state.SkipWithError(("only " + std::to_string(read) + " of " +
                                 std::to_string(ItemCount) + " pages were read")
                                    .c_str());
        }
    }
}

// Name, argument name, iterations and real time together make up the keys that main looks up, such
// as RefreshCycle/downloads:1/iterations:1/real_time; a change here needs the same change there.
// Real time is needed because most of a cycle is waiting, which CPU time leaves out.
BENCHMARK(RefreshCycle)
    ->Arg(1)
    ->Arg(4)
    ->ArgName("downloads")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// The longest gap and write of all runs, from the counters the console reporter printed.
class CycleReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                // Keeps the worst of both runs, so the figures main prints may come from either
                // the single or the fourfold cycle.
                longestGapMs = std::max(longestGapMs, Counter(run, "longest_gap_ms"));
                longestHandlerMs = std::max(longestHandlerMs, Counter(run, "longest_handler_ms"));
                longestWriteMs = std::max(longestWriteMs, Counter(run, "longest_write_ms"));
            }
        }
    }
    double longestGapMs = 0;
    double longestHandlerMs = 0;
    double longestWriteMs = 0;

private:
    static double Counter(const Run& run, const std::string& name) {
        const auto found = run.counters.find(name);
        // A missing counter counts as 0 and so leaves the maximum as it is.
        return found == run.counters.end() ? 0 : found->second.value;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    sample::SampleEbay pages(SystemUtcNow());
    pages.DelayEveryAnswer(AnswerDelay);
    sample::SampleServer server(pages);
    if (server.Start() < 0) {
        std::fputs("the sample eBay cannot listen on 127.0.0.1\n", stderr);
        return 1;
    }
    setenv("http_proxy", server.ProxyUrl().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    ErrorNoting<CycleReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto one = reporter.times.find("RefreshCycle/downloads:1/iterations:1/real_time");
    const auto four = reporter.times.find("RefreshCycle/downloads:4/iterations:1/real_time");
    if (one != reporter.times.end() && four != reporter.times.end()) {
        std::printf(
            "cycle of %d items, %lld ms per answer: %.1f s one at a time, %.1f s four "
            "at once\n",
            ItemCount, static_cast<long long>(AnswerDelay.count()), one->second, four->second);
        std::printf("one at a time / four at once: %.2f (goal >= %.1f)\n",
                    one->second / four->second, RatioGoal);
        std::printf("window thread's longest gap between two events: %.1f ms (goal < %.0f ms)\n",
                    reporter.longestGapMs, GapGoalMs);
        std::printf(
            "of which the longest a handler held it: %.1f ms; the rest is waiting for "
            "a core\n",
            reporter.longestHandlerMs);
        std::printf("longest database write, on the database's own thread: %.1f ms\n",
                    reporter.longestWriteMs);
    }
    server.Stop();
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
