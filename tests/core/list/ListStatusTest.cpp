// The status panes are told only what changed; each notice is shown once.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "WatchListFakes.h"
#include "core/list/ListStatus.h"

namespace gavelon {
namespace {

using testing::FakeMessages;
using testing::FakeStatus;
using testing::FakeStore;

// The members above Status must stay above it: Status is built with a pointer or reference to the
// fakes, and its callbacks capture this to read the flags. Members are destroyed in reverse order,
// so Status also goes before what it uses. A copied fixture would keep callbacks that read the
// original, so tests build it in place.
struct StatusFixture {
    FakeStatus Display;
    FakeMessages Messages;
    FakeStore Store;
    bool Settled = false;
    std::optional<EbayTimeReading> Reading;
    bool KeysRejected = false;
    // The callbacks read the flags at call time, so a test can flip Settled or KeysRejected after
    // construction and the next Show call sees it. The exchange hands the notice over and clears
    // it in one step: the first call gives true, the next false.
    ListStatus Status{
        &Display,
        Messages,
        Store,
        {.ClockSettled = [this] { return Settled; },
         .ClockReading = [this] { return Reading; },
         .TakeKeysRejectedNotice = [this] { return std::exchange(KeysRejected, false); }}};
};

struct Progress {
    bool running;
    int done;
    int total;
};

// The pairs in told are done and total, without the running flag; {0, 0} stands for the ready
// state.
struct ProgressCase {
    const char* name;
    std::vector<Progress> asked;
    std::vector<std::pair<int, int>> told;
};

// In the second case six calls give five entries: the repeated {true, 0, 2} is dropped, and the
// closing {false, 2, 2} is told as {0, 0} because nothing runs.
const ProgressCase ProgressCases[] = {
    {"ReadyOnceThoughAskedTwice", {{false, 0, 0}, {false, 0, 0}}, {{0, 0}}},
    {"EachStepOfACycleThenReady",
     {{false, 0, 0}, {true, 0, 2}, {true, 0, 2}, {true, 1, 2}, {true, 2, 2}, {false, 2, 2}},
     {{0, 0}, {0, 2}, {1, 2}, {2, 2}, {0, 0}}},
    // Counts left over from the cycle that ended show as "Ready", not as a cycle.
    {"CountsOutsideACycleAreReady", {{true, 1, 3}, {false, 3, 3}, {false, 0, 0}}, {{1, 3}, {0, 0}}},
};

class ListStatusProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ListStatusProgress, IsToldOnlyWhenItChanged) {
    StatusFixture f;
    for (const Progress& asked : GetParam().asked) {
        f.Status.ShowProgress(asked.running, asked.done, asked.total);
    }
    EXPECT_EQ(f.Display.Progress, GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(Cycles, ListStatusProgress, ::testing::ValuesIn(ProgressCases),
                         [](const auto& info) { return info.param.name; });

// The first call is told even though the clock is unsettled; there is no assumed starting state.
// Four calls therefore leave two entries.
TEST(ListStatus, TheClockStateIsToldOnceForEachChange) {
    StatusFixture f;
    f.Status.ShowClockState();
    f.Status.ShowClockState();
    f.Settled = true;
    f.Status.ShowClockState();
    f.Status.ShowClockState();
    EXPECT_EQ(f.Display.ClockStates,
              (std::vector<ClockState>{{.Settled = false}, {.Settled = true}}));
}

// Unlike the clock, a first call with nothing pending tells nothing. Once a waiting state has been
// told, going back to nothing pending is itself a change, told as an empty SaveState so that the
// pane can clear.
TEST(ListStatus, TheSaveStateIsToldWhenItChangesAndNotWhileAllIsSaved) {
    StatusFixture f;
    f.Status.ShowSaveState();
    EXPECT_TRUE(f.Display.SaveStates.empty());
    f.Store.Pending = {.ItemFacts = 2, .Why = SaveRefusal::Locked};
    f.Status.ShowSaveState();
    f.Status.ShowSaveState();
    f.Store.Pending = {};
    f.Status.ShowSaveState();
    EXPECT_EQ(f.Display.SaveStates,
              (std::vector<SaveState>{
                  {.What = SaveState::Waiting::Changes, .Why = SaveRefusal::Locked}, {}}));
}

TEST(ListStatus, EachNoticeIsShownOnce) {
    StatusFixture f;
    f.KeysRejected = true;
    f.Store.ReplacedFile = true;
    f.Store.Rejected = {.Choices = 1, .Why = SaveRefusal::Locked};
    // Three sources have something to say, and the expected list fixes their order too. The second
    // call must add nothing.
    f.Status.ShowNotices();
    f.Status.ShowNotices();
    EXPECT_EQ(f.Messages.Notices,
              (std::vector<Notice>{KeysRejected{}, ReplacedFile{},
                                   ChangesNotSaved{{.Choices = 1, .Why = SaveRefusal::Locked}}}));
}

// Without a status bar the panes are told nothing, and the notices still show.
TEST(ListStatus, WithoutADisplayOnlyTheNoticesShow) {
    FakeMessages messages;
    FakeStore store;
    store.ReplacedFile = true;
    store.Pending = {.Settings = 1, .Why = SaveRefusal::Locked};
    // Progress, clock and pending changes are all set up to have something to tell, so a missing
    // check for the null display would show here.
    ListStatus status(nullptr, messages, store,
                      {.ClockSettled = [] { return true; },
                       .ClockReading = [] { return std::optional<EbayTimeReading>(); },
                       .TakeKeysRejectedNotice = [] { return false; }});
    status.ShowProgress(true, 1, 2);
    status.ShowClockState();
    status.ShowSaveState();
    status.ShowNotices();
    EXPECT_EQ(messages.Notices, std::vector<Notice>{ReplacedFile{}});
}

}  // namespace
}  // namespace gavelon
