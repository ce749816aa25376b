// The detail pane under the grid: the chosen item's facts, its bid plotted over time with the
// end marked, its samples as a table, and File > Export history.
#include <QChart>
#include <QDateTime>
#include <QFile>
#include <QItemSelectionModel>
#include <QLegend>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "DarkPalette.h"
#include "FakeKeyring.h"
#include "ModalResponder.h"
#include "RecordingOpener.h"
#include "core/storage/BackgroundWatchListStore.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/detail/HistoryChart.h"
#include "ui/window/WatchListWindow.h"

namespace gavelon {
namespace {

// Seconds, as in TimeInSeconds. Reads made by the tests fall on Start plus multiples of Step,
// which gives each sample a predictable time.
constexpr std::int64_t Start = 1'790'000'000;
constexpr std::int64_t Step = 600;

// Builds what a read of the item's page yields. The end's text is the same for every page and is
// not derived from end, so a test that needs another end time has to mind both. The BuyItNowPrice
// of -1 is shown as "N/A" in the samples table.
AuctionItem Page(const std::wstring& number, double bid, std::int64_t end) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = L"Item " + number;
    item.AuctionEndTime = L"21 Sep, 2026 16:00:00 BST";
    item.CurrencyUnit = L"\u00a3";
    item.CurrentBid = bid;
    item.NumberOfBids = 1;
    item.BuyItNowPrice = -1;
    item.Seller = L"seller_" + number;
    item.SellerReputation = L"318 | 100%";
    item.Domain = L"ebay.co.uk";
    item.Quantity = 1;
    item.TimeInSeconds = end;
    return item;
}

// Runs the real window, logic and database in a temporary folder, with pages, clock, browser and
// keyring replaced. Each test starts with items 100 and 9 on the list, both read once at Start and
// so with one sample each.
class DetailPaneTest : public ::testing::Test {
protected:
    // The items are added one at a time, waiting for each read, so item 100 is stored and shown
    // ahead of item 9.
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_pages[L"100"] = Page(L"100", 100.0, m_end);
        m_pages[L"9"] = Page(L"9", 9.0, Start + 86400);
        m_window = Open();
        for (const char* number : {"100", "9"}) {
            QLineEdit& entry = m_window->Window().Panel().ItemNumberEntry();
            entry.setText(QString::fromLatin1(number));
            m_window->Logic().AddEntered(entry.text().toStdWString());
            WaitForReads();
        }
    }

    std::unique_ptr<WatchListWindow> Open() {
        WatchListSources sources;
        // Copied into the lambda below, so opening the database does not reach back into the
        // fixture.
        const std::filesystem::path folder = m_folder.path().toStdString();
        sources.Store = std::make_unique<BackgroundWatchListStore>(
            std::make_unique<TableWatchListStore>([folder](CItemTbl& items, CSettingTbl& settings) {
                return OpenDatabase(folder, items, settings);
            }));
        sources.EbayNow = [this] { return m_now; };
        sources.Refresh = [this](AuctionItem& item, const SiteInfo&) {
            // Guards m_pages against BidRises, which changes the same map from the test.
            const std::lock_guard lock(m_pagesMutex);
            // The page knows nothing of the stored item, so copying it over would lose the id. It
            // is saved before the copy and put back after it. A number without an entry in m_pages
            // makes at() throw, so a test adding another item needs a page for it first.
            const ItemId id = item.ItemID;
            item = m_pages.at(item.eBayItemNumber);
            item.ItemID = id;
            return RefreshOutcome::Read;
        };
        // Nothing to synchronise: EbayNow above already answers with the test's own time.
        sources.StartClockSync = [] {};
        sources.Browser = std::make_unique<testing::RecordingOpener>();
        sources.Keyring = std::make_unique<testing::FakeKeyring>(m_keyring);
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        window->Window().resize(1100, 700);
        window->Start();
        // An EXPECT because GoogleTest's ASSERT macros return without a value and so cannot be
        // used in a function that returns one.
        EXPECT_TRUE(window->WaitUntilLoaded());
        return window;
    }

