#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "RecordingOpener.h"
#include "SampleEbayProxy.h"
#include "SampleItems.h"
#include "core/ItemRefresh.h"
#include "core/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/WatchListWindow.h"

// The whole program on the sample eBay: real page reading through the HTTP agent (by way of
// http_proxy), the real database in a folder of its own, the window offscreen.
namespace gavelon {
namespace {

class SampleEbayWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::int64_t EndOf(const char* number) const {
        return sample::ItemEndTime(*sample::FindSampleItem(number), m_proxy.StartTime());
    }

    std::unique_ptr<WatchListWindow> Open(std::int64_t now) {
        WatchListSources sources;
        const std::filesystem::path folder = m_folder.path().toStdString();
        sources.Store =
            std::make_unique<TableWatchListStore>([folder](CItemTbl& items, CSettingTbl& settings) {
                return OpenDatabase(folder, items, settings);
            });
        sources.EbayNow = [now] { return now; };
        sources.Refresh = [](AuctionItem& item, const SiteInfo& site) {
            return RefreshItem(item, site);
        };
        sources.StartClockSync = [] {};
        auto opener = std::make_unique<testing::RecordingOpener>();
        m_opener = opener.get();
        sources.Browser = std::move(opener);
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        window->Window().resize(1100, 400);
        window->Start();
        return window;
    }

    static void Add(WatchListWindow& window, const char* number) {
        QLineEdit& entry = window.Window().Panel().ItemNumberEntry();
        entry.clear();
        QTest::keyClicks(&entry, QString::fromLatin1(number));
        QTest::keyClick(&entry, Qt::Key_Return);
        WaitForReads(window);
    }

    // Pages are read on worker threads; their results arrive as events.
    static void WaitForReads(WatchListWindow& window) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Logic().Engine().Busy(); }, 10000));
    }

    static std::wstring Cell(WatchListWindow& window, int row, int column) {
        return window.Window().Panel().Grid().Text(row, column);
    }

    SampleEbayProxy m_proxy;
    QTemporaryDir m_folder;
    testing::RecordingOpener* m_opener = nullptr;
};

TEST_F(SampleEbayWindowTest, AddedItemShowsItsPageAndSurvivesARestart) {
    const std::int64_t now = m_proxy.StartTime();
    {
        auto window = Open(now);
        Add(*window, "200000000001");
        ASSERT_EQ(window->Window().Panel().Grid().RowCount(), 2);
        EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Brass Lamp");
        EXPECT_NE(Cell(*window, 1, BidColumn).find(L"45.50"), std::wstring::npos);
        EXPECT_EQ(Cell(*window, 1, NumberOfBidsColumn), L"12");
        EXPECT_EQ(Cell(*window, 1, ReserveMetColumn), L"Yes");
        EXPECT_EQ(Cell(*window, 1, SellerColumn), L"brass_collector");
        EXPECT_EQ(Cell(*window, 1, TimeLeftColumn), L"2d 03h 00m");
    }
    auto window = Open(now);
    ASSERT_EQ(window->Window().Panel().Grid().RowCount(), 2);
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Brass Lamp");
}

TEST_F(SampleEbayWindowTest, AmountsSortByValueWithNotAvailableLast) {
    auto window = Open(m_proxy.StartTime());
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
    auto window = Open(EndOf("200000000005") - 120);
    WatchListPanel& panel = window->Window().Panel();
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
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0],
              L"http://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=200000000005&rd=1");
    alert->close();
}

}  // namespace
}  // namespace gavelon
