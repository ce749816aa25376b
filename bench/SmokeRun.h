#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace gavelon {

// With GAVELON_BENCH_SMOKE set (as CI runs them), every benchmark runs once on a small list:
// not to measure, but to prove that each still runs and reports no error.
inline bool SmokeRun() {
    static const bool smoke = std::getenv("GAVELON_BENCH_SMOKE") != nullptr;
    return smoke;
}

// The list or page size to measure with, or the smoke run's.
template <typename Size>
Size SmokeSize(Size measured, Size smoke) {
    return SmokeRun() ? smoke : measured;
}

// Iterations(n) of a benchmark that sets its own count; once in a smoke run.
inline benchmark::IterationCount SmokeIterations(benchmark::IterationCount measured) {
    return SmokeRun() ? 1 : measured;
}

// `Reporter` that also remembers whether any benchmark reported an error, so that a program can
// fail when one did.
template <typename Reporter>
class ErrorNoting : public Reporter {
public:
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        Reporter::ReportRuns(runs);
        for (const auto& run : runs) {
            m_failed = m_failed || run.error_occurred;
        }
    }
    // The exit status: 1 when a benchmark reported an error.
    int ExitStatus() const { return m_failed ? 1 : 0; }

private:
    bool m_failed = false;
};

}  // namespace gavelon
