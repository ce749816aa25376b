/*
 * Measures a real window's grid of 10,000 rows, drawn off screen by default. The benchmarks share
 * one window, which is built, filled and shown on first use, so that cost falls outside their
 * loops. One rewrites a column and repaints, the other lays the grid out again. Afterwards main
 * prints the memory of the whole process, with the window still alive.
 */
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ui/MainWindow.h"

// The window side of the watch list with 10,000 rows: one count-down pass over the "Time Left"
// cells as the 200 ms tick makes it, including the repaint; one layout; the memory it takes.
namespace gavelon {
namespace {

constexpr int RowCount = 10000;

void FillRows(WatchListGrid& grid) {
    // Data rows are numbered from 1 here, and each must be appended before its cells are set.
    for (int i = 1; i <= RowCount; ++i) {
        grid.AppendRow();
        const Rgb background = i % 2 ? OddRowBackground : EvenRowBackground;
        const std::wstring number = std::to_wstring(130496000000LL + i);
        // The position in the array is the column number, so the order of these texts must follow
        // the column constants.
        const std::wstring texts[WatchListColumnCount] = {
            number,
            L"Vintage brass desk lamp with green glass shade",
            L"Apr-21-11 18:03:12 PDT",
            L"$",
            L"$24.99",
            L"3",
            L"No Reserve",
            L"N/A",
            L"$8.50",
            L"lampfinder",
            L"1532",
            L"1d 02h 03m"};
        for (int column = 0; column < WatchListColumnCount; ++column) {
            grid.SetCell(i, column, texts[column], background);
        }
        for (int column : {ItemNumberColumn, SellerColumn, SellerReputationColumn}) {
            grid.MakeLinkCell(i, column);
        }
        grid.SetHidden(i, HiddenValue::EndTime, 1303434192 + i);
    }
}

MainWindow& Window() {
    // Made on first use because a widget needs the QApplication that main creates. It is never
    // deleted, so it outlives the benchmarks and is there for the memory figure.
    static MainWindow* window = [] {
        auto* made = new MainWindow;
        made->resize(1200, 700);
        FillRows(made->Panel().Grid());
        made->show();
        made->Panel().Grid().Layout();
        // Runs the event loop for 50 ms, so that showing and first painting are handled before a
        // benchmark starts timing.
        QTest::qWait(50);
        return made;
    }();
    return *window;
}

void BM_TimeLeftPassWith10000Rows(benchmark::State& state) {
    WatchListGrid& grid = Window().Panel().Grid();
    int second = 0;
    for (auto _ : state) {
        // The seconds cycle from 10 to 59: pass 0 writes "12m 10s", pass 49 "12m 59s" and pass 50
        // "12m 10s" again. Each pass therefore differs from the one before, at equal length.
        const std::wstring text = L"12m " + std::to_wstring(10 + second++ % 50) + L"s";
        for (int row = 1; row <= RowCount; ++row) {
            grid.SetTimeLeft(row, text, RedText);
        }
        // The repaint of the visible cells happens here.
        QApplication::sendPostedEvents();
        grid.viewport()->repaint();
    }
}
BENCHMARK(BM_TimeLeftPassWith10000Rows)->Unit(benchmark::kMillisecond);

void BM_LayoutWith10000Rows(benchmark::State& state) {
    WatchListGrid& grid = Window().Panel().Grid();
    for (auto _ : state) {
        grid.Layout();
    }
}
BENCHMARK(BM_LayoutWith10000Rows)->Unit(benchmark::kMillisecond);

long ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // Skips the six characters of "VmRSS:"; `strtol` then passes over the blanks and stops
            // at the unit, so "VmRSS:  204800 kB" gives 204800, printed as 200.0 MiB.
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

}  // namespace
}  // namespace gavelon

int main(int argc, char** argv) {
    // Must come before the QApplication, which reads it when constructed. The final 0 keeps a
    // platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Builds the window if a filter left out the benchmarks, so that the memory figure includes
    // it.
    gavelon::Window();
    std::printf("Resident memory with %d rows in the window: %.1f MiB\n", gavelon::RowCount,
                gavelon::ResidentKibibytes() / 1024.0);
    benchmark::Shutdown();
    return 0;
}