    // qWaitFor keeps the event loop running while it waits, so answers that come as events can be
    // handled. A blocking wait would hold them up. It gives up after ten seconds.
    void WaitForReads() {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->Logic().Engine().Busy(); }, 10000));
    }

    // eBay's bid on item 100 rises, and a while later the list is read again.
    void BidRises(double bid) {
        {
            // The inner block releases the lock before the refresh is requested. Held any longer,
            // it would block the Refresh callback, which takes the same mutex, and WaitForReads
            // would time out.
            const std::lock_guard lock(m_pagesMutex);
            m_pages[L"100"].CurrentBid = bid;
            ++m_pages[L"100"].NumberOfBids;
        }
        // Moves the clock on before the refresh, so the new sample gets a read time of its own.
        // Both items are read again, but only item 100 has changed.
        m_now += Step;
        m_window->Logic().RequestRefreshAll();
        WaitForReads();
    }

    WatchListGrid& Grid() { return m_window->Window().Panel().Grid(); }
    DetailPane& Pane() { return m_window->Window().Detail(); }

    // Selects the rows (0 is the first the grid shows), as Ctrl-clicks do.
    void Select(std::initializer_list<int> rows) {
        // Rows are added to the selection in the order given, so {1, 0} selects the lower row
        // first. An empty list just clears the selection.
        QItemSelectionModel& selection = *Grid().selectionModel();
        selection.clearSelection();
        for (const int row : rows) {
            selection.select(Grid().model()->index(row, 0),
                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Samples reach the pane some time after the selection, so tests wait for them. The count must
    // match exactly, and the answer is false if it has not done so within ten seconds.
    bool WaitForSamples(int rows) {
        return QTest::qWaitFor(
            [&] { return Pane().ShowsItem() && Pane().Samples().rowCount() == rows; }, 10000);
    }

    QTemporaryDir m_folder;
    // 6000 seconds after Start. Two rises bring the reads only to Start + 1200, which leaves the
    // end too far off to be marked in the plot.
    const std::int64_t m_end = Start + 10 * Step;
    std::int64_t m_now = Start;
    std::mutex m_pagesMutex;
    std::map<std::wstring, AuctionItem> m_pages;
    testing::FakeKeyring::State m_keyring;
    // Declared last and so destroyed first: its callbacks use the clock, pages and mutex above,
    // and its database lies in m_folder.
    std::unique_ptr<WatchListWindow> m_window;
};

// The chart's time values are milliseconds since the epoch, while samples carry seconds.
qreal Ms(std::int64_t seconds) {
    return static_cast<qreal>(seconds) * 1000.0;
}

// Years of samples plot as at most two points per column, in order, the first and the last
// kept; a short history is left as it is.
TEST(HistoryChartPoints, ThinnedToTheColumnsKeepingTheSteps) {
    std::vector<QPointF> points;
    for (int i = 0; i < 6000; ++i) {
        points.emplace_back(i * 1000.0, static_cast<double>(i / 7));
    }
    // 6000 points into 100 columns leaves at most 2 * 100 = 200. The bid goes up by one every
    // seven points, so there are steps to lose.
    const std::vector<QPointF> thinned = ThinnedSteps(points, 100);
    EXPECT_LE(thinned.size(), 200u);
    EXPECT_EQ(thinned.front(), points.front());
    EXPECT_EQ(thinned.back(), points.back());
    // Compares with "less than", so two points at the same time, as a step has, still count as
    // sorted.
    EXPECT_TRUE(std::is_sorted(thinned.begin(), thinned.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    // 150 points are more than the columns but under the limit of 200, so they come back
    // unchanged.
    const std::vector<QPointF> few(points.begin(), points.begin() + 150);
    EXPECT_EQ(ThinnedSteps(few, 100), few);
}

// An item moved from ebay.com to ebay.co.uk: its US $ reads are kept but not drawn beside
// the pound ones, and the chart says so.
TEST(HistoryChartCurrencies, DrawsTheLatestCurrencyAndTellsOfEarlierOnes) {
    // Read and last seen at the same moment, so a sample adds no stretch of time of its own.
    const auto sample = [](std::int64_t read, double bid, const wchar_t* currency) {
        PriceSample s;
        s.ReadTime = read;
        s.SeenUntil = read;
        s.CurrentBid = bid;
        s.CurrencyUnit = currency;
        return s;
    };
    HistoryChart chart;
    chart.Plot({sample(1000, 100.0, L"US $"), sample(2000, 80.0, L"\u00a3"),
                sample(3000, 85.0, L"\u00a3")},
               0);
    // Two pound reads give three points: 80 at 2000, 80 held until 3000, then the step to 85. The
    // dollar read at 1000 adds no point and does not widen the time axis either.
    EXPECT_EQ(chart.BidLine().points(),
              (QList<QPointF>{{Ms(2000), 80.0}, {Ms(3000), 80.0}, {Ms(3000), 85.0}}));
    EXPECT_EQ(chart.BidLine().name(), QStringLiteral("Bid (\u00a3)"));
    EXPECT_TRUE(chart.CurrencyNote().contains(QStringLiteral("US $")));
    EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), 2000);

    // Plotting again on the same chart replaces everything. With a single currency both reads are
    // drawn, and the note left by the first plot has to go.
    chart.Plot({sample(1000, 100.0, L"US $"), sample(2000, 120.0, L"US $")}, 0);
    EXPECT_EQ(chart.BidLine().count(), 3);
    EXPECT_TRUE(chart.CurrencyNote().isEmpty());
}

PriceSample SampleAt(std::int64_t read, double bid, int bids) {
    PriceSample sample;
    sample.ReadTime = read;
    sample.SeenUntil = read;
    sample.CurrentBid = bid;
    sample.NumberOfBids = bids;
    sample.CurrencyUnit = L"US $";
    return sample;
}

// The time axis spans the reads; the end joins it only when it is near, so that a two-day
// item's first hour of reads fills the plot instead of its leftmost pixels.
TEST(HistoryChartSpan, TheReadsFillThePlotAndANearEndIsMarked) {
    constexpr std::int64_t hour = 3600;
    // In the first case the end is 47 hours past one hour of reads, so it stays off the plot. In
    // the second it is one hour past four hours of reads, so the axis is stretched to it. An end
    // that lies between the reads is marked without moving the axis, and an end of 0 means not
    // known.
    const struct {
        const char* name;
        std::vector<PriceSample> samples;
        std::int64_t end;
        std::int64_t from;
        std::int64_t to;
        bool endMarked;
    } cases[] = {
        {"two days to go",
         {SampleAt(Start, 10, 1), SampleAt(Start + hour, 12, 2)},
         Start + 48 * hour,
         Start,
         Start + hour,
         false},
        {"end a little after the reads",
         {SampleAt(Start, 10, 1), SampleAt(Start + 4 * hour, 12, 2)},
         Start + 5 * hour,
         Start,
         Start + 5 * hour,
         true},
        {"ended",
         {SampleAt(Start, 10, 1), SampleAt(Start + 4 * hour, 12, 2)},
         Start + 3 * hour,
         Start,
         Start + 4 * hour,
         true},
        {"end not known",
         {SampleAt(Start, 10, 1), SampleAt(Start + hour, 12, 2)},
         0,
         Start,
         Start + hour,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryChart chart;
        chart.Plot(c.samples, c.end);
        EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), c.from);
        EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), c.to);
        // The end is drawn as a line between two points; without a mark the series is empty.
        EXPECT_EQ(chart.EndLine().count(), c.endMarked ? 2 : 0);
    }
}

