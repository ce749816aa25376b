// Searches through eBay's Browse API: the address every query makes, what an answer gives, and
// the sample eBay's answers to each filter over loopback.
#include "api/SearchFromApi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BrowseApi.h"
#include "GermanLocale.h"
#include "SampleEbay.h"
#include "SampleServer.h"
#include "ScopedEnvironment.h"

namespace gavelon {
namespace {

// 2026-12-16 18:00:00 UTC.
constexpr std::int64_t Now = 1'797'444'000;

// The filters stand in a fixed order inside one filter parameter, which is left out when there is
// nothing to filter. Three hours from Now, 18:00, gives an end of 21:00, and the currency follows
// the site: EUR for row 7, GBP for row 14. The lamp case for row 7 leaves AuctionsOnly unset and
// still gets the auction filter, so that is the default.
TEST(ApiSearchTargetTest, EveryValueIsEncodedAndEachFilterAsked) {
    const struct {
        SearchQuery query;
        const char* target;
    } cases[] = {
        {{.Keywords = L"pocket watch", .AuctionsOnly = false},
         "/buy/browse/v1/item_summary/search?q=pocket%20watch&limit=100"},
        {{.Keywords = L"lamp", .Site = 7, .MaxPrice = 12.5, .EndingWithinHours = 3},
         "/buy/browse/v1/item_summary/search?q=lamp&limit=100&filter=buyingOptions%3A%7BAUCTION%"
         "7D%2Cprice%3A%5B..12.5%5D%2CpriceCurrency%3AEUR%2CitemEndDate%3A%5B..2026-12-16T21%3A00%"
         "3A00Z%5D"},
        // Words that would end the value, start another or cut the address stay words.
        {{.Keywords = L"a&filter=price:[..1]#x/?%", .AuctionsOnly = false},
         "/buy/browse/v1/item_summary/search?q=a%26filter%3Dprice%3A%5B..1%5D%23x%2F%3F%25&limit="
         "100"},
        {{.Keywords = L"Kupferkessel \u00fc", .Site = 14, .MaxPrice = 3, .AuctionsOnly = false},
         "/buy/browse/v1/item_summary/search?q=Kupferkessel%20%C3%BC&limit=100&filter=price%3A%5B."
         ".3%5D%2CpriceCurrency%3AGBP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApiSearchTarget(c.query, Now), c.target);
    }
}

// No value in matches means the answer must be refused as unreadable; an empty list means a good
// answer that found nothing. Callers need the two kept apart.
struct AnswerCase {
    const char* name;
    std::string answer;
    std::optional<std::vector<SearchMatch>> matches;
};

// What the first case below must give. currentBidPrice becomes Bid and the fixed price becomes
// BuyItNow, as the item offers both; the end at 18:10 is Now plus 600 seconds. It must stay above
// AnswerCases, which copies it while the file's constants are set up in order.
const SearchMatch Watch{.ItemNumber = L"200000000002",
                        .Name = L"Pocket Watch",
                        .Bid = 120,
                        .Currency = L"USD",
                        .Bids = 3,
                        .EndUtc = Now + 600,
                        .Seller = L"tick&tock",
                        .Auction = true,
                        .Source = SampleSource::Api,
                        .Shipping = 8.5,
                        .BuyItNow = 250};

// Without a current bid, as for the spoons, the price goes into Bid and Auction stays false. Among
// the bad summaries, a bare 7, a number with a letter and one of 21 digits are dropped, while item
// 5 stays: its price of -1 is ignored and its count of -4 becomes 0. A total without a list is an
// empty result, but with neither the answer is refused.
const AnswerCase AnswerCases[] = {
    AnswerCase{"Auction",
               R"({"total":1,"itemSummaries":[{"legacyItemId":"200000000002",
                       "title":"Pocket Watch","buyingOptions":["AUCTION","FIXED_PRICE"],
                       "currentBidPrice":{"value":"120.00","currency":"USD"},
                       "price":{"value":"250.00","currency":"USD"},"bidCount":3,
                       "itemEndDate":"2026-12-16T18:10:00.000Z",
                       "seller":{"username":"tick&tock"},
                       "shippingOptions":[{"shippingCost":{"value":"8.50","currency":"USD"}}]}]})",
               std::vector{Watch}},
    AnswerCase{"BidWithCents",
               R"({"total":1,"itemSummaries":[{"legacyItemId":"9","title":"Kettle",
                       "buyingOptions":["AUCTION"],"currentBidPrice":{"value":"12.75",
                       "currency":"EUR"}}]})",
               std::vector{SearchMatch{.ItemNumber = L"9",
                                       .Name = L"Kettle",
                                       .Bid = 12.75,
                                       .Currency = L"EUR",
                                       .Auction = true,
                                       .Source = SampleSource::Api}}},
    AnswerCase{"FixedPriceWithoutEnd",
               R"({"total":1,"itemSummaries":[{"legacyItemId":"7","title":"Spoons",
                       "buyingOptions":["FIXED_PRICE"],"price":{"value":"29.99","currency":"EUR"}}]})",
               std::vector{SearchMatch{.ItemNumber = L"7",
                                       .Name = L"Spoons",
                                       .Bid = 29.99,
                                       .Currency = L"EUR",
                                       .Source = SampleSource::Api}}},
    AnswerCase{"NoMatches", R"({"total":0,"limit":100,"offset":0})", std::vector<SearchMatch>{}},
    // A summary without a usable number is left out; the others stay.
    AnswerCase{
        "BadSummariesSkipped",
        R"({"total":3,"itemSummaries":[7,{"legacyItemId":"12a"},
                       {"legacyItemId":"123456789012345678901"},{"legacyItemId":"5",
                       "price":{"value":"-1","currency":"USD"},"bidCount":-4}]})",
        std::vector{SearchMatch{.ItemNumber = L"5", .Bids = 0, .Source = SampleSource::Api}}},
    AnswerCase{"NotJson", "<html>", std::nullopt}, AnswerCase{"NotAnObject", "[]", std::nullopt},
    AnswerCase{"SummariesNotAList", R"({"total":1,"itemSummaries":{}})", std::nullopt},
    AnswerCase{"NeitherListNorTotal", R"({"warnings":[]})", std::nullopt}};

