// Reading the real search result pages with the search page reader, against one lower-casing
// pass over the same page: the auctions page of 2.5 MB (60 cards; goal well under 100 ms) and
// the sold listings page of 1.5 MB (60 completed cards; goal under 20 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "RatioReporter.h"
#include "SmokeRun.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "parse/SearchPage.h"
#include "parse/Text.h"

namespace {

using namespace gavelon;

// A fixed time, so that each run of the reader gets the same input whatever day the benchmark is
// run.
constexpr std::int64_t SavedAt = 1784662680;  // 2026-07-21T19:38:00Z, when both were saved

// Binary mode hands the file's bytes over unchanged, and they are decoded to wide characters here,
// outside any timed loop.
std::wstring ReadFixture(const char* name) {
    std::ifstream file(std::string(GAVELON_FIXTURE_DIR) + "/" + name, std::ios::binary);
    return FromUtf8(std::string(std::istreambuf_iterator<char>(file), {}));
}

// The static local is filled on the first call, so the file is read and decoded once however often
// the library calls a benchmark function to settle its iteration count. Both auctions benchmarks
// thus work on the same string.
const std::wstring& AuctionsPage() {
    static const std::wstring page = ReadFixture("us-2026-search-auctions-pokemon.html");
    return page;
}

const std::wstring& SoldPage() {
    static const std::wstring page = ReadFixture("us-2026-search-sold-seller-auctions.html");
    return page;
}

void LowerCase(benchmark::State& state) {
    const std::wstring& page = AuctionsPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LowerAscii(page));
    }
}

void ReadSearch(benchmark::State& state) {
    const std::wstring& page = AuctionsPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSearchPage(page, UnitedStatesSite, SavedAt));
    }
}

void LowerCaseSold(benchmark::State& state) {
    const std::wstring& page = SoldPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LowerAscii(page));
    }
}

void ReadSoldSearch(benchmark::State& state) {
    const std::wstring& page = SoldPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSearchPage(page, UnitedStatesSite, SavedAt));
    }
}

// PrintRatio looks the results up by these function names and prints them as milliseconds, so a
// renamed function needs its name changed in main too.
BENCHMARK(LowerCase)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(LowerCaseSold)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSoldSearch)->Unit(benchmark::kMillisecond);

// Prints nothing unless both benchmarks have a result, since a command-line filter may leave one
// out. With 30 ms to read and 10 ms to lower-case, the line ends in 3.00 passes.
void PrintRatio(const RatioReporter& reporter, const char* what, const char* lowerName,
                const char* readName, std::size_t characters, double goalMs) {
    const auto lower = reporter.times.find(lowerName);
    const auto read = reporter.times.find(readName);
    if (lower != reporter.times.end() && read != reporter.times.end()) {
        std::printf(
            "%s page of %zu characters: %.1f ms to read (goal < %.0f ms), %.2f lower-casing "
            "passes\n",
            what, characters, read->second, goalMs, read->second / lower->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorNoting<RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The size counts wide characters, not the file's bytes.
    PrintRatio(reporter, "search", "LowerCase", "ReadSearch", AuctionsPage().size(), 100);
    PrintRatio(reporter, "sold search", "LowerCaseSold", "ReadSoldSearch", SoldPage().size(), 20);
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