// One read shows as a dot; the currency is in the legend, not in a title the plot's height
// would cut.
TEST(HistoryChartSpan, ALoneReadIsADotAndTheLegendNamesTheCurrency) {
    HistoryChart chart;
    chart.Plot({SampleAt(Start, 10, 1)}, 0);
    EXPECT_EQ(chart.BidLine().count(), 1);
    EXPECT_TRUE(chart.BidLine().pointsVisible());
    // A single read spans no time at all, so the chart has to widen the axis around it to have a
    // range to draw.
    EXPECT_LT(chart.TimeAxis().min(), chart.TimeAxis().max());
    EXPECT_EQ(chart.BidLine().name(), QStringLiteral("Bid (US $)"));
    EXPECT_TRUE(chart.BidAxis().titleText().isEmpty());
    // The dots belong to the lone read: plotting two reads on the same chart must turn them off
    // again.
    chart.Plot({SampleAt(Start, 10, 1), SampleAt(Start + 600, 11, 2)}, 0);
    EXPECT_FALSE(chart.BidLine().pointsVisible());
}

// No two of a span's tick labels read the same, from a minute and a half to weeks.
TEST(HistoryChartSpan, TickLabelsDifferFromEachOther) {
    // The shortest span puts its ticks about 22 seconds apart, so its labels need seconds. Over
    // three days they are 18 hours apart, so the day alone would repeat.
    for (const std::int64_t span :
         {90LL, 600LL, 7200LL, 86400LL + 3600, 3 * 86400LL, 40 * 86400LL}) {
        SCOPED_TRACE(span);
        const QString format = TimeLabelFormat(span, 5);
        QStringList labels;
        for (int tick = 0; tick < 5; ++tick) {
            // Multiplied before dividing, so that whole numbers lose less: for 90 seconds the
            // ticks fall at 0, 22, 45, 67 and 90.
            labels << QDateTime::fromSecsSinceEpoch(Start + span * tick / 4).toString(format);
        }
        labels.removeDuplicates();
        EXPECT_EQ(labels.size(), 5) << format.toStdString();
    }
}

