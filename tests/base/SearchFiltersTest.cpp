// The filters a search applies after reading, for both of its sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/SearchFilters.h"

namespace gavelon {
namespace {

// A fixed moment, so the results do not depend on when the tests run.
constexpr std::int64_t Now = 1784662680;

SearchMatch Match(std::wstring item, double bid, std::int64_t end, bool auction = true) {
    SearchMatch match;
    match.ItemNumber = std::move(item);
    match.Bid = bid;
    match.EndUtc = end;
    match.Auction = auction;
    return match;
}

// In these queries 0 for the price or the hours means that filter is off.
SearchQuery Query(double maxPrice, int endingWithinHours, bool auctionsOnly) {
    SearchQuery query;
    query.MaxPrice = maxPrice;
    query.EndingWithinHours = endingWithinHours;
    query.AuctionsOnly = auctionsOnly;
    return query;
}

std::vector<std::wstring> Items(const std::vector<SearchMatch>& matches) {
    std::vector<std::wstring> items;
    for (const SearchMatch& match : matches) {
        items.push_back(match.ItemNumber);
    }
    return items;
}

// The listings sit near the edges of the filters. Now + 7201 is one second past two hours, an end
// of 0 means not known and a bid of -1 means not shown. The order matters, as Items keeps it for
// the comparison.
const std::vector<SearchMatch> Found = {
    Match(L"ended", 5, Now),
    Match(L"in-an-hour", 5, Now + 3600),
    Match(L"in-two-hours", 20, Now + 7201),
    Match(L"end-not-shown", 5, 0),
    Match(L"bid-not-shown", -1, Now + 60),
    Match(L"fixed-price", 5, Now + 60, false),
};

struct FilterCase {
    const char* name;
    SearchQuery query;
    std::vector<std::wstring> kept;
};

// GoogleTest finds this by its name and prints the case with it. The case names hold spaces, so
// they could not serve as test names.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << c.name;
}

class SearchFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SearchFiltersTest, KeepsWhatTheQueryAsks) {
    // Works on a copy, because ApplySearchFilters removes matches in place and Found is shared by
    // the cases.
    std::vector<SearchMatch> matches = Found;
    ApplySearchFilters(matches, GetParam().query, Now);
    EXPECT_EQ(Items(matches), GetParam().kept);
}

// With two hours asked, Now + 7201 lies outside by a second; with a maximum of 5, the bid of 20
// goes.
INSTANTIATE_TEST_SUITE_P(
    Queries, SearchFiltersTest,
    ::testing::Values(
        FilterCase{"nothing asked",
                   Query(0, 0, false),
                   {L"ended", L"in-an-hour", L"in-two-hours", L"end-not-shown", L"bid-not-shown",
                    L"fixed-price"}},
        FilterCase{"auctions only",
                   Query(0, 0, true),
                   {L"ended", L"in-an-hour", L"in-two-hours", L"end-not-shown", L"bid-not-shown"}},
        // The end of the hour is within it; an ended listing and an unknown end are not.
        FilterCase{"ending within an hour",
                   Query(0, 1, false),
                   {L"in-an-hour", L"bid-not-shown", L"fixed-price"}},
        FilterCase{"ending within two hours", Query(0, 2, true), {L"in-an-hour", L"bid-not-shown"}},
        // The maximum itself is allowed; a bid not shown stays.
        FilterCase{"up to a price",
                   Query(5, 0, false),
                   {L"ended", L"in-an-hour", L"end-not-shown", L"bid-not-shown", L"fixed-price"}}));

}  // namespace
}  // namespace gavelon
