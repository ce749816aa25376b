// The sample eBay's search result pages, asked at the address the program builds and read back
// by the program's own reader: words, filters, order and each site's language and currency.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleEbay.h"
#include "base/SearchPageAddress.h"
#include "base/Utf8.h"
#include "parse/SearchPage.h"

namespace gavelon {
namespace {

// The one "now" of these tests: the sample, its clock and the reader all receive it, so a
// count-down on the page can be turned back into an exact end time.
constexpr std::int64_t Start = 1784662680;  // 2026-07-21T19:38:00Z, on a whole minute
constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Day = 24 * Hour;

// An expected match in short form, with the end given as seconds after Start so that the rows read
// like the count-downs on the pages.
struct Found {
    const wchar_t* item;
    const wchar_t* name;
    double bid;
    const wchar_t* currency;
    // -1 for a listing that has no bids to count, as the fixed price row shows. It differs from an
    // auction with 0 bids.
    int bids;
    std::int64_t endsAfter;  // 0: not shown
    const wchar_t* seller;
    bool auction;
};

struct SearchCase {
    const char* name;
    std::wstring words;
    std::size_t site;
    // 0 sets no limit: the first case uses it and still finds a clock at 600.00.
    double maxPrice;
    bool auctionsOnly;
    // Empty where the search should find nothing. The page itself must still be readable then.
    std::vector<Found> found;
};

void PrintTo(const SearchCase& c, std::ostream* out) {
    *out << c.name;
}

// Makes the full round trip: the query becomes an address, the sample answers it, and the reader
// turns the answer into matches. A fault in the address or in the page therefore shows up as wrong
// matches.
SearchPageReading Search(const SearchCase& c) {
    sample::SampleEbay ebay(Start);
    // A clock that stands still. If it moved on during the test, the time left would shrink and
    // the ends read back would no longer match.
    ebay.Moments().SetClock([] { return Start; });
    SearchQuery query;
    query.Keywords = c.words;
    query.Site = c.site;
    query.MaxPrice = c.maxPrice;
    query.AuctionsOnly = c.auctionsOnly;
    const std::string address = ToUtf8(SearchPageAddress(query));
    const std::string afterScheme = address.substr(std::string("http://").size());
    // The first slash after the scheme divides host from target, and the target keeps it. An
    // address without a path would give npos, and the second substr would then throw.
    const std::size_t slash = afterScheme.find('/');
    const sample::SampleResponse response =
        ebay.Respond({.host = afterScheme.substr(0, slash), .target = afterScheme.substr(slash)});
    EXPECT_EQ(response.status, 200);
    // The reader needs the site for the language and currency of the page, and the same Start to
    // turn the time left into an instant.
    return ReadSearchPage(FromUtf8(response.body), c.site, Start);
}

class SampleSearchPageTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SampleSearchPageTest, ReaderTakesTheMatchesBack) {
    const SearchCase& c = GetParam();
    const SearchPageReading reading = Search(c);
    ASSERT_TRUE(reading.Readable);
    ASSERT_EQ(reading.Matches.size(), c.found.size());
    for (std::size_t i = 0; i < c.found.size(); ++i) {
        const Found& f = c.found[i];
        SearchMatch expected;
        expected.ItemNumber = f.item;
        expected.Name = f.name;
        expected.Bid = f.bid;
        expected.Currency = f.currency;
        expected.Bids = f.bids;
        expected.EndUtc = f.endsAfter == 0 ? 0 : Start + f.endsAfter;
        expected.Seller = f.seller;
        expected.Auction = f.auction;
        // A live fixed-price listing is bought for its price.
        expected.BuyItNow = f.auction ? -1.0 : f.bid;
        expected.Source = SampleSource::Page;
        EXPECT_EQ(reading.Matches[i], expected) << "match " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Searches, SampleSearchPageTest,
    ::testing::Values(
        // Ending soonest first.
        SearchCase{"auctions ending soonest",
                   L"CLOCK",
                   0,
                   0,
                   true,
                   {{L"200000000007", L"Grandfather Clock", 600.00, L"USD", 9, 3 * Day,
                     L"slow_movers", true},
                    {L"200000000101", L"Mantel Clock", 87.50, L"USD", 6, 3 * Day + 4 * Hour,
                     L"clockwork_hall", true}}},
        // German words and amounts; the maximum price leaves the Standuhr out.
        SearchCase{"german site with a maximum price",
                   L"uhr",
                   7,
                   200,
                   true,
                   {{L"200000000002", L"Taschenuhr", 120.00, L"EUR", 5, Day + 2 * Hour,
                     L"time@keeper.example", true},
                    {L"200000000101", L"Kaminuhr", 87.50, L"EUR", 6, 3 * Day + 4 * Hour,
                     L"clockwork_hall", true}}},
        // Every word must be in the name; a listing sold by purchases is no auction.
        SearchCase{"fixed price when all formats are asked",
                   L"wool blanket",
                   14,
                   0,
                   false,
                   {{L"200000000102", L"Wool Blanket", 45.00, L"GBP", -1, 0, L"warm_home", false}}},
        SearchCase{"fixed price left out of auctions", L"wool blanket", 14, 0, true, {}},
        // "Quedan 1d 2h", "Quedan 3d".
        SearchCase{
            "spanish count-downs",
            L"reloj de",
            12,
            0,
            true,
            {{L"200000000002", L"Reloj de bolsillo", 120.00, L"EUR", 5, Day + 2 * Hour,
              L"time@keeper.example", true},
             {L"200000000007", L"Reloj de pie", 600.00, L"EUR", 9, 3 * Day, L"slow_movers", true},
             {L"200000000101", L"Reloj de chimenea", 87.50, L"EUR", 6, 3 * Day + 4 * Hour,
              L"clockwork_hall", true}}},
        // "6min" on ebay.fr.
        SearchCase{
            "french count-down in minutes",
            L"robot",
            6,
            0,
            true,
            {{L"200000000005", L"Robot en fer-blanc", 18.00, L"EUR", 7, 6 * 60, L"toybox", true}}},
        // An ended listing is no longer found.
        SearchCase{"ended listing", L"tea caddy", 0, 0, false, {}},
        // The words stay one value: "&_sop=9" neither ends them nor adds a parameter.
        SearchCase{"words that look like parameters", L"lamp&_sop=9", 0, 0, false, {}}));

// Both requests ask for the same word, so the path alone makes the difference. Sharing a suite
// name with the parameterised test is possible because those runs are registered with the prefix
// "Searches/".
TEST(SampleSearchPageTest, SearchesOnlyTheSearchPath) {
    sample::SampleEbay ebay(Start);
    EXPECT_EQ(ebay.Respond({.host = "www.ebay.com", .target = "/sch/other?_nkw=lamp"}).status, 404);
    EXPECT_EQ(ebay.Respond({.host = "www.ebay.com", .target = "/sch/i.html?_nkw=lamp"}).status,
              200);
}

}  // namespace
}  // namespace gavelon
