/*
 * Drives the whole window against the sample eBay: items are typed in, read through the proxy, and
 * checked as the grid's cells show them or as the alerts that come up. The fixture's clock stands
 * still unless a test moves it, so times left can be compared as exact text. Every window of one
 * test opens on the same folder, which is what makes a restart testable.
 */
#include <QApplication>

#include "SampleEbayWindow.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

TEST_F(SampleEbayWindowTest, AddedItemShowsItsPageAndSurvivesARestart) {
    const std::int64_t now = m_proxy.StartTime();
    {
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
    // The first window is gone by the end of its block, so the name shown here comes from the
    // database, not from memory.
    auto window = Open(now);
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Brass Lamp");
}

TEST_F(SampleEbayWindowTest, AmountsSortByValueWithNotAvailableLast) {
    auto window = Open(m_proxy.StartTime());
    for (const char* number : {"200000000004", "200000000003", "200000000001", "200000000002"}) {
        Add(*window, number);
    }
    WatchListGrid& grid = window->Window().Panel().Grid();
    // The click lands 5 pixels inside the Bid section, in the coordinates of the header's
    // viewport, which is the widget that takes the mouse.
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
    auto window = Open(EndOf("200000000005") - 120);
    WatchListPanel& panel = window->Window().Panel();
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
    // test emits it as well.
    panel.SiteBox().setCurrentIndex(7);
    emit panel.SiteBox().activated(7);
    Add(*window, "200000000005");
    ASSERT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    AlertPopup* alert = window->Alerts().OpenAlerts()[0];
    // The second reading comes from the German page.
    EXPECT_EQ(alert->ItemName(), QStringLiteral("Blechroboter"));
    panel.SiteBox().setCurrentIndex(0);
    emit panel.SiteBox().activated(0);
    QTest::qWait(600);  // the start-up refresh and a few ticks: no second alert
    EXPECT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    QTest::mouseClick(&alert->Link(), Qt::LeftButton, {}, QPoint(5, 5));
    // The site was switched back before the click, yet the German address opens: the alert keeps
    // the address it was raised with.
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0], L"https://www.ebay.de/itm/200000000005");
    alert->close();
}

}  // namespace
}  // namespace gavelon
