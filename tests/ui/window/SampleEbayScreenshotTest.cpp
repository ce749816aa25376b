// A picture of the main window at 1440 px (room for the groups list and every column, My Max
// and Note among them) with rows in every health, read through the sample eBay, saved with the
// test artifacts.
#include <QApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>

#include "DarkPalette.h"
#include "SampleEbayWindow.h"
#include "core/list/RowHealth.h"
#include "ui/window/ThemeColours.h"
#include "ui/window/Translations.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

void AnswerWithServerError(SampleEbayProxy& proxy, const std::string& number) {
    proxy.Pages().SetPage("cgi.ebay.com", "/ws/eBayISAPI.dll?ViewItem&item=" + number + "&rd=1",
                          {.status = 503, .body = "Busy"});
}

TEST_F(SampleEbayWindowTest, ScreenshotWithHealthyFailedAndNeverReadRows) {
    const std::int64_t start = m_proxy.StartTime();
    auto window = Open(start, 1440);
    AnswerWithServerError(m_proxy, "200000000008");
    for (const char* number :
         {"200000000001", "200000000003", "200000000002", "200000000008", "200000000011"}) {
        Add(*window, number);
    }
    // The pocket watch was read; now eBay fails it.
    AnswerWithServerError(m_proxy, "200000000002");
    m_now = start + 90;
    window->Logic().RequestRefreshAll();
    WaitForReads(*window);

    WatchListGrid& grid = Grid(*window);
    ASSERT_EQ(grid.Model().rowCount(), 5);
    EXPECT_FALSE(Failed(*window, 1));
    EXPECT_TRUE(Failed(*window, 3));
    EXPECT_EQ(Cell(*window, 3, ItemNameColumn), L"Pocket Watch");
    EXPECT_EQ(Cell(*window, 4, TimeLeftColumn), L"Not read yet");
    EXPECT_EQ(Cell(*window, 5, TimeLeftColumn), L"No longer on eBay");
    // Every column, Time Left the last, fits in the window without scrolling.
    EXPECT_LE(grid.Header().sectionViewportPosition(TimeLeftColumn) +
                  grid.Header().sectionSize(TimeLeftColumn),
              grid.viewport()->width());

    // Nor is any text cut: a cut cell would have its full text as tooltip.
    for (int row = 0; row < grid.Shown().rowCount(); ++row) {
        for (int column = 0; column < WatchListColumnCount; ++column) {
            if (grid.isColumnHidden(column)) {
                continue;
            }
            const QModelIndex index = grid.Shown().index(row, column);
            const QString text = grid.Shown().Text(row, column);
            EXPECT_TRUE(text.isEmpty() || !grid.ToolTipAt(index).startsWith(text))
                << text.toStdString();
        }
    }

    window->Window().Panel().ItemNumberEntry().clear();
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(window->Window().grab().save(
        QStringLiteral(GAVELON_ARTIFACT_DIR "/main-window-health.png")));
}

