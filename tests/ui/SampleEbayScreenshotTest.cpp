// A picture of the main window at 1280 px with rows in every health, read through the sample
// eBay, saved with the test artifacts.
#include <QDir>

#include "SampleEbayWindow.h"
#include "core/RowHealth.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

void AnswerWithServerError(SampleEbayProxy& proxy, const std::string& number) {
    proxy.Pages().SetPage("cgi.ebay.com", "/ws/eBayISAPI.dll?ViewItem&item=" + number + "&rd=1",
                          {.status = 503, .body = "Busy"});
}

TEST_F(SampleEbayWindowTest, ScreenshotWithHealthyFailedAndNeverReadRows) {
    const std::int64_t start = m_proxy.StartTime();
    auto window = Open(start, 1280);
    AnswerWithServerError(m_proxy, "200000000008");
    for (const char* number :
         {"200000000001", "200000000003", "200000000002", "200000000008", "200000000011"}) {
        Add(*window, number);
    }
    // The pocket watch was read; now eBay fails it.
    AnswerWithServerError(m_proxy, "200000000002");
    m_now = start + 90;
    window->Logic().OnRefresh();
    WaitForReads(*window);

    WatchListGrid& grid = Grid(*window);
    ASSERT_EQ(grid.Model().rowCount(), 5);
    EXPECT_FALSE(Failed(*window, 1));
    EXPECT_TRUE(Failed(*window, 3));
    EXPECT_EQ(Cell(*window, 3, ItemNameColumn), L"Pocket Watch");
    EXPECT_EQ(Cell(*window, 4, TimeLeftColumn), NotReadYetText);
    EXPECT_EQ(Cell(*window, 5, TimeLeftColumn), NoLongerOnEbayText);
    // Every column, Time Left the last, fits in the window without scrolling.
    EXPECT_LE(grid.Header().sectionViewportPosition(TimeLeftColumn) +
                  grid.Header().sectionSize(TimeLeftColumn),
              grid.viewport()->width());

    // Nor is any text cut: a cut cell would have its full text as tooltip.
    for (int row = 0; row < grid.Model().rowCount(); ++row) {
        for (int column = 0; column < WatchListColumnCount; ++column) {
            const QModelIndex index = grid.Model().index(row, column);
            const QString text = grid.Model().Text(row, column);
            EXPECT_TRUE(text.isEmpty() || !grid.ToolTipAt(index).startsWith(text))
                << text.toStdString();
        }
    }

    window->Window().Panel().ItemNumberEntry().clear();
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(window->Window().grab().save(
        QStringLiteral(GAVELON_ARTIFACT_DIR "/main-window-health.png")));
}

}  // namespace
}  // namespace gavelon
