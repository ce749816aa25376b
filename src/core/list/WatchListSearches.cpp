// The saved searches: kept in the core, stored, and their new matches put on the list.
#include "core/list/WatchList.h"

namespace gavelon {

void WatchList::SearchChanged(const SavedSearch& search) {
    m_store.SaveSearch(search);
    m_status.ShowSaveState();
    TellSearchesChanged();
}

void WatchList::TellSearchesChanged() {
    if (m_searchesChanged) {
        m_searchesChanged();
    }
}

// A search whose group is gone adds into none from then on, stored so: no group made later
// may take its matches.
void WatchList::ForgetGoneGroupInSearches() {
    std::vector<SavedSearch> orphaned;
    for (const SavedSearch& search : m_searches.All()) {
        if (search.AutoAddGroup != 0 && m_groups.Find(search.AutoAddGroup) == nullptr) {
            orphaned.push_back(search);
            orphaned.back().AutoAddGroup = 0;
        }
    }
    for (SavedSearch& search : orphaned) {
        SaveSearch(std::move(search));
    }
}

const SavedSearch* WatchList::SaveSearch(SavedSearch search) {
    const SavedSearch* kept = m_searches.Put(std::move(search));
    if (kept != nullptr) {
        SearchChanged(*kept);
    }
    return kept;
}

void WatchList::DeleteSearch(int searchId) {
    if (!m_searches.Remove(searchId)) {
        return;
    }
    m_store.DeleteSearch(searchId);
    m_status.ShowSaveState();
    TellSearchesChanged();
}

std::vector<SearchMatch> WatchList::TakeSearchMatches(int searchId,
                                                      const std::vector<SearchMatch>& matches,
                                                      std::int64_t nowUtc) {
    std::vector<SearchMatch> fresh = m_searches.TakeMatches(searchId, matches, nowUtc);
    const SavedSearch* search = m_searches.Find(searchId);
    if (search == nullptr) {
        return fresh;
    }
    const SavedSearch kept = *search;
    if (kept.AutoAdd && !fresh.empty()) {
        AddMatches(fresh, kept.AutoAddGroup, kept.Query.Site);
    }
    SearchChanged(kept);
    return fresh;
}

AddReport WatchList::AddMatches(const std::vector<SearchMatch>& matches, int groupId,
                                std::size_t site) {
    // A group deleted meanwhile (since the search was saved) leaves the matches in none.
    const int group = m_groups.Find(groupId) ? groupId : 0;
    std::vector<NewItem> items;
    for (const SearchMatch& match : matches) {
        NewItem item;
        item.Facts.eBayItemNumber = match.ItemNumber;
        item.Facts.ItemName = match.Name;
        item.Facts.Domain = SiteTable[site % SiteCount].Domain;
        item.Choices.GroupID = group;
        items.push_back(std::move(item));
    }
    return AddItems(std::move(items));
}

void WatchList::MarkSearchRun(int searchId, std::int64_t nowUtc) {
    m_searches.MarkRun(searchId, nowUtc);
    if (const SavedSearch* search = m_searches.Find(searchId)) {
        SearchChanged(*search);
    }
}

void WatchList::MarkSearchViewed(int searchId) {
    if (m_searches.MarkViewed(searchId)) {
        SearchChanged(*m_searches.Find(searchId));
    }
}

}  // namespace gavelon