// Items watched for a while: the tin robot's bid rose over the last hours before today's read.
TEST_F(SampleEbayWindowTest, ScreenshotWithTheDetailPane) {
    const std::int64_t start = m_proxy.StartTime();
    const char* const numbers[] = {"200000000001", "200000000005", "200000000002", "200000000003"};
    {
        const std::filesystem::path folder = m_folder.path().toStdString();
        TableWatchListStore store([folder](CItemTbl& items, CSettingTbl& settings) {
            return OpenDatabase(folder, items, settings);
        });
        ASSERT_TRUE(store.Open());
        ItemId itemId = 0;
        for (const char* number : numbers) {
            AuctionItem item;
            item.ItemID = ++itemId;
            item.eBayItemNumber = QString::fromLatin1(number).toStdWString();
            ASSERT_TRUE(store.InsertItem(item));
        }
        AuctionItem robot;
        robot.CurrencyUnit = L"US $";
        robot.BuyItNowPrice = -1;
        robot.Shipping = 4.5;
        robot.Quantity = 1;
        const std::pair<double, int> rises[] = {{4.0, 1},  {6.5, 2},  {8.0, 3},
                                                {11.0, 4}, {13.5, 5}, {16.0, 6}};
        std::int64_t readTime = start - 3 * 3600;
        for (const auto& [bid, bids] : rises) {
            robot.CurrentBid = bid;
            robot.NumberOfBids = bids;
            PriceSample sample = SampleOf(robot, readTime, SampleSource::Page, false);
            // Seen unchanged for a while before the next rise.
            ASSERT_TRUE(store.RecordSample(2, sample));
            sample.ReadTime = sample.SeenUntil = readTime + 900;
            ASSERT_TRUE(store.RecordSample(2, sample));
            readTime += 1800;
        }
    }
    auto window = Open(start, 1280);
    window->Window().resize(1280, 900);
    window->Logic().RequestRefreshAll();
    WaitForReads(*window);

    WatchListGrid& grid = Grid(*window);
    grid.selectionModel()->select(grid.model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DetailPane& pane = window->Window().Detail();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pane.ShowsItem() && pane.Samples().rowCount() == 7; }, 10000));
    EXPECT_EQ(pane.Facts().Text(ItemFactsView::Name), QStringLiteral("Tin Robot"));
    // Today's read, the last point, is the highest.
    EXPECT_EQ(pane.Chart().BidLine().points().back().y(), 18.0);
    EXPECT_EQ(pane.Chart().EndLine().at(0).x(), static_cast<qreal>(EndOf("200000000005")) * 1000);

    // Every fact, the long end and last read lines too, shows whole in its column.
    const QWidget* column = &pane.Facts();
    while (column && !qobject_cast<const QScrollArea*>(column)) {
        column = column->parentWidget();
    }
    ASSERT_NE(column, nullptr);
    const QWidget* viewport = static_cast<const QScrollArea*>(column)->viewport();
    for (const QLabel* label : pane.Facts().findChildren<QLabel*>()) {
        if (!label->isVisibleTo(viewport)) {
            continue;
        }
        const QRect shown(label->mapTo(viewport, QPoint(0, 0)), label->size());
        EXPECT_LE(shown.right(), viewport->width()) << label->text().toStdString();
    }
    window->Window().Panel().ItemNumberEntry().clear();
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(window->Window().grab().save(
        QStringLiteral(GAVELON_ARTIFACT_DIR "/window-with-detail-pane.png")));
}

// One window's look: its language, its palette, and the filter typed.
struct ListLook {
    const char* file;
    bool german;
    bool dark;
    const char* filter;
    int rowsShown;
};

// Sorted by time left: the tin robot ends first, the time capsule in 2037 last. "m" leaves the
// pocket watch, the brass lamp, the camera and the capsule, the spoons between the last two
// hidden.
const ListLook ListLooks[] = {
    {"main-window-sorted.png", false, false, "", 7},
    {"main-window-filtered.png", false, false, "m", 4},
    {"main-window-german.png", true, false, "", 7},
    {"main-window-dark-theme.png", false, true, "", 7},
};

const char* const ListedItems[] = {"200000000001", "200000000002", "200000000003", "200000000004",
                                   "200000000005", "200000000006", "200000000008"};

// Each look leaves the program English and in the light palette, as the other tests expect.
class ScreenshotLookTest : public SampleEbayWindowTest {
protected:
    void TearDown() override {
        QApplication::setPalette(m_palette);
        QLocale::setDefault(m_locale);
        InstallTranslations(*qApp, m_locale);
    }

    const QPalette m_palette = QApplication::palette();
    const QLocale m_locale;
};

