// Row health through the whole program: the sample eBay's failing items, read by the real HTTP
// agent, kept in the real database and shown in the window offscreen.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "SampleEbayWindow.h"
#include "TimeZone.h"
#include "core/list/RowHealth.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

std::string ItemPageTarget(const std::string& number) {
    return "/ws/eBayISAPI.dll?ViewItem&item=" + number + "&rd=1";
}

// Every fact cell of a row that holds no facts.
void ExpectNoFacts(const std::vector<std::wstring>& cells) {
    for (int column = ItemNameColumn; column < TimeLeftColumn; ++column) {
        EXPECT_EQ(cells[column], NoFactText) << "column " << column;
    }
}

std::vector<std::wstring> RowTexts(WatchListWindow& window, int row) {
    std::vector<std::wstring> cells;
    for (int column = 0; column < WatchListColumnCount; ++column) {
        cells.push_back(window.Window().Panel().Grid().ShownText(row - 1, column));
    }
    return cells;
}

class RowHealthThroughSampleEbayTest : public SampleEbayWindowTest {
protected:
    // Waits until the sample eBay has been asked for `number`'s page `times` times in all.
    bool WaitForAsks(const std::string& number, std::size_t times) {
        return QTest::qWaitFor(
            [&] {
                std::size_t asked = 0;
                for (const std::string& request : m_proxy.Requests()) {
                    asked += request.find("item=" + number + "&") != std::string::npos;
                }
                return asked >= times;
            },
            10000);
    }
};

struct NeverShownCase {
    const char* name;
    const char* number;
};

class NeverShownItemTest : public RowHealthThroughSampleEbayTest,
                           public ::testing::WithParamInterface<NeverShownCase> {};

// eBay's 404, its invalid-item and removed-item pages: the row is no ended auction with 0.00 and
// FREE, and neither the database nor a restart makes it one.
TEST_P(NeverShownItemTest, ShowsNoLongerOnEbayWithoutFactsAndKeepsItAfterARestart) {
    const std::string number = GetParam().number;
    const std::int64_t now = m_proxy.StartTime();
    const auto expectNeverShown = [](WatchListWindow& window) {
        ASSERT_EQ(Grid(window).Model().rowCount(), 1);
        const auto cells = RowTexts(window, 1);
        ExpectNoFacts(cells);
        EXPECT_EQ(cells[TimeLeftColumn], L"No longer on eBay");
        EXPECT_TRUE(Failed(window, 1));
        EXPECT_EQ(ItemNumberTip(window, 1), L"Not read yet: eBay no longer shows this item.");
        EXPECT_TRUE(window.Alerts().OpenAlerts().empty());
    };
    {
        auto window = Open(now);
        Add(*window, number.c_str());
        expectNeverShown(*window);
    }
    // As stored, before the start-up refresh asks eBay again.
    auto window = Open(now);
    expectNeverShown(*window);
    ASSERT_TRUE(WaitForAsks(number, 2));
    WaitForReads(*window);
    expectNeverShown(*window);
}

INSTANTIATE_TEST_SUITE_P(SampleItems, NeverShownItemTest,
                         ::testing::Values(NeverShownCase{"NotFound", "200000000009"},
                                           NeverShownCase{"Invalid", "200000000010"},
                                           NeverShownCase{"Removed", "200000000011"},
                                           NeverShownCase{"UnknownNumber", "299999999999"}),
                         [](const auto& info) { return info.param.name; });

struct LaterFailureCase {
    const char* name;
    std::function<void(SampleEbayProxy&)> makeFail;
    std::wstring reason;
    std::wstring timeLeft;  // a minute after the good read
};

const char* const LampNumber = "200000000001";

void AnswerLampWith(SampleEbayProxy& proxy, sample::SampleResponse response) {
    proxy.Pages().SetPage("cgi.ebay.com", ItemPageTarget(LampNumber), std::move(response));
}

class LaterFailureTest
    : public RowHealthThroughSampleEbayTest,
      public ::testing::WithParamInterface<std::tuple<LaterFailureCase, const char*>> {};

