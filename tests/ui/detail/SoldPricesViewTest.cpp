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
    view.SetAsker([&](std::size_t site, std::wstring, auto answered) {
        askedSite = site;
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
    view.SetAsker([&](std::size_t, std::wstring, auto answered) { waiting.push_back(answered); });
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

}  // namespace
}  // namespace gavelon