// GoogleTest wants names that are unique and made of letters and digits, so the name field of
// every case must be too.
std::string AnswerName(const testing::TestParamInfo<AnswerCase>& info) {
    return info.param.name;
}

class SearchAnswerTest : public testing::TestWithParam<AnswerCase> {};

// Comparing the optionals whole checks both outcomes at once: two without a value are equal, and
// one with a list never equals one without.
TEST_P(SearchAnswerTest, TakesTheMatchesOrRefusesTheAnswer) {
    EXPECT_EQ(MatchesFromSearchAnswer(GetParam().answer), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Answers, SearchAnswerTest, testing::ValuesIn(AnswerCases), AnswerName);

// eBay writes amounts with a full stop whatever the user's locale.
class GermanSearchAnswerTest
    : public testing_support::UnderGermanLocale<testing::TestWithParam<AnswerCase>> {};

// A conversion that followed the locale would stop reading "12.75" at the full stop and give 12,
// which the BidWithCents case would show.
TEST_P(GermanSearchAnswerTest, TakesTheSameMatches) {
    EXPECT_EQ(MatchesFromSearchAnswer(GetParam().answer), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Answers, GermanSearchAnswerTest, testing::ValuesIn(AnswerCases),
                         AnswerName);

// Builds about 50 million characters of answer, far more than is kept. The count must come out at
// exactly the limit, so this holds only while MostApiMatches is no more than 5000.
TEST(SearchAnswerLimitsTest, HugeAnswersAreCutToSaneSizes) {
    std::string answer = R"({"total":5000,"itemSummaries":[)";
    for (int i = 0; i < 5000; ++i) {
        // The comma goes before every summary but the first, as JSON allows none after the last.
        answer += std::string(i ? "," : "") + R"({"legacyItemId":")" + std::to_string(i + 1) +
                  R"(","title":")" + std::string(10'000, 'x') + R"("})";
    }
    answer += "]}";
    const auto matches = MatchesFromSearchAnswer(answer);
    // Must stop the test when there is no value, as the lines below read through the optional.
    ASSERT_TRUE(matches);
    EXPECT_EQ(matches->size(), MostApiMatches);
    EXPECT_TRUE(std::all_of(matches->begin(), matches->end(),
                            [](const SearchMatch& m) { return m.Name.size() <= 400; }));
}

// The sample eBay applies each filter as eBay does.
class SampleSearchTest : public testing::Test {
protected:
    void SetUp() override {
        // Done before any request, so that proxy settings of the machine running the tests cannot
        // lead the requests away from the sample server.
        m_environment.RemoveProxySettings();
        ASSERT_GT(m_server.Start(), 0);
    }

    // Gives the item numbers in the order they were found, so comparisons with the result check
    // the order too. Each call opens a session of its own, and the end time is reckoned from the
    // sample's clock, not the machine's.
    std::vector<std::wstring> Found(const SearchQuery& query) {
        BrowseApiSession session(
            {std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)},
            m_server.ProxyUrl());
        const ApiSearchResult result = SearchFromApi(query, m_ebay.Moments().Now(), session);
        // EXPECT and not ASSERT, as a function that returns a value cannot use ASSERT. A failed
        // search therefore goes on and returns what matches there are.
        EXPECT_EQ(result.outcome, ApiOutcome::Read);
        std::vector<std::wstring> numbers;
        for (const SearchMatch& match : result.matches) {
            EXPECT_EQ(match.Source, SampleSource::Api);
            numbers.push_back(match.ItemNumber);
        }
        return numbers;
    }

    // The order matters: the server is built from m_ebay, so it must come after it, and being
    // destroyed in reverse order it goes first. The environment outlives both.
    testing_support::ScopedEnvironment m_environment;
    sample::SampleEbay m_ebay{Now};
    sample::SampleServer m_server{m_ebay, [](const std::string&) {}};
};

TEST_F(SampleSearchTest, EachFilterNarrowsTheMatches) {
    using Numbers = std::vector<std::wstring>;
    // "tin" is also in the Oil Painting's name.
    const Numbers tin{L"200000000005", L"200000000003", L"200000000013"};
    // The same three are expected for capitals and small letters, and with auctions only.
    EXPECT_EQ(Found({.Keywords = L"TIN", .AuctionsOnly = false}), tin);
    EXPECT_EQ(Found({.Keywords = L"tin", .AuctionsOnly = true}), tin);
    // AuctionsOnly is left at its default, true, here and in the next search, so each shows what
    // one more filter takes away from the three.
    EXPECT_EQ(Found({.Keywords = L"tin", .MaxPrice = 10}), Numbers{L"200000000013"});
    EXPECT_EQ(Found({.Keywords = L"tin", .EndingWithinHours = 1}), Numbers{L"200000000005"});
    // The spoons are found only when fixed prices are let in, so the empty result comes from the
    // filter and not from the words.
    EXPECT_EQ(Found({.Keywords = L"spoons", .AuctionsOnly = true}), Numbers{});
    EXPECT_EQ(Found({.Keywords = L"spoons", .AuctionsOnly = false}), Numbers{L"200000000004"});
    EXPECT_EQ(Found({.Keywords = L"tin robot", .Site = 7}), Numbers{L"200000000005"});
}

TEST_F(SampleSearchTest, SpentCallsSaySo) {
    // With no calls allowed the very first search is refused. The outcome must be Spent, so that
    // the user is not told that nothing was found.
    m_ebay.Api().SetQuota(0);
    BrowseApiSession session(
        {std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)},
        m_server.ProxyUrl());
    EXPECT_EQ(SearchFromApi({.Keywords = L"tin"}, Now, session).outcome, ApiOutcome::Spent);
}

}  // namespace
}  // namespace gavelon
