/*
 * Runs the whole window on pages fetched through m_proxy and checks what the user gets to see:
 * cell texts, pop-up alerts and the link handed to m_opener. Each test opens a window at a chosen
 * time, adds items by number and then reads the grid, where Cell counts rows from 1. Reads go on
 * beside the test, so after a paste of several or a refresh it has to wait before it looks at
 * cells or requests.
 */
#include <QApplication>

#include <map>
#include <string>
#include <vector>

#include "SampleEbayWindow.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

TEST_F(SampleEbayWindowTest, AddedItemShowsItsPageAndSurvivesARestart) {
    const std::int64_t now = m_proxy.StartTime();
    {
        // This block ends the first window's life before the second opens, so the two never hold
        // the list at the same time.
        auto window = Open(now);
        Add(*window, "200000000001");
        ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
        EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Brass Lamp");
        EXPECT_NE(Cell(*window, 1, BidColumn).find(L"45.50"), std::wstring::npos);
        EXPECT_EQ(Cell(*window, 1, NumberOfBidsColumn), L"12");
        EXPECT_EQ(Cell(*window, 1, ReserveMetColumn), L"Yes");
        EXPECT_EQ(Cell(*window, 1, SellerColumn), L"brass_collector");
        EXPECT_EQ(Cell(*window, 1, TimeLeftColumn), L"2d 03h 00m");
    }
    // Nothing is added this time: the row and its name can come only from what the first window
    // left behind.
    auto window = Open(now);
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Brass Lamp");
}

// A list on three sites: each item is read from its own, whatever the site box says later.
TEST_F(SampleEbayWindowTest, EachItemIsReadFromItsOwnSite) {
    auto window = Open(m_proxy.StartTime());
    WatchListPanel& panel = window->Window().Panel();
    Add(*window, "200000000101");  // a bare number: the site selected, the United States
    window->Logic().AddSeveralEntered(
        L"https://www.ebay.co.uk/itm/200000000102\n"
        L"https://www.ebay.de/itm/Blechdose/200000000103");
    // The text is read off the window's thread: the rows come after.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grid(*window).Model().rowCount() == 3; }, 5000));
    // Three rows mean the items are on the list, not that their pages have been read.
    WaitForReads(*window);
    // Neither a pasted address nor the paste of several switches the site box.
    EXPECT_EQ(panel.SiteBox().currentIndex(), static_cast<int>(UnitedStatesSite));

    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so the signal is emitted by hand.
    panel.SiteBox().setCurrentIndex(1);
    emit panel.SiteBox().activated(1);
    // Requests before this count were made while the box stood at its first site; those checked
    // below come from the refresh after it moved.
    const std::size_t before = m_proxy.Requests().size();
    window->Window().RefreshAction().trigger();
    WaitForReads(*window);

    const std::map<std::string, std::string> sites{
        {"200000000101", "ebay.com"}, {"200000000102", "ebay.co.uk"}, {"200000000103", "ebay.de"}};
    std::map<std::string, int> reads;
    const std::vector<std::string> requests = m_proxy.Requests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        for (const auto& [number, domain] : sites) {
            if (requests[i].find(number) != std::string::npos) {
                ++reads[number];
                const std::string host = requests[i].substr(0, requests[i].find('/'));
                EXPECT_TRUE(host == "cgi." + domain || host.starts_with("www." + domain + "."))
                    << requests[i];
            }
        }
    }
    // An entry exists only once its number was seen in a request, so a size of 3 means that the
    // refresh asked for all three items.
    EXPECT_EQ(reads.size(), 3u);
    std::map<std::wstring, std::wstring> shown;
    // Keyed by item number, so the order of the rows does not matter.
    for (int row = 1; row <= 3; ++row) {
        shown[Cell(*window, row, ItemNumberColumn)] = Cell(*window, row, SiteColumn);
    }
    EXPECT_EQ(shown, (std::map<std::wstring, std::wstring>{{L"200000000101", L"United States"},
                                                           {L"200000000102", L"United Kingdom"},
                                                           {L"200000000103", L"Germany"}}));
    // Each priced in its own site's currency.
    std::map<std::wstring, std::wstring> currencies;
    for (int row = 1; row <= 3; ++row) {
        currencies[Cell(*window, row, ItemNumberColumn)] = Cell(*window, row, CurrencyColumn);
    }
    EXPECT_EQ(currencies, (std::map<std::wstring, std::wstring>{{L"200000000101", L"US $"},
                                                                {L"200000000102", L"GBP"},
                                                                {L"200000000103", L"EUR"}}));
}

TEST_F(SampleEbayWindowTest, AmountsSortByValueWithNotAvailableLast) {
    auto window = Open(m_proxy.StartTime());
    // Item 200000000001, whose bid is 45.50, goes in third and has to come out in row 1.
    for (const char* number : {"200000000004", "200000000003", "200000000001", "200000000002"}) {
        Add(*window, number);
    }
    WatchListGrid& grid = window->Window().Panel().Grid();
    QTest::mouseClick(grid.Header().viewport(), Qt::LeftButton, {},
                      QPoint(grid.Header().sectionViewportPosition(BidColumn) + 5, 5));
    // By text it would be "N/A", "US $120.00", "US $250.00", "US $45.50".
    EXPECT_EQ(Cell(*window, 1, BidColumn), L"US $45.50");
    EXPECT_EQ(Cell(*window, 2, BidColumn), L"US $120.00");
    EXPECT_EQ(Cell(*window, 3, BidColumn), L"US $250.00");
    // A fixed-price listing shows no bid.
    EXPECT_EQ(Cell(*window, 4, BidColumn), L"N/A");
}

TEST_F(SampleEbayWindowTest, EndingItemRaisesOneAlertForTheSiteChosenThen) {
    // The window opens 120 seconds before the item ends, near enough for the alert to be up as
    // soon as Add returns.
    auto window = Open(EndOf("200000000005") - 120);
    WatchListPanel& panel = window->Window().Panel();
    panel.SiteBox().setCurrentIndex(7);
    emit panel.SiteBox().activated(7);
    Add(*window, "200000000005");
    ASSERT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    AlertPopup* alert = window->Alerts().OpenAlerts()[0];
    // The second reading comes from the German page.
    EXPECT_EQ(alert->ItemName(), QStringLiteral("Blechroboter"));
    // The site changes while the alert is open; its link must still lead to the German site, where
    // the item was added.
    panel.SiteBox().setCurrentIndex(0);
    emit panel.SiteBox().activated(0);
    QTest::qWait(600);  // the start-up refresh and a few ticks: no second alert
    EXPECT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    QTest::mouseClick(&alert->Link(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0], L"https://www.ebay.de/itm/200000000005");
    alert->close();
}

}  // namespace
}  // namespace gavelon
