#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ui/detail/SoldPricesView.h"

namespace gavelon {
namespace {

struct StateCase {
    const char* name;
    SoldAnswerOutcome outcome;
    bool withPrices;
    const char* stateStart;
    bool counts;
    bool useAsMyMax;
};

const StateCase StateCases[] = {
    {"Read", SoldAnswerOutcome::Read, true, "Read now.", true, true},
    {"KeptWithoutPrices", SoldAnswerOutcome::Kept, false, "Kept from ", true, false},
    {"Waiting", SoldAnswerOutcome::Waiting, false, "Waiting for the budget of pages until ", false,
     false},
    {"Unreachable", SoldAnswerOutcome::Unreachable, false, "eBay could not be reached.", false,
     false},
    {"Unreadable", SoldAnswerOutcome::Unreadable, false, "eBay's answer could not be read.", false,
     false},
};

AuctionItem ItemNamed(const wchar_t* number, const wchar_t* name) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = name;
    item.Domain = L"ebay.de";
    return item;
}

class SoldPricesViewStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(SoldPricesViewStateTest, ShowsTheAnswersState) {
    const StateCase& c = GetParam();
    SoldPricesView view;
    std::size_t askedSite = 99;
    bool askedAuctionsOnly = false;
    view.SetAsker([&](std::size_t site, std::wstring, bool auctionsOnly, auto answered) {
        askedSite = site;
        askedAuctionsOnly = auctionsOnly;
        SoldPriceAnswer answer;
        answer.Outcome = c.outcome;
        answer.ReadAt = answer.RetryAt = 1'797'444'000;
        answer.Statistics.Sold = 2;
        answer.Statistics.Currency = L"EUR";
        if (c.withPrices) {
            answer.Statistics.Prices = PriceSpread{2, 15, 12.5, 17.5, 10, 20};
        }
        answered(answer);
    });
    view.Show(1, ItemNamed(L"110000000001", L"Messinglampe"));
    EXPECT_EQ(askedSite, 7U);  // Germany's row of the site table
    EXPECT_TRUE(askedAuctionsOnly);
    EXPECT_TRUE(view.State().text().startsWith(QString::fromUtf8(c.stateStart)))
        << view.State().text().toStdString();
    EXPECT_EQ(!view.Counts().text().isEmpty(), c.counts);
    EXPECT_EQ(view.UseAsMyMaxButton().isEnabled(), c.useAsMyMax);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SoldPricesViewStateTest, testing::ValuesIn(StateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A slow answer for the item shown before must not show for the one shown now.
TEST(SoldPricesViewTest, AnEarlierItemsLateAnswerIsDropped) {
    SoldPricesView view;
    std::vector<std::function<void(const SoldPriceAnswer&)>> waiting;
    view.SetAsker(
        [&](std::size_t, std::wstring, bool, auto answered) { waiting.push_back(answered); });
    view.Show(1, ItemNamed(L"110000000001", L"Brass Lamp"));
    view.Show(2, ItemNamed(L"110000000002", L"Tin Robot"));
    ASSERT_EQ(waiting.size(), 2U);
    SoldPriceAnswer late;
    late.Outcome = SoldAnswerOutcome::Read;
    late.Statistics.Sold = 5;
    late.Statistics.Prices = PriceSpread{5, 40, 30, 50, 20, 60};
    waiting[0](late);
    EXPECT_TRUE(view.Counts().text().isEmpty());
    EXPECT_FALSE(view.UseAsMyMaxButton().isEnabled());
    SoldPriceAnswer own;
    own.Outcome = SoldAnswerOutcome::Read;
    waiting[1](own);
    EXPECT_EQ(view.Counts().text(), QStringLiteral("0 sold, 0 ended unsold"));
}

struct SearchCase {
    const char* name;
    SearchQuery query;
};

const SearchCase SearchCases[] = {
    {"GermanAuctions", {.Keywords = L"Messinglampe", .Site = 7, .AuctionsOnly = true}},
    {"EveryKindInTheUnitedStates", {.Keywords = L"brass lamp", .Site = 0, .AuctionsOnly = false}},
};

class SoldPricesViewSearchTest : public testing::TestWithParam<SearchCase> {};

// A search is asked as it stands, again each time it shows, and has no item to take a median.
TEST_P(SoldPricesViewSearchTest, AsksTheSearchAsGivenWithNoMyMax) {
    const SearchQuery& query = GetParam().query;
    SoldPricesView view;
    std::vector<SearchQuery> asked;
    view.SetAsker([&](std::size_t site, std::wstring words, bool auctionsOnly, auto answered) {
        asked.push_back({.Keywords = words, .Site = site, .AuctionsOnly = auctionsOnly});
        SoldPriceAnswer answer;
        answer.Outcome = SoldAnswerOutcome::Read;
        answer.Statistics.Sold = 2;
        answer.Statistics.Prices = PriceSpread{2, 15, 12.5, 17.5, 10, 20};
        answered(answer);
    });
    view.ShowSearch(query);
    view.ShowSearch(query);
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[0], (SearchQuery{.Keywords = query.Keywords,
                                     .Site = query.Site,
                                     .AuctionsOnly = query.AuctionsOnly}));
    EXPECT_EQ(asked[1], asked[0]);
    EXPECT_EQ(view.WordsField().text(), QString::fromStdWString(query.Keywords));
    EXPECT_EQ(view.State().text(), QStringLiteral("Read now."));
    EXPECT_TRUE(view.UseAsMyMaxButton().isHidden());
}

// The field finishes on every loss of focus too; only changed words are asked again.
TEST(SoldPricesViewTest, FinishingTheWordsAsksOnlyWhenTheyChanged) {
    SoldPricesView view;
    std::vector<std::wstring> asked;
    view.SetAsker([&](std::size_t, std::wstring words, bool, auto) { asked.push_back(words); });
    view.ShowSearch({.Keywords = L"brass lamp"});
    emit view.WordsField().editingFinished();
    EXPECT_EQ(asked, std::vector<std::wstring>{L"brass lamp"});
    view.WordsField().setText(QStringLiteral("copper  kettle "));
    emit view.WordsField().editingFinished();
    emit view.WordsField().editingFinished();
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"brass lamp", L"copper kettle"}));
}

INSTANTIATE_TEST_SUITE_P(Searches, SoldPricesViewSearchTest, testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gavelon
