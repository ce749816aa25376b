// Reading the real search result page of 2.5 MB (60 cards) with the search page reader, against
// one lower-casing pass over the same page. Goal: well under 100 ms a page.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "SmokeRun.h"
#include "RatioReporter.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "parse/SearchPage.h"
#include "parse/Text.h"

namespace {

using namespace gavelon;

const std::wstring& RealSearchPage() {
    static const std::wstring page = [] {
        std::ifstream file(
            std::string(GAVELON_FIXTURE_DIR) + "/us-2026-search-auctions-pokemon.html",
            std::ios::binary);
        return FromUtf8(std::string(std::istreambuf_iterator<char>(file), {}));
    }();
    return page;
}

void LowerCase(benchmark::State& state) {
    const std::wstring& page = RealSearchPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(LowerAscii(page));
    }
}

void ReadSearch(benchmark::State& state) {
    const std::wstring& page = RealSearchPage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSearchPage(page, UnitedStatesSite, 1784662680));
    }
}

BENCHMARK(LowerCase)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ErrorNoting<RatioReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto lower = reporter.times.find("LowerCase");
    const auto read = reporter.times.find("ReadSearch");
    if (lower != reporter.times.end() && read != reporter.times.end()) {
        std::printf(
            "search page of %zu characters: %.1f ms to read (goal < 100 ms), %.2f "
            "lower-casing passes\n",
            RealSearchPage().size(), read->second, read->second / lower->second);
    }
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
