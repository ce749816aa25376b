#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

namespace gavelon {

// The yardstick the row benchmarks are measured against: `count` numbers written by snprintf,
// what the least a row's text can cost.
inline void SnprintfNumbers(benchmark::State& state, int count) {
    char text[32];
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            std::snprintf(text, sizeof text, "%d", 1'300'000'000 + i);
            benchmark::DoNotOptimize(text);
        }
    }
}

}  // namespace gavelon
