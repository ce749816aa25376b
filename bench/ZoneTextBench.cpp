// eBay's time of 10,000 rows ("Apr-14-26 06:50:04 PDT", as the rows' tips show their last read)
// against formatting 10,000 numbers with snprintf in the same run (goal: at most 20 times), and
// the zone's distance from UTC for 10,000 rows through the zones' cache against looking the
// zone up in the database for each row.
#include <benchmark/benchmark.h>

#include <date/tz.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "SmokeRun.h"
#include "SnprintfNumbers.h"
#include "base/TimeZones.h"

#include "RatioReporter.h"

namespace {

using namespace gavelon;

const int RowCount = SmokeSize(10'000, 100);
constexpr std::int64_t Start = 1'776'174'604;  // April 2026
constexpr std::int64_t Step = 3'163;           // the rows' times spread over a year

void PacificTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < RowCount; ++i) {
            std::wstring text = PacificTimeText(Start + i * Step);
            benchmark::DoNotOptimize(text);
        }
    }
}

void CachedOffsets(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < RowCount; ++i) {
            benchmark::DoNotOptimize(UtcOffsetAt(PacificZone, Start + i * Step));
        }
    }
}

void LocatedOffsets(benchmark::State& state) {
    for (auto _ : state) {
        for (int i = 0; i < RowCount; ++i) {
            const date::time_zone* zone = date::locate_zone("America/Los_Angeles");
            const date::sys_seconds instant{std::chrono::seconds{Start + i * Step}};
            benchmark::DoNotOptimize(zone->get_info(instant).offset);
        }
    }
}

BENCHMARK(PacificTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(CachedOffsets)->Unit(benchmark::kMillisecond);
BENCHMARK(LocatedOffsets)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SnprintfNumbers, Rows, RowCount)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorNoting<RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto texts = reporter.times.find("PacificTexts");
    const auto numbers = reporter.times.find("SnprintfNumbers/Rows");
    const auto cached = reporter.times.find("CachedOffsets");
    const auto located = reporter.times.find("LocatedOffsets");
    if (texts != reporter.times.end() && numbers != reporter.times.end()) {
        std::printf("eBay's time of %d rows: %.3f ms\n", RowCount, texts->second);
        std::printf("eBay's time / snprintf of %d numbers: %.2f (goal <= 20)\n", RowCount,
                    texts->second / numbers->second);
    }
    if (cached != reporter.times.end() && located != reporter.times.end()) {
        std::printf(
            "offsets of %d rows: %.3f ms cached, %.3f ms looking the zone up each time "
            "(%.2f)\n",
            RowCount, cached->second, located->second, cached->second / located->second);
    }
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
