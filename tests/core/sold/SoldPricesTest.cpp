// Sold prices are kept in the list's file with their moment and used for a day before eBay's
// page is asked again, within the budget of pages.
#include "core/sold/SoldPrices.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "store/SoldPriceTbl.h"

namespace gavelon {
namespace {

// Drives SoldPrices with a clock the tests set by hand and a page reader that answers from memory,
// over a real SQLite file. An ask is answered from the stored table, from a page or with a wait,
// and the fixture's record of queries shows which asks reached the reader. Clock, price and
// failure flag are shared by reference, so a test sets them before it asks.
constexpr std::int64_t Start = 1'800'000'000;

// An older list file: the Item table but no SoldPrices table.
class OlderListFile {
public:
    // The process id in the path keeps test processes running at the same time off each other's
    // file.
    OlderListFile()
        : m_path(std::filesystem::temp_directory_path() /
                 ("gavelon-sold-" + std::to_string(getpid()) + ".db")) {
        // A file left under the same name would make CREATE TABLE fail and could bring old answers
        // into the test.
        std::filesystem::remove(m_path);
        sqlite3* db = nullptr;
        sqlite3_open(m_path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE Item (ItemID INTEGER PRIMARY KEY, ItemName TEXT)", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    ~OlderListFile() { std::filesystem::remove(m_path); }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

SearchMatch Sold(double price) {
    SearchMatch match;
    match.Outcome = ListingOutcome::Sold;
    match.Bid = price;
    match.Currency = L"USD";
    match.EndedOn = {2026, 12, 1};
    return match;
}

// The file is declared before the table, so it exists when the constructor opens it and is removed
// only after the table is destroyed.
class SoldPricesTest : public testing::Test {
protected:
    SoldPricesTest() { EXPECT_TRUE(table.Open(file.Path())); }

    SoldPrices::PageReader Reader() {
        return [this](const SearchQuery& query, std::int64_t) {
            // Recorded before the failure check, so a failed page counts as asked too.
            asked.push_back(query);
            if (failing) {
                return FoundMatches{.Outcome = SearchOutcome::Unreachable};
            }
            // With the price at 20 or more the third card is the highest, so the maximum tells
            // which page an answer came from.
            return FoundMatches{.Outcome = SearchOutcome::Found,
                                .Matches = {Sold(10), Sold(20), Sold(price)}};
        };
    }

    OlderListFile file;
    SoldPriceTbl table;
    std::int64_t now = Start;
    std::vector<SearchQuery> asked;
    bool failing = false;
    double price = 30;
};

// The steps share one SoldPrices and run in order, each relying on what the earlier ones stored
// and spent.
TEST_F(SoldPricesTest, AnAnswerServesForADayThenThePageIsAskedAgain) {
    SoldPrices prices(
        table, [this] { return now; }, Reader());
    struct Step {
        std::int64_t at;
        SoldAnswerOutcome outcome;
        std::int64_t readAt;
        double highest;
    };
    const Step steps[] = {
        {0, SoldAnswerOutcome::Read, Start, 30},
        {3600, SoldAnswerOutcome::Kept, Start, 30},
        {SoldPrices::FreshFor - 1, SoldAnswerOutcome::Kept, Start, 30},
        // The price has moved meanwhile: the new page's figures.
        {SoldPrices::FreshFor, SoldAnswerOutcome::Read, Start + SoldPrices::FreshFor, 40},
        // The clock set back before the stored moment: that answer is no longer trusted, and
        // the page goes once the budget's gap has passed on the new clock.
        {-10, SoldAnswerOutcome::Waiting, 0, -1},
        {10, SoldAnswerOutcome::Read, Start + 10, 40},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        now = Start + step.at;
        // The page shows 40 from the second step on, so a kept answer that still says 30 can't
        // have come from the reader.
        price = step.at == 0 ? 30 : 40;
        const SoldPriceAnswer answer = prices.Ask(0, L"brass lamp", true);
        EXPECT_EQ(answer.Outcome, step.outcome);
        EXPECT_EQ(answer.ReadAt, step.readAt);
        // A highest of -1 marks a step that has no figures to check.
        if (step.highest >= 0) {
            ASSERT_TRUE(answer.Statistics.Prices);
            EXPECT_EQ(answer.Statistics.Prices->Max, step.highest);
            EXPECT_EQ(answer.Statistics.Sold, 3);
        }
    }
    // Three of the six steps read a page: those at 0, at FreshFor and at 10.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], (SearchQuery{.Keywords = L"brass lamp", .Site = 0, .AuctionsOnly = true}));
}

TEST_F(SoldPricesTest, AnswersOutliveTheProgramAndKeepTheirKeyApart) {
    {
        SoldPrices prices(
            table, [this] { return now; }, Reader());
        EXPECT_EQ(prices.Ask(3, L"lampe", false).Outcome, SoldAnswerOutcome::Read);
    }
    // Well within FreshFor, so only the reopened table can supply the answer, as this SoldPrices
    // has read nothing yet.
    now += 600;
    SoldPriceTbl reopened;
    ASSERT_TRUE(reopened.Open(file.Path()));
    SoldPrices prices(
        reopened, [this] { return now; }, Reader());
    const SoldPriceAnswer kept = prices.Ask(3, L"lampe", false);
    EXPECT_EQ(kept.Outcome, SoldAnswerOutcome::Kept);
    EXPECT_EQ(kept.ReadAt, Start);
    EXPECT_EQ(kept.Statistics.Currency, L"USD");
    EXPECT_EQ(kept.Statistics.From, (CalendarDay{2026, 12, 1}));
    ASSERT_EQ(kept.Listings.size(), 3u);
    EXPECT_EQ(kept.Listings[2].Price, 30);
    EXPECT_TRUE(kept.Listings[2].Sold);
    // Another site, the auctions alone or other words are searches of their own.
    EXPECT_EQ(prices.Ask(4, L"lampe", false).Outcome, SoldAnswerOutcome::Read);
    // The page for site 4 was just taken, so without this step the next ask would have to wait.
    now += SoldPageBudget::MinimumGap;
    EXPECT_EQ(prices.Ask(3, L"lampe", true).Outcome, SoldAnswerOutcome::Read);
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(SoldPricesTest, PagesWaitForTheBudgetAndAFailureIsNotKept) {
    SoldPrices prices(
        table, [this] { return now; }, Reader());
    EXPECT_EQ(prices.Ask(0, L"one", true).Outcome, SoldAnswerOutcome::Read);
    now += 5;
    const SoldPriceAnswer waiting = prices.Ask(0, L"two", true);
    EXPECT_EQ(waiting.Outcome, SoldAnswerOutcome::Waiting);
    // Counted from the page taken at Start, not from the ask five seconds later.
    EXPECT_EQ(waiting.RetryAt, Start + SoldPageBudget::MinimumGap);
    // A kept answer needs no page.
    EXPECT_EQ(prices.Ask(0, L"one", true).Outcome, SoldAnswerOutcome::Kept);
    now = Start + SoldPageBudget::MinimumGap;
    failing = true;
    EXPECT_EQ(prices.Ask(0, L"two", true).Outcome, SoldAnswerOutcome::Unreachable);
    // A whole gap on, the budget allows a page whether or not the failed one was counted. Read
    // then shows that the failure was not stored as an answer.
    now += SoldPageBudget::MinimumGap;
    failing = false;
    EXPECT_EQ(prices.Ask(0, L"two", true).Outcome, SoldAnswerOutcome::Read);
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(SoldPricesTest, AnItemIsAskedByItsTellingWordsOnAWorker) {
    // Tasks are only queued here and run by hand, so each stage can be checked on one thread. The
    // queues and answers are declared outside the block because they must outlive the SoldPrices
    // in it.
    std::vector<std::function<void()>> worker;
    std::vector<std::function<void()>> window;
    std::vector<SoldPriceAnswer> answers;
    {
        SoldPrices prices(
            table, [this] { return now; }, Reader());
        const auto run = [&worker](std::function<void()> task) { worker.push_back(task); };
        const auto post = [&window](std::function<void()> task) { window.push_back(task); };
        prices.AskLater(0, L"NEW Brass Lamp with Shade!!", true, run, post,
                        [&answers](const SoldPriceAnswer& answer) { answers.push_back(answer); });
        EXPECT_TRUE(asked.empty());  // nothing on the caller's thread
        ASSERT_EQ(worker.size(), 1u);
        worker[0]();
        ASSERT_EQ(window.size(), 1u);
        EXPECT_TRUE(answers.empty());
        window[0]();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].Words, L"Brass Lamp Shade");
        EXPECT_EQ(answers[0].Outcome, SoldAnswerOutcome::Read);
        now += SoldPageBudget::MinimumGap;
        prices.AskLater(0, L"Brass Lamp", true, run, post,
                        [&answers](const SoldPriceAnswer& answer) { answers.push_back(answer); });
        // The reading itself runs while the asker still exists; only its delivery is left in the
        // window's queue.
        worker[1]();
    }
    // Answered after the asker is gone: not delivered.
    window[1]();
    EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace gavelon