// The wheel zooms about the pointer and a double click shows the whole again; a zoom out
// stops at the whole.
TEST(HistoryChartSpan, ZoomsInAndBackOut) {
    HistoryChart chart;
    chart.Plot({SampleAt(Start, 10, 1), SampleAt(Start + 8000, 12, 2)}, 0);
    // The first argument scales the visible span, the second is the point that stays put, from 0
    // at the left to 1 at the right. Here 8000 seconds become 4000, counted from the left edge.
    chart.ZoomTime(0.5, 0.0);
    EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), Start);
    EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), Start + 4000);
    // The labels' format follows the visible span, not the whole history's.
    EXPECT_EQ(chart.TimeAxis().format(), TimeLabelFormat(4000, chart.TimeAxis().tickCount()));
    // Ten times 4000 would be 40000 seconds, so the zoom is held to the 8000 that were plotted.
    chart.ZoomTime(10, 0.5);
    EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), Start);
    EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), Start + 8000);
    chart.ZoomTime(0.25, 1.0);
    EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), Start + 8000);
    // Gives the viewport an area to click in. The event goes to the viewport because a scroll
    // area's mouse input arrives there.
    chart.resize(600, 300);
    QTest::mouseDClick(chart.viewport(), Qt::LeftButton);
    EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), Start);
    EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), Start + 8000);
}

// The axes write numbers as the user's locale does: "12,50" under German.
TEST(HistoryChartSpan, AxesFollowTheUsersLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    HistoryChart chart;
    // The default is put back before the checks, so the chart must have taken the locale when it
    // was built, and later tests are not left with German.
    QLocale::setDefault(before);
    EXPECT_TRUE(chart.chart()->localizeNumbers());
    EXPECT_EQ(chart.chart()->locale().decimalPoint(), QStringLiteral(","));
}

