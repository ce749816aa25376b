// While a 5-second download runs in the background, how much of one core the waiting thread
// uses and how long it goes at most without dispatching its events. Goals: under 5% and at
// most 20 ms.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "SampleEbay.h"
#include "SampleServer.h"
#include "core/BackgroundFetch.h"
#include "core/MessagePump.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The longest stretch without a dispatch, counting from the start of the wait to its end.
class DispatchGaps {
public:
    void Begin() { m_last = Clock::now(); }
    void Dispatch() { Note(Clock::now()); }
    void End() { Note(Clock::now()); }
    double LongestMilliseconds() const {
        return std::chrono::duration<double, std::milli>(m_longest).count();
    }

private:
    void Note(Clock::time_point now) {
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    Clock::time_point m_last;
    Clock::duration m_longest{};
};

void BackgroundWaitForSlowPage(benchmark::State& state) {
    const gavelon::sample::SampleEbay pages(static_cast<std::int64_t>(std::time(nullptr)));
    gavelon::sample::SampleServer server(pages);
    if (server.Start() < 0) {
        state.SkipWithError("the sample eBay cannot listen");
        return;
    }
    setenv("http_proxy", server.ProxyUrl().c_str(), 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    double cpuSeconds = 0;
    double wallSeconds = 0;
    double longestGap = 0;
    std::size_t length = 0;
    for (auto _ : state) {
        DispatchGaps gaps;
        gavelon::SetMessagePump([&gaps] { gaps.Dispatch(); });
        const double cpuStart = ThreadCpuSeconds();
        const Clock::time_point wallStart = Clock::now();
        gaps.Begin();
        const std::wstring page = gavelon::FetchPageInBackground(
            L"http://cgi.ebay.com/ws/eBayISAPI.dll?ViewItem&item=200000000007&rd=1");
        gaps.End();
        cpuSeconds += ThreadCpuSeconds() - cpuStart;
        wallSeconds += std::chrono::duration<double>(Clock::now() - wallStart).count();
        longestGap = std::max(longestGap, gaps.LongestMilliseconds());
        length = page.size();
        gavelon::SetMessagePump(nullptr);
    }
    if (length == 0) {
        state.SkipWithError("the slow page did not arrive");
    }
    state.counters["wait_cpu_percent_of_one_core"] = 100.0 * cpuSeconds / wallSeconds;
    state.counters["longest_ms_without_dispatch"] = longestGap;
    server.Stop();
}

BENCHMARK(BackgroundWaitForSlowPage)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
