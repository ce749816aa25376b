/*
 * Keeps the saved searches in one vector and tracks their runs. Due names the searches to run;
 * each run is then reported through TakeMatches when it succeeded or MarkRun when it failed, and
 * both stamp LastRunUtc, which starts the next interval. TakeMatches compares a run with the
 * search's Seen list and adds to NewMatches, which MarkViewed sets back to zero.
 */
#include "core/searches/SavedSearches.h"

#include <algorithm>
#include <unordered_set>

namespace gavelon {

void SavedSearches::Load(std::vector<SavedSearch> searches) {
    m_searches = std::move(searches);
}

const SavedSearch* SavedSearches::Find(int searchId) const {
    const auto found = std::ranges::find(m_searches, searchId, &SavedSearch::SearchID);
    return found == m_searches.end() ? nullptr : &*found;
}

SavedSearch* SavedSearches::FindMutable(int searchId) {
    // The cast is sound because this member is not const, so the records it reaches are not
    // either.
    return const_cast<SavedSearch*>(Find(searchId));
}

// The returned pointer goes into the vector: a later Put, Remove or Load can leave it dangling.
const SavedSearch* SavedSearches::Put(SavedSearch search) {
    if (search.SearchID == 0) {
        // One above the highest id in use: 1, 2 and 5 give 6, and an empty list gives 1. Removing
        // the search with the highest id frees that id to be given again.
        int highest = 0;
        for (const SavedSearch& kept : m_searches) {
            highest = std::max(highest, kept.SearchID);
        }
        search.SearchID = highest + 1;
        m_searches.push_back(std::move(search));
        return &m_searches.back();
    }
    // The record is replaced whole, with its Seen list, NewMatches and LastRunUtc, so a caller
    // that edits a search has to carry these over.
    SavedSearch* kept = FindMutable(search.SearchID);
    if (kept == nullptr) {
        return nullptr;
    }
    *kept = std::move(search);
    return kept;
}

bool SavedSearches::Remove(int searchId) {
    return std::erase_if(m_searches, [searchId](const SavedSearch& search) {
               return search.SearchID == searchId;
           }) > 0;
}

std::vector<int> SavedSearches::Due(std::int64_t nowUtc) const {
    std::vector<int> due;
    // A search that never ran has LastRunUtc 0 and is due at once. With RunEvery at 1800 seconds,
    // a run stamped 10000 is due again from 11800 on.
    for (const SavedSearch& search : m_searches) {
        // A run stamped in the future (a clock set back) waits no longer than one interval.
        if (search.LastRunUtc <= 0 || nowUtc - search.LastRunUtc >= RunEvery ||
            search.LastRunUtc > nowUtc + RunEvery) {
            due.push_back(search.SearchID);
        }
    }
    return due;
}

void SavedSearches::MarkRun(int searchId, std::int64_t nowUtc) {
    if (SavedSearch* search = FindMutable(searchId)) {
        search->LastRunUtc = nowUtc;
    }
}

std::vector<SearchMatch> SavedSearches::TakeMatches(int searchId,
                                                    const std::vector<SearchMatch>& matches,
                                                    std::int64_t nowUtc) {
    SavedSearch* search = FindMutable(searchId);
    if (search == nullptr) {
        return {};
    }
    search->LastRunUtc = nowUtc;
    // The set makes the lookups quick, while the Seen vector keeps the order that the trimming
    // below needs. Inserting as it goes also drops a number that occurs twice in one run.
    std::unordered_set<std::wstring> seen(search->Seen.begin(), search->Seen.end());
    std::vector<SearchMatch> fresh;
    for (const SearchMatch& match : matches) {
        if (seen.insert(match.ItemNumber).second) {
            fresh.push_back(match);
            search->Seen.push_back(match.ItemNumber);
        }
    }
    // With 1990 numbers kept and 30 fresh ones there are 2020, so the first 20 go. A forgotten
    // item counts as new if a later run finds it again.
    if (search->Seen.size() > MostSeen) {
        search->Seen.erase(
            search->Seen.begin(),
            search->Seen.begin() + static_cast<std::ptrdiff_t>(search->Seen.size() - MostSeen));
    }
    search->NewMatches += static_cast<int>(fresh.size());
    return fresh;
}

bool SavedSearches::MarkViewed(int searchId) {
    SavedSearch* search = FindMutable(searchId);
    // An unknown id also gives false.
    if (search == nullptr || search->NewMatches == 0) {
        return false;
    }
    search->NewMatches = 0;
    return true;
}

}  // namespace gavelon