// Under a dark palette the plot is dark, its labels readable on it.
TEST(HistoryChartSpan, FollowsADarkPalette) {
    HistoryChart chart;
    // Set after construction, so the chart has to react to a palette change and not just read the
    // palette once.
    chart.setPalette(testing::DarkPalette());
    const QColor background = chart.chart()->backgroundBrush().color();
    EXPECT_EQ(background, testing::DarkPalette().color(QPalette::Base));
    EXPECT_EQ(chart.TimeAxis().labelsColor(), testing::DarkPalette().color(QPalette::Text));
    EXPECT_EQ(chart.chart()->legend()->labelColor(), testing::DarkPalette().color(QPalette::Text));
    // Lightness runs from 0 to 255; above the middle the line stands out on the dark background.
    EXPECT_GT(chart.BidLine().pen().color().lightness(), 128);
}

// Follows one item from no selection through three samples to a fourth that arrives while it is
// shown, then back to an empty pane.
TEST_F(DetailPaneTest, ShowsTheChosenItemsFactsPlotAndSamples) {
    EXPECT_FALSE(Pane().ShowsItem());
    EXPECT_FALSE(Pane().Hint().text().isEmpty());
    BidRises(101.0);
    BidRises(105.5);
    Select({0});
    // One sample from SetUp and one for each of the two rises.
    ASSERT_TRUE(WaitForSamples(3));

    const ItemFactsView& facts = Pane().Facts();
    EXPECT_EQ(facts.Text(ItemFactsView::Name), QStringLiteral("Item 100"));
    EXPECT_EQ(facts.Text(ItemFactsView::CurrentBid), QStringLiteral("\u00a3105.50"));
    EXPECT_EQ(facts.Text(ItemFactsView::Seller), QStringLiteral("seller_100 (318 | 100%)"));
    EXPECT_TRUE(
        facts.Text(ItemFactsView::Ends).startsWith(QStringLiteral("21 Sep, 2026 16:00:00 BST")));
    EXPECT_TRUE(facts.Text(ItemFactsView::LastRead).contains(QStringLiteral("local time")));

    // Each bid holds until the next read changes it.
    const HistoryChart& chart = Pane().Chart();
    // Three reads make 2 * 3 - 1 = 5 points, since each read after the first adds the old bid and
    // the new one at the same time.
    const QList<QPointF> expected{{Ms(Start), 100.0},
                                  {Ms(Start + Step), 100.0},
                                  {Ms(Start + Step), 101.0},
                                  {Ms(Start + 2 * Step), 101.0},
                                  {Ms(Start + 2 * Step), 105.5}};
    EXPECT_EQ(chart.BidLine().points(), expected);
    // SetUp's page has one bid, and each rise adds another: 1 + 2 = 3.
    EXPECT_EQ(chart.BidsLine().points().back(), QPointF(Ms(Start + 2 * Step), 3.0));
    // The end is far after these reads: the plot spans the reads, the highest bid under the
    // top.
    EXPECT_EQ(chart.EndLine().count(), 0);
    EXPECT_EQ(chart.TimeAxis().min().toSecsSinceEpoch(), Start);
    EXPECT_EQ(chart.TimeAxis().max().toSecsSinceEpoch(), Start + 2 * Step);
    EXPECT_GT(chart.BidAxis().max(), 105.5);
    EXPECT_GE(chart.BidsAxis().max(), 3.0);

    const HistorySamplesModel& samples = Pane().Samples();
    const auto text = [&](int row, int column) {
        return samples.data(samples.index(row, column)).toString();
    };
    // Rows run from the oldest sample to the newest, so row 0 is the read made in SetUp.
    EXPECT_EQ(text(0, HistorySamplesModel::SampleBidColumn), QStringLiteral("\u00a3100.00"));
    EXPECT_EQ(text(2, HistorySamplesModel::SampleBidColumn), QStringLiteral("\u00a3105.50"));
    EXPECT_EQ(text(2, HistorySamplesModel::SampleBidsColumn), QStringLiteral("3"));
    EXPECT_EQ(text(0, HistorySamplesModel::SampleReserveColumn), QStringLiteral("No Reserve"));
    EXPECT_EQ(text(0, HistorySamplesModel::SampleBuyItNowColumn), QStringLiteral("N/A"));

    // A read while it shows adds its sample.
    BidRises(110.0);
    // The selection has not changed since, so the pane must take up the new read by itself.
    ASSERT_TRUE(WaitForSamples(4));
    EXPECT_EQ(Pane().Facts().Text(ItemFactsView::CurrentBid), QStringLiteral("\u00a3110.00"));

    Select({});
    EXPECT_FALSE(Pane().ShowsItem());
}

