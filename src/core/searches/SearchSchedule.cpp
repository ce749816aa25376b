/*
 * Carries a saved search from due to stored: RunNow sends the query to a worker, and the result is
 * posted back to Finish, which updates the list. An id stays in m_running from RunNow to Finish.
 */
#include "core/searches/SearchSchedule.h"

namespace gavelon {

SearchSchedule::SearchSchedule(WatchList& list, AuctionSearcher search,
                               BackgroundRunner runInBackground, WindowPoster postToWindow,
                               std::function<std::int64_t()> nowUtc)
    : m_list(list),
      m_search(std::move(search)),
      m_runInBackground(std::move(runInBackground)),
      m_postToWindow(std::move(postToWindow)),
      m_nowUtc(std::move(nowUtc)) {}

SearchSchedule::~SearchSchedule() {
    *m_alive = false;
}

void SearchSchedule::StartDueRuns() {
    if (!m_list.Loaded()) {
        return;
    }
    for (const int searchId : m_list.Searches().Due(m_nowUtc())) {
        RunNow(searchId);
    }
}

void SearchSchedule::RunNow(int searchId) {
    const SavedSearch* search = m_list.Searches().Find(searchId);
    // The lookup comes first, so an unknown id is never recorded as running; insert gives false
    // for an id already there.
    if (search == nullptr || !m_running.insert(searchId).second) {
        return;
    }
    // The worker uses only its own copies. `this` serves the posted call alone, which checks the
    // flag first because the schedule may be gone by then.
    m_runInBackground([this, alive = m_alive, searchId, query = search->Query, find = m_search,
                       post = m_postToWindow] {
        FoundMatches found = find(query);
        post([this, alive, searchId, found = std::move(found)] {
            if (*alive) {
                Finish(searchId, found);
            }
        });
    });
}

void SearchSchedule::Finish(int searchId, const FoundMatches& found) {
    m_running.erase(searchId);
    if (found.Outcome == SearchOutcome::Found) {
        m_list.TakeSearchMatches(searchId, found.Matches, m_nowUtc());
    } else {
        m_list.MarkSearchRun(searchId, m_nowUtc());
    }
}

}  // namespace gavelon
