// Price history at scale: 1,000 items with 2,000 samples each in a real database file. Prints,
// in one run and against their targets: opening the detail pane on one item, its history read
// and plotted and the pane painted (< 50 ms), one sample written as the database thread writes it
// after a read (< 1 ms), the bytes one sample adds to the file, and the start-up load of the list
// with that history against the same list without it (ratio <= 1.1).
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SmokeRun.h"
#include "TemporaryFolder.h"
#include "core/history/HistoryRows.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/detail/DetailPane.h"

namespace gavelon {
namespace {

namespace fs = std::filesystem;

const int ItemCount = SmokeSize(1000, 10);
const int SamplesPerItem = SmokeSize(2000, 20);
constexpr std::int64_t FirstRead = 1'780'000'000;
// A read every five minutes, each finding a new bid.
constexpr std::int64_t ReadInterval = 300;

constexpr double PaneTargetMilliseconds = 50.0;
constexpr double SampleWriteTargetMilliseconds = 1.0;
constexpr double StartUpTargetRatio = 1.1;

AuctionItem TypicalItem(int index) {
    AuctionItem item;
    item.ItemID = index + 1;
    item.eBayItemNumber = std::to_wstring(130496077314LL + index);
    item.ItemName =
        L"Victorian brass oil lamp with etched glass shade, working " + std::to_wstring(index);
    item.CurrentBid = 45.5;
    item.ReserveMet = 1;
    item.BuyItNowPrice = -1;
    item.NumberOfBids = 12;
    item.AuctionEndTime = L"Mar-08-11 17:42:51 PST";
    item.CurrencyUnit = L"US $";
    item.SellerReputation = L"2731 | 99.8%";
    item.Quantity = 1;
    item.Shipping = 9.95;
    item.Seller = L"lampsandlight";
    item.TimeInSeconds = FirstRead + SamplesPerItem * ReadInterval;
    return item;
}

// The item's read number `read`, with a bid that has risen since the one before.
PriceSample TypicalSample(int read) {
    const std::int64_t time = FirstRead + read * ReadInterval;
    return {.ReadTime = time,
            .SeenUntil = time + ReadInterval - 1,
            .Source = SampleSource::Page,
            .CurrentBid = 10.0 + read * 0.5,
            .CurrencyUnit = L"US $",
            .NumberOfBids = 1 + read,
            .BuyItNowPrice = -1,
            .Shipping = 9.95,
            .ReserveMet = 1,
            .Quantity = 1};
}

fs::path FileIn(const fs::path& folder) {
    return folder / DatabaseFileName;
}

// The items and `samplesPerItem` reads of each, in the order they were read: one item's rows
// lie among all the others', as in a file kept for months. Each table's rows in one transaction.
void Fill(const fs::path& folder, int samplesPerItem) {
    CItemTbl items;
    CSettingTbl settings;
    OpenDatabase(folder, items, settings);
    CHistoryTbl history;
    if (!history.OpenInFile(FileIn(folder).string())) {
        throw std::runtime_error("cannot open the History table");
    }
    bool written = items.Execute("BEGIN");
    for (int index = 0; index < ItemCount && written; ++index) {
        items.AddNew();
        items.ItemToRow(TypicalItem(index));
        written = items.Update();
    }
    // A cache that holds the growing table's last pages spares rewriting them for each row.
    written = written && items.Execute("COMMIT") && history.Execute("PRAGMA cache_size=-262144") &&
              history.Execute("BEGIN");
    for (int read = 0; read < samplesPerItem && written; ++read) {
        const PriceSample sample = TypicalSample(read);
        for (int index = 0; index < ItemCount && written; ++index) {
            history.AddNew();
            SampleToRow(index + 1, sample, history);
            written = history.Update();
        }
    }
    if (!written || !history.Execute("COMMIT")) {
        throw std::runtime_error("cannot fill the benchmark database");
    }
}

TableWatchListStore::Startup StartupIn(const fs::path& folder) {
    return [folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder, items, settings);
    };
}

const TemporaryFolder& WithHistory() {
    static const TemporaryFolder folder;
    static const bool filled = (Fill(folder.Path(), SamplesPerItem), true);
    (void)filled;
    return folder;
}

const TemporaryFolder& WithoutHistory() {
    static const TemporaryFolder folder;
    static const bool filled = (Fill(folder.Path(), 0), true);
    (void)filled;
    return folder;
}

// What selecting a row does: the item's samples read, oldest first, then shown in the pane with
// its plot, and the pane painted.
std::size_t OpenDetailPane(HistoryStore& store, DetailPane& pane, ItemId itemId) {
    std::vector<PriceSample> samples = store.ReadHistory(itemId);
    const std::size_t read = samples.size();
    pane.Show(TypicalItem(static_cast<int>(itemId - 1)), std::move(samples));
    pane.grab();
    return read;
}

void BM_OpenDetailPane(benchmark::State& state) {
    TableWatchListStore store(StartupIn(WithHistory().Path()));
    if (!store.Open()) {
        state.SkipWithError("cannot open the database");
        return;
    }
    DetailPane pane;
    pane.resize(1000, 420);
    pane.show();
    ItemId itemId = 0;
    for (auto _ : state) {
        // A different item each time, so that no pane finds its rows in the cache of the last.
        itemId = (itemId + 379) % ItemCount + 1;
        if (OpenDetailPane(store, pane, itemId) != static_cast<std::size_t>(SamplesPerItem)) {
            state.SkipWithError("an item's history was not read whole");
            break;
        }
    }
}
BENCHMARK(BM_OpenDetailPane)->Unit(benchmark::kMillisecond)->UseRealTime();

enum SampleKind { NewFacts, SameFacts };

// One read's sample after the full history, on a copy of the file: with a changed bid it adds a
// row, with the same facts it moves the last row's SeenUntil.
void BM_RecordSample(benchmark::State& state) {
    const auto kind = static_cast<SampleKind>(state.range(0));
    state.SetLabel(kind == NewFacts ? "new row" : "SeenUntil moved");
    const TemporaryFolder copy;
    fs::copy_file(FileIn(WithHistory().Path()), FileIn(copy.Path()));
    TableWatchListStore store(StartupIn(copy.Path()));
    if (!store.Open()) {
        state.SkipWithError("cannot open the database");
        return;
    }
    int write = 0;
    for (auto _ : state) {
        const ItemId itemId = write % ItemCount + 1;
        PriceSample sample = TypicalSample(SamplesPerItem + write / ItemCount);
        if (kind == SameFacts) {
            const PriceSample last = TypicalSample(SamplesPerItem - 1);
            sample.CurrentBid = last.CurrentBid;
            sample.NumberOfBids = last.NumberOfBids;
        }
        sample.SeenUntil = sample.ReadTime;
        if (!store.RecordSample(itemId, sample)) {
            state.SkipWithError("a sample was refused");
            break;
        }
        ++write;
    }
}
BENCHMARK(BM_RecordSample)
    ->Arg(NewFacts)
    ->Arg(SameFacts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The program's start-up read of the list, from a store made as the program makes it.
void LoadList(benchmark::State& state, const fs::path& folder) {
    for (auto _ : state) {
        TableWatchListStore store(StartupIn(folder));
        const StoredList list = store.Load();
        if (list.Items.size() != static_cast<std::size_t>(ItemCount)) {
            state.SkipWithError("not every item was loaded");
            break;
        }
    }
}

void BM_StartUpLoadWithoutHistory(benchmark::State& state) {
    LoadList(state, WithoutHistory().Path());
}
// Each open syncs the disk a few times: two seconds of loads each, so that its noise evens out.
BENCHMARK(BM_StartUpLoadWithoutHistory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(SmokeRun() ? 1e-9 : 2);

void BM_StartUpLoadWithHistory(benchmark::State& state) {
    LoadList(state, WithHistory().Path());
}
BENCHMARK(BM_StartUpLoadWithHistory)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(SmokeRun() ? 1e-9 : 2);

// Keeps each run's processor time too: what a write waits for the disk is the rest.
class TimesReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        RatioReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> cpuTimes;
};

// The time of the run whose name starts with `name`, in milliseconds; negative when none ran.
double Milliseconds(const std::map<std::string, double>& times, const std::string& name) {
    for (const auto& [run, time] : times) {
        if (run.rfind(name, 0) == 0) {
            return time;
        }
    }
    return -1.0;
}

void PrintFigures(const TimesReporter& reporter) {
    const double pane = Milliseconds(reporter.times, "BM_OpenDetailPane");
    if (pane >= 0) {
        std::printf(
            "detail pane opened, one item's %d samples read, plotted and painted: %.2f ms "
            "(target < %.0f ms, ratio %.2f)\n",
            SamplesPerItem, pane, PaneTargetMilliseconds, pane / PaneTargetMilliseconds);
    }
    for (const auto& [name, what] : {std::pair{"BM_RecordSample/0", "a new row"},
                                     std::pair{"BM_RecordSample/1", "SeenUntil moved"}}) {
        const double write = Milliseconds(reporter.times, name);
        if (write >= 0) {
            std::printf(
                "one sample written, %s: %.3f ms (target < %.0f ms, ratio %.2f), of which "
                "%.3f ms on the processor\n",
                what, write, SampleWriteTargetMilliseconds, write / SampleWriteTargetMilliseconds,
                Milliseconds(reporter.cpuTimes, name));
        }
    }
    const double without = Milliseconds(reporter.times, "BM_StartUpLoadWithoutHistory");
    const double with = Milliseconds(reporter.times, "BM_StartUpLoadWithHistory");
    if (without > 0 && with >= 0) {
        std::printf(
            "start-up load of %d items with %d samples each / without history: %.2f ms / %.2f "
            "ms = %.2f (target <= %.1f)\n",
            ItemCount, SamplesPerItem, with, without, with / without, StartUpTargetRatio);
    }
}

// The file's growth over the same list without history, per sample: whole pages, the index
// on ItemID included. Both files are in rollback-journal mode, so nothing waits in a log.
void PrintBytesPerSample() {
    const auto with = static_cast<double>(fs::file_size(FileIn(WithHistory().Path())));
    const auto without = static_cast<double>(fs::file_size(FileIn(WithoutHistory().Path())));
    const double samples = static_cast<double>(ItemCount) * SamplesPerItem;
    std::printf("file: %.1f MB with history, %.1f MB without: %.1f bytes per sample\n", with / 1e6,
                without / 1e6, (with - without) / samples);
}

}  // namespace
}  // namespace gavelon

int main(int argc, char** argv) {
    // The pane is painted off screen: no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    gavelon::ErrorNoting<gavelon::TimesReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    gavelon::PrintFigures(reporter);
    gavelon::PrintBytesPerSample();
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
