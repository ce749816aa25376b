#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "SmokeRun.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/window/WatchListWindow.h"

// The desktop program with 10,000 stored items: start-up until the window has painted, one
// 200 ms tick on the window thread (count-down of every row and the repaint), one layout, and
// the resident memory of a program that has started with them. Targets: painted within 1.5 s,
// a tick under 5 ms, under 60 MiB resident.
namespace gavelon {
namespace {

const int ItemCount = SmokeSize(10000, 100);
constexpr double PaintTargetMilliseconds = 1500;
constexpr double TickTargetMilliseconds = 5;
constexpr double ResidentTargetMebibytes = 60;
// The argument that makes the program only start with the items and print its resident memory.
constexpr const char* ResidentOnly = "--resident-only";
constexpr std::int64_t Now = 1303400000;

std::unique_ptr<TableWatchListStore> StoreIn(const std::filesystem::path& folder) {
    // The folder is captured by copy because the store keeps this function after StoreIn has
    // returned.
    return std::make_unique<TableWatchListStore>([folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder, items, settings);
    });
}

const std::filesystem::path& DatabaseFolder() {
    static QTemporaryDir folder;
    static const std::filesystem::path path = [] {
        const std::filesystem::path made = folder.path().toStdString();
        auto store = StoreIn(made);
        store->Open();
        for (int i = 0; i < ItemCount; ++i) {
            AuctionItem item;
            item.eBayItemNumber = std::to_wstring(130496000000LL + i);
            item.ItemName = L"Vintage brass desk lamp with green glass shade";
            item.AuctionEndTime = L"Apr-21-11 18:03:12 PDT";
            item.CurrencyUnit = L"$";
            item.CurrentBid = 24.99 + i;
            item.NumberOfBids = i % 40;
            item.BuyItNowPrice = -1;
            item.Shipping = 8.5;
            item.Seller = L"lampfinder";
            item.SellerReputation = L"1532";
            item.TimeInSeconds = Now + 3600 + i * 60;
            store->InsertItem(item);
        }
        return made;
    }();
    return path;
}

std::unique_ptr<WatchListWindow> OpenWindow() {
    WatchListSources sources;
    sources.Store = std::make_unique<BackgroundWatchListStore>(StoreIn(DatabaseFolder()));
    sources.EbayNow = [] { return Now; };
    // Pages are not read here: only the window thread's own work is measured.
    sources.Refresh = [](AuctionItem&, const SiteInfo&) { return RefreshOutcome::Unreachable; };
    sources.StartClockSync = [] {};
    auto window = std::make_unique<WatchListWindow>(std::move(sources));
    window->Window().resize(1200, 700);
    return window;
}

void BM_StartUpWith10000ItemsUntilPainted(benchmark::State& state) {
    DatabaseFolder();
    for (auto _ : state) {
        auto window = OpenWindow();
        window->Start();
        window->WaitUntilLoaded();
        QApplication::sendPostedEvents();
        window->Window().repaint();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpWith10000ItemsUntilPainted)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(SmokeIterations(5));

WatchListWindow& RunningWindow() {
    static auto* window = [] {
        auto made = OpenWindow();
        made->Start();
        made->WaitUntilLoaded();
        made->Timer().Stop();
        made->Logic().Tick();  // the start-up refresh cycle
        made->Timer().Stop();
        QApplication::sendPostedEvents();
        return made.release();
    }();
    return *window;
}

void BM_OneTickWith10000Rows(benchmark::State& state) {
    WatchListWindow& window = RunningWindow();
    for (auto _ : state) {
        window.Logic().Tick();
        window.Timer().Stop();
        QApplication::sendPostedEvents();
        window.Window().Panel().Grid().viewport()->repaint();
    }
}
BENCHMARK(BM_OneTickWith10000Rows)->Unit(benchmark::kMillisecond);

void BM_LayoutWith10000Rows(benchmark::State& state) {
    // Fetched before the loop, so that building the window on first use is not timed.
    WatchListGrid& grid = RunningWindow().Window().Panel().Grid();
    for (auto _ : state) {
        grid.Layout();
    }
}
BENCHMARK(BM_LayoutWith10000Rows)->Unit(benchmark::kMillisecond);

double OwnResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10) / 1024.0;
        }
    }
    return -1;
}

// The memory of a program that has only started with the items, measured in a process of its
// own: the windows the other benchmarks made and dropped would leave their freed memory in this
// one's heap, which a user's program never has.
double ResidentMebibytes(const char* self) {
    const std::string command = std::string("'") + self + "' " + ResidentOnly;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return -1;
    }
    double resident = -1;
    if (std::fscanf(child, "%lf", &resident) != 1) {
        resident = -1;
    }
    return pclose(child) == 0 ? resident : -1;
}

}  // namespace
}  // namespace gavelon

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc == 2 && std::string(argv[1]) == gavelon::ResidentOnly) {
        gavelon::RunningWindow();
        std::printf("%.1f\n", gavelon::OwnResidentMebibytes());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    gavelon::ErrorNoting<gavelon::RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto painted = reporter.times.find("BM_StartUpWith10000ItemsUntilPainted/iterations:5");
    if (painted != reporter.times.end()) {
        std::printf(
            "start-up with %d items until painted: %.0f ms (target < %.0f ms, ratio %.2f)\n",
            gavelon::ItemCount, painted->second, gavelon::PaintTargetMilliseconds,
            painted->second / gavelon::PaintTargetMilliseconds);
    }
    const auto tick = reporter.times.find("BM_OneTickWith10000Rows");
    if (tick != reporter.times.end()) {
        std::printf("one tick with %d rows: %.2f ms (target < %.0f ms, ratio %.2f)\n",
                    gavelon::ItemCount, tick->second, gavelon::TickTargetMilliseconds,
                    tick->second / gavelon::TickTargetMilliseconds);
    }
    const double resident = gavelon::ResidentMebibytes(argv[0]);
    if (resident < 0) {
        std::printf("the resident memory could not be measured\n");
        return 1;
    }
    std::printf(
        "resident memory with %d rows in the window: %.1f MiB (target < %.0f MiB, "
        "ratio %.2f)\n",
        gavelon::ItemCount, resident, gavelon::ResidentTargetMebibytes,
        resident / gavelon::ResidentTargetMebibytes);
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
