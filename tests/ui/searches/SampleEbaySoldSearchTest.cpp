// What a search's words sold for, against the sample eBay's sold-items search: asked from the
// Find dialog's button and from a saved search's menu, on a worker, and kept in the list's file.
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

#include "SampleEbayWindow.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

class SampleEbaySoldSearchTest : public SampleEbayWindowTest {
protected:
    void SetUp() override {
        SampleEbayWindowTest::SetUp();
        m_soldPrices = &m_sold;
    }

    // The sold-items pages asked of the sample so far.
    std::vector<std::string> SoldPagesAsked() const {
        std::vector<std::string> asked;
        for (const std::string& request : m_proxy.Requests()) {
            if (request.find("LH_Sold=1") != std::string::npos) {
                asked.push_back(request);
            }
        }
        return asked;
    }

    // Waits for the dialog's view to leave "asking".
    static bool WaitForAnswer(SoldPricesDialog& dialog) {
        const SoldPricesView& view = dialog.View();
        return QTest::qWaitFor(
            [&] { return !view.State().text().startsWith(QStringLiteral("Asking")); }, 10000);
    }

    static QString Money(double amount) { return QLocale().toString(amount, 'f', 2); }

    SoldPricesOnFile m_sold{[this] { return m_now; }};
};

struct FindCase {
    const char* name;
    int site;  // the row of the site table
    const char* words;
    bool auctionsOnly;
    const char* host;
    const char* counts;
    double median;
    const char* currency;
};

// The sample's lamps: three sold auctions and one unsold on each site, and one sold at a fixed
// price, which an auctions-only search leaves out.
const FindCase FindCases[] = {
    {"UnitedStatesAuctions", 0, "Brass Lamp", true, "www.ebay.com", "3 sold, 1 ended unsold", 45.5,
     "USD"},
    {"GermanAuctions", 7, "Messinglampe", true, "www.ebay.de", "3 sold, 1 ended unsold", 45.5,
     "EUR"},
    {"UnitedStatesEveryKind", 0, "Brass Lamp", false, "www.ebay.com", "4 sold, 1 ended unsold",
     42.75, "USD"},
};

TEST_F(SampleEbaySoldSearchTest, FindDialogsButtonAsksItsWordsOnItsSiteAndKeepsTheAnswer) {
    auto window = Open(m_proxy.StartTime());
    window->Window().FindAuctionsAction().trigger();
    FindAuctionsDialog& find = window->Searches().Dialog();
    SoldPricesDialog& sold = window->Searches().SoldPrices();
    for (const FindCase& c : FindCases) {
        SCOPED_TRACE(c.name);
        // Sold-items pages are asked 20 seconds apart at most.
        m_now += 30;
        const std::size_t before = SoldPagesAsked().size();
        find.SetQuery({.Keywords = QString::fromUtf8(c.words).toStdWString(),
                       .Site = static_cast<std::size_t>(c.site),
                       .AuctionsOnly = c.auctionsOnly});
        ASSERT_TRUE(find.SoldPricesButton().isEnabled());
        QTest::mouseClick(&find.SoldPricesButton(), Qt::LeftButton);
        ASSERT_TRUE(sold.isVisible());
        ASSERT_TRUE(WaitForAnswer(sold));
        const SoldPricesView& view = sold.View();
        EXPECT_EQ(sold.windowTitle(), QStringLiteral("Sold Prices: ") + QString::fromUtf8(c.words));
        EXPECT_EQ(view.State().text(), QStringLiteral("Read now."));
        EXPECT_EQ(view.Counts().text(), QString::fromUtf8(c.counts));
        const QString median =
            QStringLiteral("median ") + Money(c.median) + u' ' + QString::fromUtf8(c.currency);
        EXPECT_TRUE(view.Figures().text().startsWith(median))
            << view.Figures().text().toStdString();
        // No item to take the median as its My Max.
        EXPECT_TRUE(sold.View().UseAsMyMaxButton().isHidden());

        const std::vector<std::string> asked = SoldPagesAsked();
        ASSERT_EQ(asked.size(), before + 1);
        const std::string& page = asked.back();
        EXPECT_TRUE(page.starts_with(std::string(c.host) + '/')) << page;
        EXPECT_NE(page.find(std::string("_nkw=") + std::string(c.words).substr(0, 5)),
                  std::string::npos)
            << page;
        EXPECT_EQ(page.find("LH_Auction=1") != std::string::npos, c.auctionsOnly) << page;
    }

    // Asked again within the day: the kept answer, with no page read.
    m_now += 23 * 3600;
    const std::size_t before = SoldPagesAsked().size();
    find.SetQuery({.Keywords = L"Messinglampe", .Site = 7, .AuctionsOnly = true});
    QTest::mouseClick(&find.SoldPricesButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitForAnswer(sold));
    EXPECT_TRUE(sold.View().State().text().startsWith(QStringLiteral("Kept from ")))
        << sold.View().State().text().toStdString();
    EXPECT_EQ(sold.View().Counts().text(), QStringLiteral("3 sold, 1 ended unsold"));
    EXPECT_EQ(SoldPagesAsked().size(), before);
    // A listing, the newest first, opens on the search's site.
    QTableView& listings = sold.View().Listings();
    listings.setCurrentIndex(listings.model()->index(0, SoldListingsModel::TitleColumn));
    QTest::keyClick(&listings, Qt::Key_Return);
    ASSERT_FALSE(m_opener->opened.empty());
    EXPECT_EQ(m_opener->opened.back(), L"https://www.ebay.de/itm/210000000001");
}

