// The "Sells for" column's values: kept answers read from the list's file, the rest asked of
// eBay one at a time within the budget of pages, on an injected clock.
#include "core/sold/SellsFor.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gavelon {
namespace {

constexpr std::int64_t Start = 1'800'000'000;

SearchMatch SoldFor(double price) {
    SearchMatch match;
    match.Outcome = ListingOutcome::Sold;
    match.Bid = price;
    match.Currency = L"EUR";
    match.EndedOn = {2026, 12, 1};
    return match;
}

// A list file with its Item table, and the worker and window queues run when the test says.
class SellsForTest : public testing::Test {
protected:
    SellsForTest()
        : m_path(std::filesystem::temp_directory_path() /
                 ("gavelon-sells-for-" + std::to_string(getpid()) + ".db")) {
        std::filesystem::remove(m_path);
        sqlite3* db = nullptr;
        sqlite3_open(m_path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY)", nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
        prices.SetDatabase(m_path.string());
    }
    ~SellsForTest() override { std::filesystem::remove(m_path); }

    // A page's answer: the words' price, the median of one sold listing.
    FoundMatches Read(const SearchQuery& query, std::int64_t at) {
        read.push_back({query.Keywords, at});
        if (failing) {
            return {.Outcome = SearchOutcome::Unreachable};
        }
        return {.Outcome = SearchOutcome::Found, .Matches = {SoldFor(price)}};
    }

    // Everything queued runs, the workers' first, until nothing is left.
    void RunQueued() {
        while (!worker.empty() || !window.empty()) {
            for (auto queued = std::exchange(worker, {}); auto& task : queued) {
                task();
            }
            for (auto queued = std::exchange(window, {}); auto& task : queued) {
                task();
            }
        }
    }

    // Each second: the column's tick, then what it queued.
    void RunFor(std::int64_t seconds) {
        for (std::int64_t i = 0; i < seconds; ++i) {
            ++now;
            column.Tick();
            RunQueued();
        }
    }

    static std::vector<SellsForQuestion> Items(int count) {
        std::vector<SellsForQuestion> items;
        for (int i = 1; i <= count; ++i) {
            items.push_back({i, 7, L"lampe " + std::to_wstring(i)});
        }
        return items;
    }

    struct Page {
        std::wstring words;
        std::int64_t at;
    };

    std::filesystem::path m_path;
    std::int64_t now = Start;
    double price = 40;
    bool failing = false;
    std::vector<Page> read;
    std::vector<std::function<void()>> worker;
    std::vector<std::function<void()>> window;
    std::map<std::int64_t, std::optional<SellsForValue>> shown;
    SoldPricesOnFile prices{
        [this] { return now; },
        [this](const SearchQuery& query, std::int64_t at) { return Read(query, at); }};
    SellsFor column{
        prices, [this] { return now; },
        [this](std::function<void()> task) { worker.push_back(std::move(task)); },
        [this](std::function<void()> task) { window.push_back(std::move(task)); },
        [this](std::int64_t itemId, std::optional<SellsForValue> value) { shown[itemId] = value; }};
};

// A list of forty without answers, each page taking half a minute: never two questions out at
// once, pages at least the budget's gap apart and at most its count in any hour, every item
// answered in the end.
TEST_F(SellsForTest, AsksOneAtATimeWithinTheBudget) {
    column.Show(Items(40));
    EXPECT_TRUE(worker.size() == 1 && read.empty());  // the file is looked at, eBay is not
    RunQueued();
    EXPECT_EQ(shown.size(), 40u);
    EXPECT_FALSE(shown[1].has_value());
    for (int second = 1; second <= 2 * 3600; ++second) {
        ++now;
        column.Tick();
        ASSERT_LE(worker.size(), 1u) << second;
        if (second % 30 == 0) {
            RunQueued();
        }
    }
    ASSERT_EQ(read.size(), 40u);
    for (std::size_t i = 1; i < read.size(); ++i) {
        EXPECT_GE(read[i].at - read[i - 1].at, SoldPageBudget::MinimumGap) << i;
    }
    for (std::size_t i = SoldPageBudget::PagesPerHour; i < read.size(); ++i) {
        EXPECT_GE(read[i].at - read[i - SoldPageBudget::PagesPerHour].at, SoldPageBudget::Hour)
            << i;
    }
    EXPECT_EQ(shown[40], (SellsForValue{40, L"EUR"}));
}

struct KeptCase {
    const char* name;
    std::int64_t age;  // of the kept answer
    bool askedAgain;
};

const KeptCase KeptCases[] = {
    {"Fresh", 3600, false},
    {"ADayOld", SoldPrices::FreshFor, true},
    // Read "later" than now: the clock was set back, and the answer is not trusted.
    {"FromTheFuture", -600, true},
};

class SellsForKeptTest : public SellsForTest, public testing::WithParamInterface<KeptCase> {};

TEST_P(SellsForKeptTest, AKeptMedianShowsAtOnceAndOnlyAStaleOneIsAskedAgain) {
    const KeptCase& c = GetParam();
    now = Start - c.age;
    price = 25;
    ASSERT_EQ(prices.Ask(7, L"lampe 1", true).Outcome, SoldAnswerOutcome::Read);
    read.clear();
    now = Start;
    price = 30;
    column.Show(Items(1));
    RunQueued();
    EXPECT_EQ(shown[1], (SellsForValue{25, L"EUR"}));
    RunFor(SoldPageBudget::MinimumGap + 1);
    EXPECT_EQ(read.size(), c.askedAgain ? 1u : 0u);
    EXPECT_EQ(shown[1], (SellsForValue{c.askedAgain ? 30.0 : 25.0, L"EUR"}));
}

INSTANTIATE_TEST_SUITE_P(Ages, SellsForKeptTest, testing::ValuesIn(KeptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The detail pane took the budget's page: the column's question waits for the moment the
// budget names instead of trying every second.
TEST_F(SellsForTest, AQuestionTurnedAwayWaitsForTheBudgetsMoment) {
    ASSERT_EQ(prices.Ask(7, L"other words", true).Outcome, SoldAnswerOutcome::Read);
    column.Show(Items(1));
    RunQueued();
    int asked = 0;
    for (std::int64_t second = 1; second <= SoldPageBudget::MinimumGap; ++second) {
        ++now;
        column.Tick();
        asked += static_cast<int>(worker.size());
        RunQueued();
    }
    EXPECT_LE(asked, 2);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].at, Start + SoldPageBudget::MinimumGap);
    EXPECT_EQ(shown[1], (SellsForValue{40, L"EUR"}));
}

TEST_F(SellsForTest, HiddenItAsksNothingAndAFailureIsNotRepeated) {
    column.Show(Items(3));
    RunQueued();
    failing = true;
    RunFor(1);
    ASSERT_EQ(read.size(), 1u);
    column.Hide();
    RunFor(SoldPageBudget::Hour);
    EXPECT_EQ(read.size(), 1u);
    // Shown again: the failed one is asked once more, with the others.
    failing = false;
    column.Show(Items(3));
    RunFor(SoldPageBudget::Hour);
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(shown[1], (SellsForValue{40, L"EUR"}));
}

// An item gone from the list is not asked; one whose words changed is asked by its new ones.
TEST_F(SellsForTest, FollowsTheListsItemsAndTheirWords) {
    column.Show(Items(2));
    RunQueued();
    std::vector<SellsForQuestion> changed = {{2, 7, L"brass lamp"}};
    column.Show(changed);
    RunQueued();
    RunFor(3 * SoldPageBudget::MinimumGap);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].words, L"brass lamp");
}

}  // namespace
}  // namespace gavelon