TEST_F(DetailPaneTest, SeveralSelectedShowTheFirstTheGridShows) {
    // Bids sort as numbers, 9 before 100; as text "100" would come first.
    Grid().SortByColumn(BidColumn);  // item 9, the lower bid, first
    // Item 100 is selected first but stands second in the grid. A pane that went by the order of
    // selection would show the wrong one.
    Select({1, 0});
    ASSERT_TRUE(WaitForSamples(1));
    EXPECT_EQ(Pane().Facts().Text(ItemFactsView::Number), QStringLiteral("9"));
}

TEST_F(DetailPaneTest, DeletingTheShownItemEmptiesThePane) {
    Select({0});
    ASSERT_TRUE(WaitForSamples(1));
    // Has to be set up before DeleteSelected, which asks through a modal box and does not return
    // until it is answered.
    testing::RespondToNextModal(
        [](QWidget& modal) { static_cast<QMessageBox&>(modal).button(QMessageBox::Yes)->click(); });
    m_window->Logic().DeleteSelected();
    ASSERT_EQ(Grid().Model().rowCount(), 1);
    // The grid's row is gone at once, but the pane may empty later, so this is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Pane().ShowsItem(); }, 10000));
}

// The item is chosen while the pane is hidden, so showing the pane must catch up with a selection
// it did not display.
TEST_F(DetailPaneTest, AHiddenPaneShowsAgainWithTheSelection) {
    m_window->Window().ShowDetailAction().setChecked(false);
    // isHidden() tells whether the pane itself was hidden; isVisible() would also depend on the
    // window being shown.
    EXPECT_TRUE(Pane().isHidden());
    Select({0});
    m_window->Window().ShowDetailAction().setChecked(true);
    EXPECT_FALSE(Pane().isHidden());
    ASSERT_TRUE(WaitForSamples(1));
}

TEST_F(DetailPaneTest, ExportWritesTheSelectedItemsSamples) {
    BidRises(101.0);
    const QString path = m_folder.filePath(QStringLiteral("history.csv"));
    // Empty until the export reports back. An empty text then means success, any other text is the
    // reason for the failure.
    std::optional<QString> error;
    // With nothing selected the export does not start, and the return value says so. A true answer
    // means only that it started; how it went comes through the callback.
    EXPECT_FALSE(m_window->ExportHistory(path, [&](const QString& e) { error = e; }));
    Select({0, 1});
    ASSERT_TRUE(m_window->ExportHistory(path, [&](const QString& e) { error = e; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000));
    EXPECT_TRUE(error->isEmpty()) << error->toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // BidRises read item 9 again too, but its page had not changed, so it still has one sample.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The header, two samples of 100, one of 9, and the empty text after the last CR LF.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("100,")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",101,")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("9,")));

    // A folder that cannot take the file leaves nothing behind and says why.
    error.reset();
    // The parent folder does not exist, so the write must fail. The error was reset first because
    // the wait below would otherwise end at once on the earlier export's answer.
    const QString unwritable = m_folder.filePath(QStringLiteral("missing/history.csv"));
    ASSERT_TRUE(m_window->ExportHistory(unwritable, [&](const QString& e) { error = e; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return error.has_value(); }, 10000));
    EXPECT_FALSE(error->isEmpty());
    EXPECT_FALSE(QFile::exists(unwritable));
}

}  // namespace
}  // namespace gavelon