// Chooses the entry's menu command `text` as the user would.
void ChooseFromEntryMenu(SearchList& list, int row, const QString& text) {
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        chooser.stop();
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        ADD_FAILURE() << "no menu command " << text.toStdString();
        menu->close();
    });
    chooser.start(10);
    const QRect entry = list.Entries().visualItemRect(list.Entries().item(row));
    emit list.Entries().customContextMenuRequested(entry.center());
}

TEST_F(SampleEbaySoldSearchTest, SavedSearchsMenuShowsWhatItsWordsSoldFor) {
    auto window = Open(m_proxy.StartTime());
    window->Logic().SaveSearch(
        {.Name = L"Lampen",
         .Query = {.Keywords = L"Messinglampe", .Site = 7, .AuctionsOnly = false}});
    SearchList& list = window->Searches().Searches();
    ASSERT_EQ(list.Entries().count(), 1);
    ChooseFromEntryMenu(list, 0, QStringLiteral("Sold &Prices..."));
    SoldPricesDialog& sold = window->Searches().SoldPrices();
    ASSERT_TRUE(sold.isVisible());
    ASSERT_TRUE(WaitForAnswer(sold));
    EXPECT_EQ(sold.windowTitle(), QStringLiteral("Sold Prices: Lampen"));
    EXPECT_EQ(sold.View().WordsField().text(), QStringLiteral("Messinglampe"));
    EXPECT_EQ(sold.View().State().text(), QStringLiteral("Read now."));
    EXPECT_EQ(sold.View().Counts().text(), QStringLiteral("4 sold, 1 ended unsold"));
    EXPECT_TRUE(sold.View().Figures().text().startsWith(QStringLiteral("median ") + Money(42.75) +
                                                        QStringLiteral(" EUR")))
        << sold.View().Figures().text().toStdString();
    EXPECT_TRUE(sold.View().UseAsMyMaxButton().isHidden());
    const std::vector<std::string> asked = SoldPagesAsked();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].starts_with("www.ebay.de/")) << asked[0];
    EXPECT_EQ(asked[0].find("LH_Auction=1"), std::string::npos) << asked[0];
}

}  // namespace
}  // namespace gavelon