// The grid sorted by Time Left with its arrow, filtered with its stripes unbroken, in German and
// in the dark theme: the README's pictures.
TEST_F(ScreenshotLookTest, ScreenshotsSortedFilteredGermanAndDark) {
    const std::int64_t start = m_proxy.StartTime();
    {
        auto window = Open(start, 1440);
        for (const char* number : ListedItems) {
            Add(*window, number);
        }
        window->FinishSaving();
    }
    for (const ListLook& look : ListLooks) {
        SCOPED_TRACE(look.file);
        QApplication::setPalette(look.dark ? testing::DarkPalette() : m_palette);
        const QLocale locale(look.german ? QStringLiteral("de_DE") : QStringLiteral("en_US"));
        QLocale::setDefault(locale);
        InstallTranslations(*qApp, locale);
        auto window = Open(start + 60, 1440);
        WatchListGrid& grid = Grid(*window);
        ASSERT_EQ(grid.Model().rowCount(), 7);
        grid.SortByColumn(TimeLeftColumn);
        QLineEdit& filter = window->Window().Panel().FilterBox();
        QTest::keyClicks(&filter, QString::fromLatin1(look.filter));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return grid.Shown().rowCount() == look.rowsShown; }, 5000));
        EXPECT_EQ(grid.Header().sortIndicatorSection(), TimeLeftColumn);
        EXPECT_EQ(grid.Header().sortIndicatorOrder(), Qt::AscendingOrder);
        EXPECT_EQ(Cell(*window, look.rowsShown, ItemNameColumn), L"Time Capsule");
        EXPECT_EQ(grid.model()->headerData(TimeLeftColumn, Qt::Horizontal).toString(),
                  look.german ? QStringLiteral("Restzeit") : QStringLiteral("Time Left"));
        window->Window().Panel().ItemNumberEntry().clear();
        window->Window().Panel().ItemNumberEntry().clearFocus();
        QTest::qWait(50);
        const QImage shot = window->Window().grab().toImage();
        // Shown rows alternate their backgrounds, whichever rows the filter hides; each row's
        // shade is read at the right end of its Currency cell, where no text is.
        std::vector<QColor> rows;
        for (int row = 0; row < look.rowsShown; ++row) {
            const QRect cell = grid.visualRect(grid.model()->index(row, CurrencyColumn));
            rows.push_back(shot.pixelColor(
                grid.viewport()->mapTo(&window->Window(), cell.topRight() + QPoint(-2, 3))));
        }
        for (std::size_t row = 1; row < rows.size(); ++row) {
            EXPECT_NE(rows[row], rows[row - 1]) << row;
            if (row >= 2) {
                EXPECT_EQ(rows[row], rows[row - 2]) << row;
            }
        }
        EXPECT_EQ(rows.front().lightness() < 128, look.dark);
        QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
        EXPECT_TRUE(shot.save(QStringLiteral(GAVELON_ARTIFACT_DIR "/") + look.file));
        window->FinishSaving();
    }
}

// What such items sold for beside the brass lamp's bid and its My Max.
TEST_F(SampleEbayWindowTest, ScreenshotOfTheSoldPrices) {
    SoldPricesOnFile soldPrices([this] { return m_now; });
    m_soldPrices = &soldPrices;
    auto window = Open(m_proxy.StartTime(), 1440);
    window->Window().resize(1440, 900);
    Add(*window, "200000000001");
    Add(*window, "200000000005");
    WatchListGrid& grid = Grid(*window);
    grid.selectionModel()->select(grid.model()->index(0, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DetailPane& pane = window->Window().Detail();
    SoldPricesView& sold = pane.Sold();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sold.ListingRows().rowCount() == 4; }, 10000));
    QLineEdit& myMax = pane.Choices().MyMaxField();
    myMax.selectAll();
    QTest::keyClicks(&myMax, QStringLiteral("50"));
    QTest::keyClick(&myMax, Qt::Key_Return);
    ASSERT_EQ(sold.Chart().MyMaxLine().count(), 2);
    EXPECT_EQ(sold.Chart().MyMaxLine().at(0).y(), 50);
    pane.Tabs().setCurrentWidget(&sold);
    EXPECT_EQ(sold.Chart().SoldPoints().count(), 3);
    EXPECT_EQ(sold.Chart().UnsoldPoints().count(), 1);
    EXPECT_EQ(sold.Chart().BidLine().at(0).y(), 45.5);
    window->Window().Panel().ItemNumberEntry().clear();
    QTest::qWait(50);
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(
        window->Window().grab().save(QStringLiteral(GAVELON_ARTIFACT_DIR "/sold-prices.png")));
    window->FinishSaving();
}

}  // namespace
}  // namespace gavelon
