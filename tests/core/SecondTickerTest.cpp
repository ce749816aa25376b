#include "core/SecondTicker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace gavelon {
namespace {

constexpr std::int64_t Second = 1'000'000'000;

// Waits (at most a few seconds) until `count` reaches `expected`.
bool Reaches(const std::atomic<std::int64_t>& count, std::int64_t expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (count < expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return count == expected;
}

TEST(SecondTickerTest, CountsTheSecondsOfTheBootClockIncludingSleep) {
    std::atomic<std::int64_t> bootTime = 7 * Second;
    std::atomic<std::int64_t> ticks = 0;
    SecondTicker ticker([&ticks] { ++ticks; }, [&bootTime] { return bootTime.load(); });

    // An hour asleep and a late wake-up: every second is made up at once.
    bootTime = 7 * Second + 3600 * Second + Second / 2;
    EXPECT_TRUE(Reaches(ticks, 3600));
    bootTime += Second - Second / 4;
    EXPECT_TRUE(Reaches(ticks, 3601));
}

TEST(SecondTickerTest, TicksWithTheRealClock) {
    std::atomic<std::int64_t> ticks = 0;
    const std::int64_t start = BootTimeNanoseconds();
    {
        SecondTicker ticker([&ticks] { ++ticks; });
        EXPECT_TRUE(Reaches(ticks, 1));
    }
    EXPECT_GE(BootTimeNanoseconds() - start, Second);
}

}  // namespace
}  // namespace gavelon
