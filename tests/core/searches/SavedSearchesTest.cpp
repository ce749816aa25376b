// Saved searches: when each runs again, and which matches are new.
#include "core/searches/SavedSearches.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

constexpr std::int64_t Now = 1'797'444'000;

SearchMatch Match(const wchar_t* number) {
    return {.ItemNumber = number, .Name = std::wstring(L"Item ") + number};
}

// Keeps the order of the matches, so the expectations below check order as well as content.
std::vector<std::wstring> Numbers(const std::vector<SearchMatch>& matches) {
    std::vector<std::wstring> numbers;
    for (const SearchMatch& match : matches) {
        numbers.push_back(match.ItemNumber);
    }
    return numbers;
}

TEST(SavedSearches, OnlyMatchesNotFoundBeforeAreNew) {
    SavedSearches searches;
    const int id = searches.Put({.Name = L"Lamps", .Seen = {L"1"}})->SearchID;
    using Found = std::vector<std::wstring>;
    // Number 1 was seen before the search was stored, and number 2 comes twice in one answer but
    // is new only once.
    EXPECT_EQ(Numbers(searches.TakeMatches(id, {Match(L"1"), Match(L"2"), Match(L"2")}, Now)),
              Found{L"2"});
    EXPECT_EQ(Numbers(searches.TakeMatches(id, {Match(L"3"), Match(L"2"), Match(L"4")}, Now)),
              (Found{L"3", L"4"}));
    // New matches add up over runs, here 1 + 2, until the search is viewed. MarkViewed returns
    // true only when there was something to clear.
    EXPECT_EQ(searches.Find(id)->NewMatches, 3);
    EXPECT_TRUE(searches.MarkViewed(id));
    EXPECT_FALSE(searches.MarkViewed(id));
    EXPECT_EQ(searches.Find(id)->NewMatches, 0);
    // Viewing clears the count but not the memory, so 4 is not new again. An unknown search id
    // gives no matches.
    EXPECT_TRUE(searches.TakeMatches(id, {Match(L"4")}, Now).empty());
    EXPECT_TRUE(searches.TakeMatches(99, {Match(L"5")}, Now).empty());
}

TEST(SavedSearches, ForgetsTheOldestNumbersPastItsMemory) {
    SavedSearches searches;
    const int id = searches.Put({.Name = L"Many"})->SearchID;
    std::vector<SearchMatch> matches;
    // The loop makes one match more than the memory holds, numbered from 0, so 0 is the one
    // dropped and 1 becomes the oldest.
    for (std::size_t i = 0; i <= SavedSearches::MostSeen; ++i) {
        matches.push_back(Match(std::to_wstring(i).c_str()));
    }
    searches.TakeMatches(id, matches, Now);
    ASSERT_EQ(searches.Find(id)->Seen.size(), SavedSearches::MostSeen);
    EXPECT_EQ(searches.Find(id)->Seen.front(), L"1");
}

TEST(SavedSearches, RunAgainEveryHalfHourAtMost) {
    SavedSearches searches;
    // Search 3 has never run, 5 ran exactly one interval ago and 6 is one second short of it.
    searches.Load({{.SearchID = 3, .LastRunUtc = 0},
                   {.SearchID = 5, .LastRunUtc = Now - SavedSearches::RunEvery},
                   {.SearchID = 6, .LastRunUtc = Now - SavedSearches::RunEvery + 1},
                   // Stamped by a clock that was set back since.
                   {.SearchID = 7, .LastRunUtc = Now + 2 * SavedSearches::RunEvery}});
    EXPECT_EQ(searches.Due(Now), (std::vector<int>{3, 5, 7}));
    // Both calls stamp the run, TakeMatches even when it gets no matches.
    searches.MarkRun(3, Now);
    searches.TakeMatches(5, {}, Now);
    EXPECT_EQ(searches.Due(Now), (std::vector<int>{7}));
    // Searches 3 and 5 have waited exactly one interval. The stamp of 7 is now only one interval
    // ahead instead of two, and it is no longer due.
    EXPECT_EQ(searches.Due(Now + SavedSearches::RunEvery), (std::vector<int>{3, 5, 6}));
}

TEST(SavedSearches, NewSearchesTakeTheNextIdAndOthersReplaceTheirOwn) {
    SavedSearches searches;
    searches.Load({{.SearchID = 4, .Name = L"Clocks"}});
    // The highest loaded id is 4, so the new search gets 5. An id that is given must exist: 9 is
    // refused with null instead of being added.
    EXPECT_EQ(searches.Put({.Name = L"Lamps"})->SearchID, 5);
    EXPECT_EQ(searches.Put({.SearchID = 4, .Name = L"Old clocks"})->Name, L"Old clocks");
    EXPECT_EQ(searches.Put({.SearchID = 9, .Name = L"Gone"}), nullptr);
    EXPECT_TRUE(searches.Remove(4));
    EXPECT_FALSE(searches.Remove(4));
    EXPECT_EQ(searches.All().size(), 1u);
}

}  // namespace
}  // namespace gavelon
