// A list of 10,000 items: one keystroke in the filter (target under 16 ms) against one plain
// scan of the same texts for the same words; an export as CSV (target under 1 s) against
// `sqlite3 -csv` on the same table; an import of 10,000 item numbers until the file holds them,
// before any page is read (target under 2 s). And 100,000 numbers pasted at once into the
// window's grid: the time until the file holds them (target under 2 s) and the window thread's
// longest gap meanwhile (target under 50 ms). Printed with their ratios in one run.
//
// GAVELON_BENCH_SMOKE=1 runs each once on small lists (SmokeRun.h).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NoticeCountingRows.h"
#include "RatioReporter.h"
#include "SmokeRun.h"
#include "TemporaryFolder.h"
#include "WindowLoop.h"
#include "base/SearchFolding.h"
#include "core/exchange/ListExport.h"
#include "core/exchange/ListImport.h"
#include "core/list/ItemFilter.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/list/WatchListGrid.h"

namespace gavelon {
namespace {

const int ItemCount = SmokeSize(10'000, 200);
const int PastedCount = SmokeSize(100'000, 2'000);
constexpr double KeystrokeTargetMilliseconds = 16.0;
constexpr double ExportTargetMilliseconds = 1000.0;
constexpr double ImportTargetMilliseconds = 2000.0;
constexpr double PasteTargetMilliseconds = 2000.0;
constexpr double WindowGapTargetMilliseconds = 50.0;
// What a user has typed so far: two words, one of them in a few items only.
constexpr std::wstring_view Typed = L"nikon 1234";

NewItem TypicalItem(int index) {
    NewItem item;
    item.Facts.eBayItemNumber = std::to_wstring(130'496'077'314LL + index);
    item.Facts.ItemName = L"Nikon F3 camera body number " + std::to_wstring(index) +
                          L", tr\u00e8s bon \u00e9tat, with strap and caps";
    item.Facts.Seller = L"camera_attic_" + std::to_wstring(index % 97);
    item.Facts.CurrencyUnit = L"EUR";
    item.Facts.CurrentBid = 10.0 + index * 0.25;
    item.Facts.NumberOfBids = index % 17;
    item.Facts.AuctionEndTime = L"24.09.26 07:15:06 MESZ";
    item.Facts.TimeInSeconds = 1'790'230'506 + index * 60;
    item.Facts.LastReadTime = 1'790'000'000;
    item.Choices.Note = index % 3 == 0 ? L"ask about the shutter, \"mint\"?" : L"";
    item.Choices.MyMax = index % 5 == 0 ? 120.0 : 0.0;
    return item;
}

const WatchListItems& TypicalItems() {
    static const WatchListItems items = [] {
        WatchListItems made;
        for (int i = 0; i < ItemCount; ++i) {
            NewItem item = TypicalItem(i);
            made.Add(std::move(item.Facts)).Choices = std::move(item.Choices);
        }
        return made;
    }();
    return items;
}

void BM_FilterKeystroke(benchmark::State& state) {
    const WatchListItems& items = TypicalItems();
    for (auto _ : state) {
        // A keystroke makes the filter anew from the whole box and asks it of every item.
        const ItemFilter filter(Typed);
        int shown = 0;
        for (const std::int64_t itemId : items.Order()) {
            shown += filter.Matches(*items.Find(itemId)) ? 1 : 0;
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond);

// The least a filter can do: the same folded texts, each searched for the same words.
void BM_PlainScan(benchmark::State& state) {
    const WatchListItems& items = TypicalItems();
    std::vector<std::wstring> texts;
    for (const std::int64_t itemId : items.Order()) {
        texts.push_back(items.Find(itemId)->SearchText());
    }
    const std::vector<std::wstring> words{L"nikon", L"1234"};
    for (auto _ : state) {
        int shown = 0;
        for (const std::wstring& text : texts) {
            shown += text.find(words[0]) != std::wstring::npos &&
                             text.find(words[1]) != std::wstring::npos
                         ? 1
                         : 0;
        }
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

TableWatchListStore::Startup StartupIn(const std::filesystem::path& folder) {
    return [folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder.string(), items, settings);
    };
}

// The same items stored, for the export's comparison with sqlite3.
const TemporaryFolder& StoredItems() {
    static const TemporaryFolder folder;
    static const bool filled = [] {
        TableWatchListStore store(StartupIn(folder.Path()));
        store.Open();
        std::vector<NewItem> items;
        for (int i = 0; i < ItemCount; ++i) {
            items.push_back(TypicalItem(i));
            items.back().Facts.ItemID = i + 1;
        }
        return static_cast<bool>(store.InsertItems(items));
    }();
    if (!filled) {
        throw std::runtime_error("cannot store the items");
    }
    return folder;
}

void BM_ExportCsv(benchmark::State& state) {
    const WatchListItems& items = TypicalItems();
    const ItemGroups groups;
    const TemporaryFolder out;
    for (auto _ : state) {
        std::ofstream(out.Path() / "list.csv", std::ios::binary) << ListCsv(items, groups);
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3Csv(benchmark::State& state) {
    const std::string command =
        "sqlite3 -csv -header '" + (StoredItems().Path() / "Gavelon.db").string() +
        "' 'SELECT * FROM Item' > '" + (StoredItems().Path() / "sqlite3.csv").string() + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("sqlite3 failed");
            break;
        }
    }
}
BENCHMARK(BM_Sqlite3Csv)->Unit(benchmark::kMillisecond)->UseRealTime();

// File > Import of 10,000 numbers: the file read, the items added to the list and their rows,
// and the one transaction on the database thread done. No page is read.
void BM_ImportNumbers(benchmark::State& state) {
    std::string file;
    for (int i = 0; i < ItemCount; ++i) {
        file += std::to_string(150'000'000'000LL + i) + "\n";
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            const TemporaryFolder folder;
            BackgroundWatchListStore store(
                std::make_unique<TableWatchListStore>(StartupIn(folder.Path())));
            NoticeCountingRows rows;
            QuietWindow quiet;
            struct : ViewTimer {
                void Start() override {}
                void Stop() override {}
            } timer;
            WatchList list(
                quiet.Screen(rows, timer), store,
                EbayTimeSource{
                    .Now = [] { return std::int64_t{1'790'000'000}; },
                    .StartSync = [] {},
                },
                ItemReads{
                    .Refresh = [](AuctionItem&, const SiteInfo&) { return RefreshOutcome::Read; },
                    // Reads are left unread: the figure is the import's own.
                    .RunInBackground = [](std::function<void()>) {},
                });
            list.Start();
            while (!list.Loaded()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            state.ResumeTiming();
            const AddReport report = list.AddImported(ReadImport(file));
            while (!store.Unsaved().Empty()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            state.PauseTiming();
            if (report.Added != static_cast<std::size_t>(ItemCount)) {
                state.SkipWithError("not every number was added");
            }
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportNumbers)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(SmokeIterations(3));

// The worst of the paste's runs, for the figures.
struct PasteFigures {
    double StoredMilliseconds = -1;
    double ShownMilliseconds = -1;
    double LongestGapMilliseconds = -1;
    double LongestHandlerMilliseconds = -1;
} Pasted;

double MillisecondsOf(WindowLoop::Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Each job on a thread of its own, as the window's workers run them; reads wait until the
// measurement is over, so that no page comes back in it.
class HeldReads {
public:
    ~HeldReads() {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    void Run(std::function<void()> work) { m_threads.emplace_back(std::move(work)); }
    RefreshOutcome Read() {
        std::unique_lock lock(m_mutex);
        m_release.wait(lock, [this] { return m_released; });
        return RefreshOutcome::Unreachable;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
    std::vector<std::thread> m_threads;
};

// Edit > Add Several of 100,000 numbers on the window thread of the desktop program's grid,
// its count-down ticking: the time from the command until the database thread has stored
// every item, and until every row shows, and the window thread's longest gap until a second
// after both. No page is read.
void BM_PasteNumbers(benchmark::State& state) {
    const int count = PastedCount;
    std::wstring text;
    for (int i = 0; i < count; ++i) {
        text += std::to_wstring(160'000'000'000LL + i) + L"\n";
    }
    for (auto _ : state) {
        const TemporaryFolder folder;
        BackgroundWatchListStore store(
            std::make_unique<TableWatchListStore>(StartupIn(folder.Path())));
        WatchListGrid grid;
        grid.resize(1200, 700);
        QuietWindow quiet;
        WatchList* listOnTimer = nullptr;
        HeldReads* workers = nullptr;
        WindowLoop loop([&listOnTimer] { listOnTimer->Tick(); });
        WatchList list(
            quiet.Screen(grid, loop), store,
            EbayTimeSource{
                .Now = [] { return std::int64_t{1'790'000'000}; },
                .StartSync = [] {},
            },
            ItemReads{
                .Refresh = [&workers](AuctionItem&, const SiteInfo&) { return workers->Read(); },
                .RunInBackground =
                    [&workers](std::function<void()> work) { workers->Run(std::move(work)); },
                .PostToWindow = [&loop](std::function<void()> work) { loop.Post(std::move(work)); },
            });
        listOnTimer = &list;
        // Last, so that its threads end first.
        HeldReads held;
        workers = &held;
        list.Start();
        loop.RunUntil([&] { return list.Loaded(); });

        using Clock = WindowLoop::Clock;
        const Clock::time_point start = Clock::now();
        std::optional<Clock::time_point> stored;
        std::optional<Clock::time_point> shown;
        loop.ResetLongestGap();
        loop.Post([&] { list.AddSeveralEntered(text); });
        // The items go to the file once all are in the list; the count-down then ticks over
        // every row for a second more.
        loop.RunUntil([&] {
            const Clock::time_point now = Clock::now();
            if (!stored && list.Items().Size() == static_cast<std::size_t>(count) &&
                store.Unsaved().Empty()) {
                stored = now;
            }
            if (!shown && grid.Model().rowCount() == count) {
                shown = now;
            }
            return stored && shown && now - std::max(*stored, *shown) > std::chrono::seconds(1);
        });
        const double storedMs = MillisecondsOf(*stored - start);
        state.SetIterationTime(storedMs / 1000.0);
        Pasted.StoredMilliseconds = std::max(Pasted.StoredMilliseconds, storedMs);
        Pasted.ShownMilliseconds =
            std::max(Pasted.ShownMilliseconds, MillisecondsOf(*shown - start));
        Pasted.LongestGapMilliseconds =
            std::max(Pasted.LongestGapMilliseconds, MillisecondsOf(loop.LongestGap()));
        Pasted.LongestHandlerMilliseconds =
            std::max(Pasted.LongestHandlerMilliseconds, MillisecondsOf(loop.LongestHandler()));
        if (list.Items().Size() != static_cast<std::size_t>(count)) {
            state.SkipWithError("not every number was added");
        }
    }
}

BENCHMARK(BM_PasteNumbers)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(SmokeIterations(3));

// The real time per iteration of the first run whose name starts with `name`; each benchmark
// here reports in milliseconds.
double Milliseconds(const RatioReporter& reporter, const std::string& name) {
    const auto found = reporter.times.lower_bound(name);
    return found == reporter.times.end() || !found->first.starts_with(name) ? -1.0 : found->second;
}

void PrintFigures(const RatioReporter& reporter) {
    const double keystroke = Milliseconds(reporter, "BM_FilterKeystroke");
    const double scan = Milliseconds(reporter, "BM_PlainScan");
    if (keystroke >= 0 && scan > 0) {
        std::printf(
            "filter keystroke over %d items: %.2f ms (target < %.0f ms, ratio %.2f); "
            "%.1f times one plain scan of the same texts\n",
            ItemCount, keystroke, KeystrokeTargetMilliseconds,
            keystroke / KeystrokeTargetMilliseconds, keystroke / scan);
    }
    const double exported = Milliseconds(reporter, "BM_ExportCsv");
    const double sqlite3 = Milliseconds(reporter, "BM_Sqlite3Csv");
    if (exported >= 0 && sqlite3 > 0) {
        std::printf(
            "export of %d items as CSV: %.1f ms (target < %.0f ms, ratio %.2f); %.2f "
            "times sqlite3 -csv on the same table\n",
            ItemCount, exported, ExportTargetMilliseconds, exported / ExportTargetMilliseconds,
            exported / sqlite3);
    }
    const double imported = Milliseconds(reporter, "BM_ImportNumbers");
    if (imported >= 0) {
        std::printf(
            "import of %d item numbers before any read: %.1f ms (target < %.0f ms, "
            "ratio %.2f)\n",
            ItemCount, imported, ImportTargetMilliseconds, imported / ImportTargetMilliseconds);
    }
    if (Pasted.StoredMilliseconds >= 0) {
        std::printf(
            "paste of %d item numbers until stored: %.1f ms (target < %.0f ms, ratio %.2f); "
            "every row shown after %.1f ms\n",
            PastedCount, Pasted.StoredMilliseconds, PasteTargetMilliseconds,
            Pasted.StoredMilliseconds / PasteTargetMilliseconds, Pasted.ShownMilliseconds);
        std::printf(
            "window thread's longest gap meanwhile: %.1f ms (target < %.0f ms, ratio %.2f); "
            "longest handler %.1f ms\n",
            Pasted.LongestGapMilliseconds, WindowGapTargetMilliseconds,
            Pasted.LongestGapMilliseconds / WindowGapTargetMilliseconds,
            Pasted.LongestHandlerMilliseconds);
    }
}

}  // namespace
}  // namespace gavelon

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gavelon::ErrorNoting<gavelon::RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    gavelon::PrintFigures(reporter);
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
