#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "core/list/WatchList.h"
#include "core/refresh/RefreshEngine.h"
#include "core/searches/FoundMatches.h"

namespace gavelon {

// Runs each saved search again when it is due, one run per search at a time: the search on a
// worker, its matches taken on the window's thread.
class SearchSchedule {
public:
    SearchSchedule(WatchList& list, AuctionSearcher search, BackgroundRunner runInBackground,
                   WindowPoster postToWindow, std::function<std::int64_t()> nowUtc);
    ~SearchSchedule();
    SearchSchedule(const SearchSchedule&) = delete;
    SearchSchedule& operator=(const SearchSchedule&) = delete;

    // On the window's tick: starts the runs that are due.
    void StartDueRuns();
    // Runs the search now, unless it is running.
    void RunNow(int searchId);

private:
    void Finish(int searchId, const FoundMatches& found);

    WatchList& m_list;
    const AuctionSearcher m_search;
    const BackgroundRunner m_runInBackground;
    const WindowPoster m_postToWindow;
    const std::function<std::int64_t()> m_nowUtc;
    std::set<int> m_running;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
