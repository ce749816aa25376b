#pragma once

#include <cstdint>
#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon {

// The searches the user keeps, keyed by id: when each is due to run again, and which of a
// run's matches it has not found before.
class SavedSearches {
public:
    // A saved search runs again at most this often.
    static constexpr std::int64_t RunEvery = 30 * 60;
    // The item numbers each keeps, the oldest forgotten first.
    static constexpr std::size_t MostSeen = 2000;

    void Load(std::vector<SavedSearch> searches);
    const std::vector<SavedSearch>& All() const { return m_searches; }
    const SavedSearch* Find(int searchId) const;

    // A search without an id is new and gets the next one; one with an id replaces its
    // earlier self. The stored record, or nullptr for an id that is not there.
    const SavedSearch* Put(SavedSearch search);
    bool Remove(int searchId);

    // The ids of the searches whose next run is due at `nowUtc`.
    std::vector<int> Due(std::int64_t nowUtc) const;
    // Marks the search run at `nowUtc` without matches taken (it failed), so that it is not
    // asked again at once.
    void MarkRun(int searchId, std::int64_t nowUtc);
    // A run's matches: those the search has not found before, in the run's order. They count
    // as new until the user looks.
    std::vector<SearchMatch> TakeMatches(int searchId, const std::vector<SearchMatch>& matches,
                                         std::int64_t nowUtc);
    // The user looked at the search's matches. False when nothing changed.
    bool MarkViewed(int searchId);

private:
    SavedSearch* FindMutable(int searchId);

    std::vector<SavedSearch> m_searches;
};

}  // namespace gavelon