// The lamp reads, then eBay fails it: the row keeps the facts read, shows the warning mark and
// says why and when it was last read, also after a restart.
TEST_P(LaterFailureTest, KeepsTheFactsWithAWarningAndTheLastGoodRead) {
    const auto& [failure, zone] = GetParam();
    testing_support::ScopedTimeZone scopedZone(zone);
    const std::int64_t firstRead = m_proxy.StartTime();
    const std::wstring tip = L"The last refresh failed: " + failure.reason + L".\nLast read " +
                             EbayTimeText(firstRead) + L".";
    const auto expectFailedWithFacts = [&](WatchListWindow& window) {
        ASSERT_EQ(Grid(window).Model().rowCount(), 1);
        EXPECT_EQ(Cell(window, 1, ItemNameColumn), L"Brass Lamp");
        EXPECT_EQ(Cell(window, 1, BidColumn), L"US $45.50");
        EXPECT_EQ(Cell(window, 1, SellerColumn), L"brass_collector");
        EXPECT_EQ(Cell(window, 1, TimeLeftColumn), failure.timeLeft);
        EXPECT_TRUE(Failed(window, 1));
        EXPECT_EQ(ItemNumberTip(window, 1), tip);
    };
    {
        auto window = Open(firstRead);
        Add(*window, LampNumber);
        ASSERT_FALSE(Failed(*window, 1));
        EXPECT_EQ(ItemNumberTip(*window, 1), L"Last read " + EbayTimeText(firstRead) + L".");

        failure.makeFail(m_proxy);
        m_now = firstRead + 60;
        window->Logic().RequestRefreshAll();
        WaitForReads(*window);
        expectFailedWithFacts(*window);
    }
    auto window = Open(firstRead + 60);
    expectFailedWithFacts(*window);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, LaterFailureTest,
    ::testing::Combine(
        ::testing::Values(
            LaterFailureCase{"ServerError",
                             [](SampleEbayProxy& proxy) {
                                 AnswerLampWith(proxy, {.status = 503, .body = "Busy"});
                             },
                             L"eBay could not be reached", L"2d 02h 59m"},
            // Nothing listens where the proxy was: no answer at all.
            LaterFailureCase{
                "NoAnswer", [](SampleEbayProxy&) { setenv("http_proxy", "http://127.0.0.1:9", 1); },
                L"eBay could not be reached", L"2d 02h 59m"},
            LaterFailureCase{"NotAnItemPage",
                             [](SampleEbayProxy& proxy) {
                                 AnswerLampWith(proxy, {.body = "<html>Sign in</html>"});
                             },
                             L"the page could not be read", L"2d 02h 59m"},
            // Gone from eBay: the facts stay, but it no longer counts down to an end.
            LaterFailureCase{"NotFound",
                             [](SampleEbayProxy& proxy) {
                                 AnswerLampWith(proxy, {.status = 404, .body = "Gone"});
                             },
                             L"eBay no longer shows this item", L"No longer on eBay"}),
        ::testing::Values("America/Los_Angeles", "Europe/Berlin", "Asia/Tokyo")),
    [](const auto& info) {
        std::string zone = std::get<1>(info.param);
        std::erase_if(zone, [](char c) { return c == '/' || c == '_'; });
        return std::get<0>(info.param).name + std::string("In") + zone;
    });

// Downloads in flight end at once; later tests download again however this one ends.
struct AbandonedTransfers {
    AbandonedTransfers() { AbandonAllTransfers(); }
    ~AbandonedTransfers() { ResumeTransfers(); }
};

TEST_F(RowHealthThroughSampleEbayTest, AnItemThatNeverAnswersIsNotReadYetAndThenFailedNotEnded) {
    const std::string number = "200000000015";
    auto window = Open(m_proxy.StartTime());
    Enter(*window, number.c_str());
    ASSERT_TRUE(WaitForAsks(number, 1));
    // While the page hangs: no facts, no count-down.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Cell(*window, 1, TimeLeftColumn) == L"Not read yet"; }, 3000));
    auto cells = RowTexts(*window, 1);
    EXPECT_EQ(cells[ItemNumberColumn], L"200000000015");
    EXPECT_EQ(cells[ItemNameColumn], L"Reading\u2026");
    for (int column = EndTimeColumn; column < TimeLeftColumn; ++column) {
        EXPECT_EQ(cells[column], NoFactText) << "column " << column;
    }
    EXPECT_TRUE(window->Logic().Engine().Busy());

    const AbandonedTransfers abandoned;
    WaitForReads(*window);
    cells = RowTexts(*window, 1);
    ExpectNoFacts(cells);
    EXPECT_EQ(cells[TimeLeftColumn], L"Not read yet");
    EXPECT_TRUE(Failed(*window, 1));
    EXPECT_EQ(ItemNumberTip(*window, 1), L"Not read yet: eBay could not be reached.");
    EXPECT_TRUE(window->Alerts().OpenAlerts().empty());
}

}  // namespace
}  // namespace gavelon
