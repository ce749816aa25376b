// Saved searches run again on their own: once per interval, one run at a time, and a failed run
// waits its interval too.
#include "core/searches/SearchSchedule.h"

#include <gtest/gtest.h>

#include <deque>

#include "../WatchListFakes.h"

namespace gavelon {
namespace {

using testing::WatchListHarness;

constexpr std::int64_t Now = 1'797'444'000;

class SearchScheduleTest : public ::testing::Test {
protected:
    SearchScheduleTest() {
        h.Start();
        searchId = h.List.SaveSearch({.Name = L"Tin", .Query = {.Keywords = L"tin"}})->SearchID;
    }

    // Runs what the schedule started, as a worker would, then what it posted back.
    void RunWorkers() {
        while (!background.empty()) {
            auto work = std::move(background.front());
            background.pop_front();
            work();
        }
    }

    WatchListHarness h;
    int searchId = 0;
    std::int64_t now = Now;
    int asked = 0;
    FoundMatches answer{.Outcome = SearchOutcome::Found,
                        .Matches = {{.ItemNumber = L"5"}, {.ItemNumber = L"13"}}};
    std::deque<std::function<void()>> background;
    SearchSchedule schedule{
        h.List,
        [this](const SearchQuery& query) {
            EXPECT_EQ(query.Keywords, L"tin");
            ++asked;
            return answer;
        },
        [this](std::function<void()> work) { background.push_back(std::move(work)); },
        [](std::function<void()> work) { work(); }, [this] { return now; }};
};

TEST_F(SearchScheduleTest, RunsWhenDueAndOneRunAtATime) {
    schedule.StartDueRuns();
    schedule.StartDueRuns();
    RunWorkers();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(h.List.Searches().Find(searchId)->NewMatches, 2);

    now += SavedSearches::RunEvery - 1;
    schedule.StartDueRuns();
    RunWorkers();
    EXPECT_EQ(asked, 1);
    now += 1;
    schedule.StartDueRuns();
    RunWorkers();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(h.List.Searches().Find(searchId)->NewMatches, 2);
}

TEST_F(SearchScheduleTest, AFailedRunWaitsItsIntervalAndFindsNothingNew) {
    answer.Outcome = SearchOutcome::Unreachable;
    schedule.StartDueRuns();
    RunWorkers();
    EXPECT_EQ(h.List.Searches().Find(searchId)->LastRunUtc, Now);
    EXPECT_EQ(h.List.Searches().Find(searchId)->NewMatches, 0);
    schedule.StartDueRuns();
    RunWorkers();
    EXPECT_EQ(asked, 1);
}

// A run that comes back after its search was deleted changes nothing.
TEST_F(SearchScheduleTest, ARunForADeletedSearchIsDropped) {
    schedule.StartDueRuns();
    h.List.DeleteSearch(searchId);
    RunWorkers();
    EXPECT_TRUE(h.List.Searches().All().empty());
}

}  // namespace
}  // namespace gavelon
