/*
 * Checks the sold-prices view together with its chart, its table of listings and its day labels,
 * without a network or a database. Most tests hand a SoldPricesView an asker through SetAsker; it
 * notes the question and answers at once, or keeps the callback for later. The asker has to be set
 * before Show or ShowSearch, because showing is what asks. What became of the answer is then read
 * back from the view's texts, its button, the chart's series and the table's model.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

#include "DarkPalette.h"
#include "ui/detail/SoldPricesView.h"

namespace gavelon {
namespace {

// One outcome of a question and what the view must make of it: how its state text starts, whether
// the counts show, and whether the median can be handed to My Max.
struct StateCase {
    const char* name;
    SoldAnswerOutcome outcome;
    bool withPrices;
    // Only the start is compared, so what follows texts such as "Kept from " is free to vary.
    const char* stateStart;
    bool counts;
    bool useAsMyMax;
};

// The counts show for Read and Kept and stay empty for the other three. The button needs prices as
// well, so Kept without a spread has counts but leaves it disabled.
const StateCase StateCases[] = {
    {"Read", SoldAnswerOutcome::Read, true, "Read now.", true, true},
    {"KeptWithoutPrices", SoldAnswerOutcome::Kept, false, "Kept from ", true, false},
    {"Waiting", SoldAnswerOutcome::Waiting, false, "Waiting for the budget of pages until ", false,
     false},
    {"Unreachable", SoldAnswerOutcome::Unreachable, false, "eBay could not be reached.", false,
     false},
    {"Unreadable", SoldAnswerOutcome::Unreadable, false, "eBay's answer could not be read.", false,
     false},
};

AuctionItem ItemNamed(const wchar_t* number, const wchar_t* name) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = name;
    item.Domain = L"ebay.de";
    return item;
}

class SoldPricesViewStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(SoldPricesViewStateTest, ShowsTheAnswersState) {
    const StateCase& c = GetParam();
    SoldPricesView view;
    // No case expects 99, so if the asker is not called the check for site 7 fails.
    std::size_t askedSite = 99;
    bool askedAuctionsOnly = false;
    view.SetAsker([&](std::size_t site, std::wstring, bool auctionsOnly, auto answered) {
        askedSite = site;
        askedAuctionsOnly = auctionsOnly;
        SoldPriceAnswer answer;
        answer.Outcome = c.outcome;
        // Both times are set for every outcome, so a state text that names either one has a value
        // to write.
        answer.ReadAt = answer.RetryAt = 1'797'444'000;
        // Two sold are reported even for Waiting, Unreachable and Unreadable. Empty counts in
        // those cases therefore follow from the outcome, not from missing numbers.
        answer.Statistics.Sold = 2;
        answer.Statistics.Currency = L"EUR";
        if (c.withPrices) {
            // In order: two prices, their median 15, the quartiles 12.5 and 17.5, then the lowest
            // 10 and the highest 20.
            answer.Statistics.Prices = PriceSpread{2, 15, 12.5, 17.5, 10, 20};
        }
        // Answering inside the question means the view is in its final state when Show returns, so
        // the checks need no event loop.
        answered(answer);
    });
    // The last argument is the item's My Max; 0 means none is set.
    view.Show(1, ItemNamed(L"110000000001", L"Messinglampe"), 0);
    EXPECT_EQ(askedSite, 7U);  // Germany's row of the site table
    EXPECT_TRUE(askedAuctionsOnly);
    EXPECT_TRUE(view.State().text().startsWith(QString::fromUtf8(c.stateStart)))
        << view.State().text().toStdString();
    EXPECT_EQ(!view.Counts().text().isEmpty(), c.counts);
    EXPECT_EQ(view.UseAsMyMaxButton().isEnabled(), c.useAsMyMax);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SoldPricesViewStateTest, ::testing::ValuesIn(StateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A slow answer for the item shown before must not show for the one shown now.
TEST(SoldPricesViewTest, AnEarlierItemsLateAnswerIsDropped) {
    SoldPricesView view;
    // The callbacks are kept rather than called, which lets the test choose when each item's
    // answer arrives.
    std::vector<std::function<void(const SoldPriceAnswer&)>> waiting;
    view.SetAsker(
        [&](std::size_t, std::wstring, bool, auto answered) { waiting.push_back(answered); });
    view.Show(1, ItemNamed(L"110000000001", L"Brass Lamp"), 0);
    view.Show(2, ItemNamed(L"110000000002", L"Tin Robot"), 0);
    ASSERT_EQ(waiting.size(), 2U);
    SoldPriceAnswer late;
    late.Outcome = SoldAnswerOutcome::Read;
    late.Statistics.Sold = 5;
    // The late answer has counts and a full spread. Had the view taken it, the counts would fill
    // and the button would be enabled, and both checks below would notice.
    late.Statistics.Prices = PriceSpread{5, 40, 30, 50, 20, 60};
    waiting[0](late);
    EXPECT_TRUE(view.Counts().text().isEmpty());
    EXPECT_FALSE(view.UseAsMyMaxButton().isEnabled());
    SoldPriceAnswer own;
    own.Outcome = SoldAnswerOutcome::Read;
    // The shown item's own answer is still accepted after the late one was dropped. It has no
    // sales, which gives a text with zeros and not an empty one.
    waiting[1](own);
    EXPECT_EQ(view.Counts().text(), QStringLiteral("0 sold, 0 ended unsold"));
}

struct SearchCase {
    const char* name;
    SearchQuery query;
};

// The cases differ in both site and kind of sale, so a view that put a fixed value in place of
// either would fail one of them.
const SearchCase SearchCases[] = {
    {"GermanAuctions", {.Keywords = L"Messinglampe", .Site = 7, .AuctionsOnly = true}},
    {"EveryKindInTheUnitedStates", {.Keywords = L"brass lamp", .Site = 0, .AuctionsOnly = false}},
};

class SoldPricesViewSearchTest : public ::testing::TestWithParam<SearchCase> {};

// A search is asked as it stands, again each time it shows, and has no item to take a median.
TEST_P(SoldPricesViewSearchTest, AsksTheSearchAsGivenWithNoMyMax) {
    const SearchQuery& query = GetParam().query;
    SoldPricesView view;
    std::vector<SearchQuery> asked;
    view.SetAsker([&](std::size_t site, std::wstring words, bool auctionsOnly, auto answered) {
        // The asker's arguments are put back into a SearchQuery, so that the whole question can be
        // compared in one step.
        asked.push_back({.Keywords = words, .Site = site, .AuctionsOnly = auctionsOnly});
        SoldPriceAnswer answer;
        answer.Outcome = SoldAnswerOutcome::Read;
        answer.Statistics.Sold = 2;
        answer.Statistics.Prices = PriceSpread{2, 15, 12.5, 17.5, 10, 20};
        answered(answer);
    });
    view.ShowSearch(query);
    // The same search shown a second time is asked again. An item shown a second time is not, as
    // ANewMyMaxMovesItsLineWithoutAsking checks.
    view.ShowSearch(query);
    ASSERT_EQ(asked.size(), 2U);
    // Built from just the three fields the asker receives; the recorded questions hold nothing
    // else.
    EXPECT_EQ(asked[0], (SearchQuery{.Keywords = query.Keywords,
                                     .Site = query.Site,
                                     .AuctionsOnly = query.AuctionsOnly}));
    EXPECT_EQ(asked[1], asked[0]);
    EXPECT_EQ(view.WordsField().text(), QString::fromStdWString(query.Keywords));
    EXPECT_EQ(view.State().text(), QStringLiteral("Read now."));
    // The view itself is never shown here, so isVisible would be false for any button. isHidden
    // tells whether this one was hidden on its own account.
    EXPECT_TRUE(view.UseAsMyMaxButton().isHidden());
}

// The field finishes on every loss of focus too; only changed words are asked again.
TEST(SoldPricesViewTest, FinishingTheWordsAsksOnlyWhenTheyChanged) {
    SoldPricesView view;
    std::vector<std::wstring> asked;
    // No answer is ever given, so the rule about unchanged words has to hold while a question is
    // still open.
    view.SetAsker([&](std::size_t, std::wstring words, bool, auto) { asked.push_back(words); });
    view.ShowSearch({.Keywords = L"brass lamp"});
    emit view.WordsField().editingFinished();
    EXPECT_EQ(asked, std::vector<std::wstring>{L"brass lamp"});
    // Two spaces between the words and one after them: the question must go out as "copper
    // kettle", with the white space simplified.
    view.WordsField().setText(QStringLiteral("copper  kettle "));
    emit view.WordsField().editingFinished();
    // The second signal finds words that were already asked, so the record stays at two questions.
    emit view.WordsField().editingFinished();
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"brass lamp", L"copper kettle"}));
}

INSTANTIATE_TEST_SUITE_P(Searches, SoldPricesViewSearchTest, ::testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both days lie in one year, which lets the chart's day labels drop the year and its axis title
// carry it.
constexpr CalendarDay FirstDay{2026, 12, 28};
constexpr CalendarDay LastDay{2026, 12, 30};

// Two sold and one unsold in euros, and two that cannot be drawn: one in pounds, one without
// its day.
std::vector<SoldListing> SomeListings() {
    // The older day comes first, so a table that kept this order would fail the test for newest
    // first. "Lampe A" has neither shipping nor bids set, which must show as empty cells, while
    // the 0 bids of "Lampe C" must show as "0".
    return {
        {.ItemNumber = L"110000000011",
         .Title = L"Lampe A",
         .Price = 20,
         .Currency = L"EUR",
         .EndedOn = FirstDay,
         .Sold = true},
        {.ItemNumber = L"110000000012",
         .Title = L"Lampe B",
         .Price = 35.5,
         .Currency = L"EUR",
         .Shipping = 4.5,
         .Bids = 9,
         .EndedOn = LastDay,
         .Sold = true},
        {.ItemNumber = L"110000000013",
         .Title = L"Lampe C",
         .Price = 12,
         .Currency = L"EUR",
         .Bids = 0,
         .EndedOn = LastDay,
         .Sold = false},
        {.ItemNumber = L"110000000014",
         .Title = L"Lamp D",
         .Price = 99,
         .Currency = L"GBP",
         .EndedOn = FirstDay,
         .Sold = true},
        {.ItemNumber = L"", .Title = L"Lampe E", .Price = 18, .Currency = L"EUR", .Sold = true},
    };
}

// The statistics are fixed numbers, not worked out from `listings`. They stay the same for an
// empty list, which the test of an answer without listings relies on.
SoldPriceAnswer AnswerWith(std::vector<SoldListing> listings) {
    SoldPriceAnswer answer;
    answer.Outcome = SoldAnswerOutcome::Read;
    answer.ReadAt = 1'798'000'000;
    answer.Statistics.Sold = 2;
    answer.Statistics.NotSold = 1;
    answer.Statistics.OtherCurrency = 1;
    answer.Statistics.Currency = L"EUR";
    // The spread of 20 and 35.5, which lie 15.5 apart: the median is 20 + 7.75 = 27.75, and the
    // quartiles are 20 + 3.875 = 23.875 and 20 + 11.625 = 31.625.
    answer.Statistics.Prices = PriceSpread{2, 27.75, 23.875, 31.625, 20, 35.5};
    answer.Listings = std::move(listings);
    return answer;
}

// A view on the German site whose every question is answered at once with `answer`.
class AnsweredView {
public:
    // The answer is moved into the asker, which owns it from then on and can give it again for a
    // further question.
    explicit AnsweredView(SoldPriceAnswer answer) {
        view.SetAsker([answer = std::move(answer)](std::size_t, std::wstring, bool, auto answered) {
            answered(answer);
        });
    }
    void Show(double bid, const wchar_t* currency, double myMax) {
        AuctionItem item = ItemNamed(L"110000000001", L"Messinglampe");
        item.CurrentBid = bid;
        item.CurrencyUnit = currency;
        view.Show(1, item, myMax);
    }
    SoldPricesView view;
};

// Takes the base class QXYSeries, so one comparison serves the listings' points and the level
// lines alike.
QList<QPointF> Points(const QXYSeries& series) {
    return series.points();
}

TEST(SoldPricesPlotTest, SoldAndUnsoldPricesStandApartOverTheirDays) {
    AnsweredView answered(AnswerWith(SomeListings()));
    answered.Show(0, L"EUR", 0);
    const SoldPricesChart& chart = answered.view.Chart();
    const qreal first = SoldPricesChart::DayX(FirstDay);
    const qreal last = SoldPricesChart::DayX(LastDay);
    // The listing in pounds and the one without a day are left out: of the five, two are drawn as
    // sold and one as unsold.
    EXPECT_EQ(Points(chart.SoldPoints()), (QList<QPointF>{{first, 20}, {last, 35.5}}));
    EXPECT_EQ(Points(chart.UnsoldPoints()), (QList<QPointF>{{last, 12}}));
    // The marker's shape and the legend's name must both differ; a difference in colour alone
    // would not pass.
    EXPECT_NE(chart.SoldPoints().markerShape(), chart.UnsoldPoints().markerShape());
    EXPECT_NE(chart.SoldPoints().name(), chart.UnsoldPoints().name());
    // Every point inside the frame, the highest below the top.
    EXPECT_LT(chart.DayAxis().min().toMSecsSinceEpoch(), first);
    EXPECT_GT(chart.DayAxis().max().toMSecsSinceEpoch(), last);
    EXPECT_GT(chart.PriceAxis().max(), 35.5);
    // The days read as the locale writes them, their one year in the title.
    EXPECT_EQ(chart.DayAxis().format(), DayLabelFormat(QLocale(), false));
    EXPECT_TRUE(chart.DayAxis().titleText().endsWith(QStringLiteral("2026")))
        << chart.DayAxis().titleText().toStdString();
}

struct DayFormatCase {
    const char* locale;
    const char* withoutYear;
};

// The year stands last in en_US, de_DE and C, and first in sv_SE and ja_JP. The separator next to
// it has to go too: "dd.MM.yy" becomes "dd.MM" without a trailing dot, and "yyyy-MM-dd" becomes
// "MM-dd" without a leading dash.
const DayFormatCase DayFormatCases[] = {
    {"en_US", "M/d"},    // M/d/yy
    {"de_DE", "dd.MM"},  // dd.MM.yy
    {"sv_SE", "MM-dd"},  // yyyy-MM-dd: the year leads
    {"ja_JP", "MM/dd"},  // yyyy/MM/dd
    {"C", "d MMM"},      // d MMM yyyy
};

class DayLabelFormatTest : public ::testing::TestWithParam<DayFormatCase> {};

TEST_P(DayLabelFormatTest, DropsTheYearAndItsSeparator) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    // The locale's own format is printed on a failure, because it comes from Qt's locale data and
    // can change between Qt versions.
    EXPECT_EQ(DayLabelFormat(locale, false), QString::fromLatin1(GetParam().withoutYear))
        << locale.dateFormat(QLocale::ShortFormat).toStdString();
    // With the year wanted, the locale's short format has to come back untouched.
    EXPECT_EQ(DayLabelFormat(locale, true), locale.dateFormat(QLocale::ShortFormat));
}

INSTANTIATE_TEST_SUITE_P(Locales, DayLabelFormatTest, ::testing::ValuesIn(DayFormatCases),
                         [](const auto& info) { return std::string(info.param.locale); });

struct LinesCase {
    const char* name;
    double bid;
    const wchar_t* currency;
    double myMax;
    // The level each line should be drawn at; nullopt means the line must have no points and be
    // hidden.
    std::optional<double> bidLine;
    std::optional<double> myMaxLine;
};

// An empty currency does not keep My Max off the chart, as NotYetRead shows. A currency that
// differs from the answer's euros drops My Max along with the bid, since both are amounts in the
// item's currency.
const LinesCase LinesCases[] = {
    {"BidAndMyMax", 15, L"EUR", 40, 15, 40},
    {"NoMyMax", 15, L"EUR", 0, 15, std::nullopt},
    {"NotYetRead", 0, L"", 25, std::nullopt, 25},
    // A bid in another currency than the answer's is no level on its axis.
    {"OtherCurrency", 15, L"USD", 40, std::nullopt, std::nullopt},
};

class SoldPricesLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SoldPricesLinesTest, LevelsAreDrawnAcrossThePlot) {
    const LinesCase& c = GetParam();
    AnsweredView answered(AnswerWith(SomeListings()));
    answered.Show(c.bid, c.currency, c.myMax);
    const SoldPricesChart& chart = answered.view.Chart();
    // The lines run from edge to edge of the day axis, which reaches beyond the first and last
    // listing, so their ends are taken from the axis.
    const qreal from = static_cast<qreal>(chart.DayAxis().min().toMSecsSinceEpoch());
    const qreal to = static_cast<qreal>(chart.DayAxis().max().toMSecsSinceEpoch());
    // The series are paired by pointer because a QObject cannot be copied.
    for (const auto& [series, level] :
         {std::pair{&chart.BidLine(), c.bidLine}, std::pair{&chart.MyMaxLine(), c.myMaxLine}}) {
        SCOPED_TRACE(series->name().toStdString());
        if (level) {
            EXPECT_EQ(Points(*series), (QList<QPointF>{{from, *level}, {to, *level}}));
            EXPECT_TRUE(series->isVisible());
            // A My Max of 40 lies above the dearest listing drawn, 35.5, so the price axis has to
            // make room for the levels as well as for the points.
            EXPECT_GT(chart.PriceAxis().max(), *level);
        } else {
            EXPECT_TRUE(series->points().isEmpty());
            EXPECT_FALSE(series->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SoldPricesLinesTest, ::testing::ValuesIn(LinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A My Max set while the item shows moves its line without asking again.
TEST(SoldPricesPlotTest, ANewMyMaxMovesItsLineWithoutAsking) {
    SoldPricesView view;
    int asked = 0;
    view.SetAsker([&asked](std::size_t, std::wstring, bool, auto answered) {
        ++asked;
        answered(AnswerWith(SomeListings()));
    });
    AuctionItem item = ItemNamed(L"110000000001", L"Messinglampe");
    view.Show(1, item, 0);
    // The id and the item are the same and only My Max differs, so the view must keep the answer
    // it has and redraw the line.
    view.Show(1, item, 30);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(view.Chart().MyMaxLine().count(), 2);
    EXPECT_EQ(view.Chart().MyMaxLine().at(0).y(), 30);
}

TEST(SoldPricesPlotTest, FollowsADarkPalette) {
    SoldPricesChart chart;
    // The chart has to take its colours from the palette change itself, as it is neither shown nor
    // given any data here.
    chart.setPalette(testing::DarkPalette());
    EXPECT_EQ(chart.chart()->backgroundBrush().color(),
              testing::DarkPalette().color(QPalette::Base));
    EXPECT_EQ(chart.DayAxis().labelsColor(), testing::DarkPalette().color(QPalette::Text));
    EXPECT_EQ(chart.chart()->legend()->labelColor(), testing::DarkPalette().color(QPalette::Text));
    // Lightness runs from 0 to 255, so a value above 128 keeps the points in the lighter half,
    // readable on a dark base.
    EXPECT_GT(chart.SoldPoints().color().lightness(), 128);
}

// An answer kept before listings were shows its figures and no rows.
TEST(SoldListingsTest, AnAnswerWithoutListingsShowsNoRows) {
    AnsweredView answered(AnswerWith({}));
    answered.Show(0, L"EUR", 0);
    EXPECT_EQ(answered.view.ListingRows().rowCount(), 0);
    EXPECT_TRUE(answered.view.Chart().SoldPoints().points().isEmpty());
    // The counts come from the answer's statistics, not from counting rows: there are no rows here
    // and still two sold.
    EXPECT_EQ(answered.view.Counts().text(), QStringLiteral("2 sold, 1 ended unsold"));
}

TEST(SoldListingsTest, NewestDayFirstWithWhatEachShowed) {
    AnsweredView answered(AnswerWith(SomeListings()));
    answered.Show(0, L"EUR", 0);
    const SoldListingsModel& rows = answered.view.ListingRows();
    const auto text = [&rows](int row, int column) {
        return rows.data(rows.index(row, column)).toString();
    };
    // Every listing gets a row, also the two that the chart cannot draw.
    ASSERT_EQ(rows.rowCount(), 5);
    // One day's listings in the page's order; a listing without its day last.
    const QStringList titles{
        text(0, SoldListingsModel::TitleColumn), text(1, SoldListingsModel::TitleColumn),
        text(2, SoldListingsModel::TitleColumn), text(3, SoldListingsModel::TitleColumn),
        text(4, SoldListingsModel::TitleColumn)};
    // B and C ended on 30 December and keep their order from the answer, as do A and D from 28
    // December. E has no day and goes last.
    EXPECT_EQ(titles, (QStringList{"Lampe B", "Lampe C", "Lampe A", "Lamp D", "Lampe E"}));
    const QLocale locale;
    EXPECT_EQ(text(0, SoldListingsModel::DayColumn),
              locale.toString(QDate(2026, 12, 30), QLocale::ShortFormat));
    EXPECT_EQ(text(0, SoldListingsModel::PriceColumn),
              locale.toString(35.5, 'f', 2) + QStringLiteral(" EUR"));
    EXPECT_EQ(text(0, SoldListingsModel::ShippingColumn),
              locale.toString(4.5, 'f', 2) + QStringLiteral(" EUR"));
    EXPECT_EQ(text(0, SoldListingsModel::BidsColumn), QStringLiteral("9"));
    EXPECT_EQ(text(0, SoldListingsModel::ResultColumn), QStringLiteral("sold"));
    EXPECT_EQ(text(1, SoldListingsModel::ResultColumn), QStringLiteral("not sold"));
    EXPECT_EQ(text(1, SoldListingsModel::BidsColumn), QStringLiteral("0"));
    // Not shown on its card: left empty, never "-1".
    EXPECT_EQ(text(2, SoldListingsModel::ShippingColumn), QString());
    EXPECT_EQ(text(2, SoldListingsModel::BidsColumn), QString());
    EXPECT_EQ(text(4, SoldListingsModel::DayColumn), QString());
}

enum class Activation { DoubleClick, EnterKey };

class SoldListingOpenTest : public ::testing::TestWithParam<Activation> {};

TEST_P(SoldListingOpenTest, ActivatingAListingOpensItOnTheItemsSite) {
    AnsweredView answered(AnswerWith(SomeListings()));
    SoldPricesView& view = answered.view;
    // Large enough for the rows used below to be in sight, because the double click needs a point
    // inside the table's viewport.
    view.resize(900, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    answered.Show(0, L"EUR", 0);
    QSignalSpy opened(&view, &SoldPricesView::OpenListingRequested);
    QTableView& table = view.Listings();
    for (const int row : {1, 4}) {  // "Lampe C", then the one without an item number
        const QModelIndex index = table.model()->index(row, SoldListingsModel::TitleColumn);
        table.setCurrentIndex(index);
        if (GetParam() == Activation::DoubleClick) {
            const QPoint centre = table.visualRect(index).center();
            // A double click is a click and then the second press.
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::keyClick(&table, Qt::Key_Return);
        }
    }
    // Two rows were activated but one request came: the listing without an item number has no page
    // to open. The count also shows that a double click asks for its listing once, not once per
    // press.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(),
              QStringLiteral("https://www.ebay.de/itm/110000000013"));
}

INSTANTIATE_TEST_SUITE_P(Ways, SoldListingOpenTest,
                         ::testing::Values(Activation::DoubleClick, Activation::EnterKey),
                         [](const auto& info) {
                             return std::string(info.param == Activation::DoubleClick
                                                    ? "DoubleClick"
                                                    : "EnterKey");
                         });

}  // namespace
}  // namespace gavelon
