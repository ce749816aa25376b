// The detail pane's sold prices against the sample eBay, which answers sold-items searches:
// asked on a worker, kept in the list's file, the median handed to My Max, the words kept.
#include <QLocale>

#include <mutex>
#include <thread>
#include <vector>

#include "SampleEbayWindow.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

class SampleEbaySoldTest : public SampleEbayWindowTest {
protected:
    // Selects the only row and waits for the pane's sold prices to answer.
    static SoldPricesView& ShowOnlyRow(WatchListWindow& window) {
        WatchListGrid& grid = Grid(window);
        grid.selectionModel()->select(
            grid.model()->index(0, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        SoldPricesView& sold = window.Window().Detail().Sold();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sold.Counts().text().isEmpty(); }, 10000));
        return sold;
    }

    static QString Money(double amount) { return QLocale().toString(amount, 'f', 2); }
};

TEST_F(SampleEbaySoldTest, MedianBecomesMyMaxAndEditedWordsAreKept) {
    SoldPricesOnFile soldPrices([this] { return m_now; });
    m_soldPrices = &soldPrices;
    const std::int64_t now = m_proxy.StartTime();
    std::int64_t itemId = 0;
    {
        auto window = Open(now);
        Add(*window, "200000000001");
        SoldPricesView& sold = ShowOnlyRow(*window);
        // "Brass Lamp": the sample's three sold auctions and one unsold.
        EXPECT_EQ(sold.WordsField().text(), QStringLiteral("Brass Lamp"));
        EXPECT_EQ(sold.State().text(), QStringLiteral("Read now."));
        EXPECT_EQ(sold.Counts().text(), QStringLiteral("3 sold, 1 ended unsold"));
        for (const double figure : {45.5, 37.75, 53.75, 30.0, 62.0, 44.5}) {
            EXPECT_TRUE(sold.Figures().text().contains(Money(figure) + QStringLiteral(" USD")))
                << figure << ' ' << sold.Figures().text().toStdString();
        }
        // Its listings, newest first, and their plot against the item's bid.
        window->Window().Detail().Tabs().setCurrentWidget(&sold);
        ASSERT_EQ(sold.ListingRows().rowCount(), 4);
        EXPECT_EQ(sold.Chart().SoldPoints().count(), 3);
        EXPECT_EQ(sold.Chart().UnsoldPoints().count(), 1);
        const AuctionItem& facts =
            window->Logic().Items().Find(window->Window().Detail().Choices().ItemId())->Facts;
        ASSERT_EQ(sold.Chart().BidLine().count(), 2);
        EXPECT_EQ(sold.Chart().BidLine().at(0).y(), facts.CurrentBid);
        QTableView& listings = sold.Listings();
        listings.setCurrentIndex(listings.model()->index(0, SoldListingsModel::TitleColumn));
        QTest::keyClick(&listings, Qt::Key_Return);
        ASSERT_FALSE(m_opener->opened.empty());
        EXPECT_EQ(m_opener->opened.back(), L"https://www.ebay.com/itm/210000000001");

        ASSERT_TRUE(sold.UseAsMyMaxButton().isEnabled());
        QTest::mouseClick(&sold.UseAsMyMaxButton(), Qt::LeftButton);
        itemId = window->Window().Detail().Choices().ItemId();
        ASSERT_NE(window->Logic().Items().Find(itemId), nullptr);
        EXPECT_EQ(window->Logic().Items().Find(itemId)->Choices.MyMax, 45.5);

        // Words that match nothing: no median to hand on. Pages are asked 20 seconds apart.
        m_now += 30;
        sold.WordsField().selectAll();
        QTest::keyClicks(&sold.WordsField(), QStringLiteral("copper kettle"));
        QTest::keyClick(&sold.WordsField(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sold.Counts().text() == QStringLiteral("0 sold, 0 ended unsold"); },
            10000));
        EXPECT_FALSE(sold.UseAsMyMaxButton().isEnabled());
        EXPECT_EQ(SoldPricesView::RememberedWords(L"200000000001"),
                  QStringLiteral("copper kettle"));
        window->FinishSaving();
    }
    // After a restart: the edited words are asked again, answered from the list's file, and
    // My Max was stored.
    auto window = Open(now + 120);
    SoldPricesView& sold = ShowOnlyRow(*window);
    EXPECT_EQ(sold.WordsField().text(), QStringLiteral("copper kettle"));
    EXPECT_TRUE(sold.State().text().startsWith(QStringLiteral("Kept from ")))
        << sold.State().text().toStdString();
    ASSERT_NE(window->Logic().Items().Find(itemId), nullptr);
    EXPECT_EQ(window->Logic().Items().Find(itemId)->Choices.MyMax, 45.5);
    // The first answer's listings were kept in the file with it; My Max is a line now.
    sold.WordsField().selectAll();
    QTest::keyClicks(&sold.WordsField(), QStringLiteral("Brass Lamp"));
    QTest::keyClick(&sold.WordsField(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sold.ListingRows().rowCount() == 4; }, 10000));
    EXPECT_TRUE(sold.State().text().startsWith(QStringLiteral("Kept from ")));
    ASSERT_EQ(sold.Chart().MyMaxLine().count(), 2);
    EXPECT_EQ(sold.Chart().MyMaxLine().at(0).y(), 45.5);
}

// The "Sells For" column asks nothing while hidden; shown, it asks each item in the background,
// one page at a time and the budget's gap apart on the eBay clock, and shows each median.
TEST_F(SampleEbaySoldTest, TheSellsForColumnAsksItsItemsOneAtATimeOnceShown) {
    std::mutex pagesLock;
    std::vector<std::int64_t> pages;  // when each sold page was read
    bool onTheWindowsThread = false;
    const std::thread::id windowThread = std::this_thread::get_id();
    SoldPricesOnFile soldPrices([this] { return m_now; },
                                [&](const SearchQuery& query, std::int64_t now) {
                                    {
                                        const std::lock_guard lock(pagesLock);
                                        pages.push_back(now);
                                        onTheWindowsThread |=
                                            std::this_thread::get_id() == windowThread;
                                    }
                                    return ReadSoldSearchPage(query, now);
                                });
    m_soldPrices = &soldPrices;
    auto window = Open(m_proxy.StartTime());
    Add(*window, "200000000001");
    Add(*window, "200000000005");
    WatchListGrid& grid = Grid(*window);
    EXPECT_FALSE(grid.ColumnShown(SellsForColumn));
    m_now += 60;
    QTest::qWait(1500);
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(Cell(*window, 1, SellsForColumn), L"");

    grid.ShowColumn(SellsForColumn, true);
    // "Brass Lamp": a median of 45.50 over three sold; "Tin Robot": the one sold at 18.00.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Cell(*window, 1, SellsForColumn) == (Money(45.5) + " USD").toStdWString(); },
        10000));
    QTest::qWait(1500);
    EXPECT_EQ(Cell(*window, 2, SellsForColumn), L"");  // the budget's gap has not passed
    m_now += SoldPageBudget::MinimumGap;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Cell(*window, 2, SellsForColumn) == (Money(18) + " USD").toStdWString(); },
        10000));
    const std::lock_guard lock(pagesLock);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_GE(pages[1] - pages[0], SoldPageBudget::MinimumGap);
    EXPECT_FALSE(onTheWindowsThread);
    // By value, not by text.
    EXPECT_EQ(grid.Model().data(grid.Model().index(0, SellsForColumn), WatchListModel::SortRole),
              QVariant(45.5));
}

}  // namespace
}  // namespace gavelon
