// The day's API calls in the window, against the sample eBay's API and pages: the status bar
// counts them down from eBay's figures, says when they are spent, and the pages then serve
// every read and search.
#include <QLabel>
#include <QRegularExpression>
#include <QStatusBar>

#include <atomic>
#include <cstdlib>

#include "BrowseApi.h"
#include "SampleEbayWindow.h"
#include "ui/searches/FindAuctionsDialog.h"

namespace gavelon::testing {
namespace {

class SampleEbayBudgetTest : public SampleEbayWindowTest {
protected:
    // The API's requests go through the same proxy as the pages; plain http is taken only for
    // this computer.
    SampleEbayBudgetTest() { setenv("GAVELON_EBAY_API", "http://localhost", 1); }
    ~SampleEbayBudgetTest() override { unsetenv("GAVELON_EBAY_API"); }

    static QString BudgetText(WatchListWindow& window) {
        const auto* pane =
            window.Window().statusBar()->findChild<QLabel*>(QStringLiteral("ApiBudget"));
        return pane != nullptr && !pane->isHidden() ? pane->text() : QString();
    }
};

TEST_F(SampleEbayBudgetTest, StatusBarCountsTheCallsAndThePagesServeOnceTheyAreSpent) {
    // The tin robot ends six minutes after the sample started: its reads are the API's.
    const std::int64_t now = m_proxy.StartTime() + 60;
    std::atomic<std::int64_t> readerNow = now;
    auto reader = std::make_shared<ItemReader>([&readerNow] { return readerNow.load(); });
    reader->SetKeys({std::string(sample::SampleClientId), std::string(sample::SampleClientSecret)});
    m_proxy.Pages().Api().SetQuota(40);
    auto window = Open(now, 1100, reader);

    // Its first read, before its end is known, is the page's; the next one the API's.
    Add(*window, "200000000005");
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Tin Robot");
    window->Logic().RefreshItem(window->Logic().Items().Order()[0]);
    WaitForReads(*window);
    // eBay's limit, counted down by the API's reads (the near-end schedule may add one).
    const QRegularExpression counted(QStringLiteral("^eBay API: 3[0-9] of 40 calls left today$"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return counted.match(BudgetText(*window)).hasMatch(); }, 5000))
        << BudgetText(*window).toStdString();

    // eBay's count runs out first: its 429 is the day's end, and the page serves the read.
    // (A read asked while the near-end schedule's is running is dropped: ask until one runs.)
    m_proxy.Pages().Api().SetQuota(m_proxy.Pages().Api().CallsMade());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            window->Logic().RefreshItem(window->Logic().Items().Order()[0]);
            return BudgetText(*window).startsWith(
                QStringLiteral("eBay's API: today's calls are spent; reading pages until "));
        },
        5000))
        << BudgetText(*window).toStdString();
    WaitForReads(*window);
    EXPECT_FALSE(Failed(*window, 1));

    // Searches take the pages too.
    window->Window().FindAuctionsAction().trigger();
    FindAuctionsDialog& dialog = window->Searches().Dialog();
    QTest::keyClicks(&dialog.Keywords(), QStringLiteral("tin"));
    QTest::keyClick(&dialog.Keywords(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Results().rowCount() > 0; }, 10000));
    EXPECT_EQ(dialog.Results().item(0, 1)->text(), QStringLiteral("Tin Robot"));
    bool saysPage = false;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        saysPage = saysPage || label->text().contains(QStringLiteral("eBay's search page"));
    }
    EXPECT_TRUE(saysPage);
}

}  // namespace
}  // namespace gavelon::testing
