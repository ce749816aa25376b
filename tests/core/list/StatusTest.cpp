// The status bar's refresh progress and eBay time.
#include <gtest/gtest.h>

#include "WatchListFakes.h"
#include "core/list/StatusStates.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

TEST(Status, ProgressCountsTheCycleThenSaysReady) {
    WatchListHarness h;
    h.Watch(L"111");
    h.Watch(L"222");
    h.DeferReads = true;
    h.Start();
    h.Ticks(1);
    // With both reads held back, the pair is no items done of two.
    EXPECT_EQ(h.Status.Progress.back(), (std::pair{0, 2}));
    h.FinishReads();
    // The finished cycle leaves {0, 0}, so the step {1, 2} has to be looked for in the history
    // rather than at its end.
    EXPECT_EQ(h.Status.Progress.back(), (std::pair{0, 0}));
    EXPECT_NE(std::find(h.Status.Progress.begin(), h.Status.Progress.end(), std::pair{1, 2}),
              h.Status.Progress.end());
}

TEST(Status, ClockStateIsShownWhenItChanges) {
    WatchListHarness h;
    h.ClockSettled = false;
    h.Start();
    h.Ticks(3);
    // Three ticks with an unsettled clock leave one entry: a state is reported when it differs,
    // not once per tick.
    EXPECT_EQ(h.Status.ClockStates, std::vector<ClockState>{{.Settled = false}});
    h.ClockSettled = true;
    h.Ticks(1);
    EXPECT_EQ(h.Status.ClockStates,
              (std::vector<ClockState>{{.Settled = false}, {.Settled = true}}));
}

}  // namespace
}  // namespace gavelon
