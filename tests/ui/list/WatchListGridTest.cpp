/*
 * Drives a watch list grid through its own calls, mouse events and Qt signals, and checks what its
 * rows, columns and header then show. The tests write an item's facts into the grid's `records`
 * and then notify the grid, because a changed record does not reach the cells by itself here. What
 * shows is read back mainly through Shown(), the model that the sort and LeaveOut act on. Tests
 * that aim at pixels first resize, show and Layout the grid, so that the positions they ask for
 * are settled. Unsorted, the sample rows stand as 300, 100, 400, 200, and the fixed row numbers in
 * the tests rest on that order.
 */
#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeRowRecords.h"
#include "core/list/RowTexts.h"
#include "ui/list/RowTexts.h"
#include "ui/list/WatchListGrid.h"
#include "ui/window/QtText.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

using testing::Counting;
using testing::RecordsGrid;

// The time left and the end time are set apart from each other: item 300 counts down 86400 seconds
// but sorts by its end time, 5000. Tests can therefore change one without touching the other.
struct SampleRow {
    std::wstring itemNumber;
    std::wstring seller;
    double bid;  // below 0: not shown
    TimeLeftValue timeLeft;
    std::int64_t endTime;
};

const TimeLeftValue Ended{.Kind = TimeLeftKind::Ended};

// Four rows whose texts sort differently from their values.
const std::vector<SampleRow> SampleRows = {
    {L"300", L"carol", 100.0, Counting(86400), 5000},
    {L"100", L"alice", -1, Counting(3599), 2000},
    {L"400", L"Bob", 9.0, Ended, 1000},
    {L"200", L"dave", 10.5, Counting(7200), 3000},
};

// Rows named by their item numbers, as the watch list adds them.
void Fill(RecordsGrid& grid, const std::vector<SampleRow>& rows) {
    for (const SampleRow& sample : rows) {
        // The id is the item number read as a number, so L"300" becomes 300 and a test may compare
        // either Column() or ShownOrder(). A sample whose number has no leading digits would make
        // std::stoi throw.
        const std::int64_t itemId = std::stoi(sample.itemNumber);
        AuctionItem facts;
        facts.eBayItemNumber = sample.itemNumber;
        facts.ItemName = L"Item " + sample.itemNumber;
        facts.Seller = sample.seller;
        facts.CurrencyUnit = L"$";
        facts.CurrentBid = sample.bid;
        facts.TimeInSeconds = sample.endTime;
        // The time left is set on the record that Put hands back, before AddRow, so the row has
        // its facts and time left to show from the start.
        grid.records.Put(itemId, facts).State.TimeLeft = sample.timeLeft;
        grid.AddRow(itemId);
    }
}

// What a read brings to the item's row.
void Read(RecordsGrid& grid, std::int64_t itemId, const std::function<void(AuctionItem&)>& change) {
    // The record is changed first and the grid told afterwards; the other way round the grid would
    // be told while the old facts still stood.
    change(grid.records.At(itemId).Facts);
    grid.ItemChanged(itemId, ReadFacts);
}

// The count-down's new time left for the item.
void CountDown(RecordsGrid& grid, std::int64_t itemId, TimeLeftValue left) {
    grid.records.At(itemId).State.TimeLeft = left;
    grid.TimeLeftsChanged({itemId});
}

// The column's texts from top to bottom as they show now. Rows left out are not counted by
// Shown().rowCount(), so they are missing here, while ShownOrder() still lists them at its end.
std::vector<std::wstring> Column(const WatchListGrid& grid, int column) {
    std::vector<std::wstring> texts;
    for (int row = 0; row < grid.Shown().rowCount(); ++row) {
        texts.push_back(grid.ShownText(row, column));
    }
    return texts;
}

// The user drags the right edge of the column's title by `by` pixels.
void DragColumnEdge(WatchListGrid& grid, int column, int by) {
    QWidget* titles = grid.Header().viewport();
    // The last pixel inside the section, which lies within the strip where QHeaderView takes a
    // press as a resize. A press nearer the middle of the title would be a click that sorts.
    const int edge =
        grid.Header().sectionViewportPosition(column) + grid.Header().sectionSize(column) - 1;
    const int y = grid.Header().height() / 2;
    // Press, two moves and release make up one drag. The header resizes by the distance from the
    // press, so the halfway move adds nothing to the result: with `by` at 40 the column ends 40
    // pixels wider, not 60.
    QTest::mousePress(titles, Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(titles, QPoint(edge + by / 2, y));
    QTest::mouseMove(titles, QPoint(edge + by, y));
    QTest::mouseRelease(titles, Qt::LeftButton, {}, QPoint(edge + by, y));
}

// One sort to try: `clicks` calls of SortByColumn on `column` must leave the item numbers in this
// order from the top.
struct SortCase {
    const char* name;
    int column;
    int clicks;
    std::vector<std::wstring> itemNumbers;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SortCase. A
// failing case is then printed by its name instead of as raw bytes.
void PrintTo(const SortCase& param, std::ostream* out) {
    *out << param.name;
}

class GridSortTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(GridSortTest, HeaderClicksOrderRows) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    // The number of calls chooses the direction: one sorts ascending, two descending, three
    // ascending again.
    for (int click = 0; click < GetParam().clicks; ++click) {
        grid.SortByColumn(GetParam().column);
    }
    EXPECT_EQ(Column(grid, ItemNumberColumn), GetParam().itemNumbers);
}

// Bids 9, 10.5 and 100 give 400, 200, 300 by value, with item 100 last because its bid of -1 is
// not shown. The second click turns the whole order round, so that item then comes first. The name
// of each case becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Columns, GridSortTest,
    ::testing::Values(
        SortCase{"BidByValueNotAvailableLast", BidColumn, 1, {L"400", L"200", L"300", L"100"}},
        SortCase{"BidSecondClickReverses", BidColumn, 2, {L"100", L"300", L"200", L"400"}},
        SortCase{"TimeLeftByEndTime", TimeLeftColumn, 1, {L"400", L"100", L"200", L"300"}},
        SortCase{"EndTimeByEndTime", EndTimeColumn, 1, {L"400", L"100", L"200", L"300"}},
        // Ordinal, so the capital B comes before the small letters.
        SortCase{"SellerByText", SellerColumn, 1, {L"400", L"100", L"300", L"200"}},
        SortCase{"ItemNumberByText", ItemNumberColumn, 1, {L"100", L"200", L"300", L"400"}},
        SortCase{"ThirdClickAscendsAgain", ItemNumberColumn, 3, {L"100", L"200", L"300", L"400"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click on a title sorts as SortByColumn does, with the arrow on that title: "Time Left"
// puts the nearest end first.
TEST(WatchListGridTest, AClickOnATitleSortsAndShowsTheArrow) {
    RecordsGrid grid;
    grid.resize(1400, 300);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    const auto clickTitle = [&grid](int column) {
        // The middle of the title keeps the click away from the edges, where it would be taken for
        // a resize.
        const int x =
            grid.Header().sectionViewportPosition(column) + grid.Header().sectionSize(column) / 2;
        QTest::mouseClick(grid.Header().viewport(), Qt::LeftButton, {},
                          QPoint(x, grid.Header().height() / 2));
    };
    clickTitle(TimeLeftColumn);
    // The end times in this order are 1000, 2000, 3000 and 5000.
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{400, 100, 200, 300}));
    EXPECT_TRUE(grid.Header().isSortIndicatorShown());
    EXPECT_EQ(grid.Header().sortIndicatorSection(), TimeLeftColumn);
    EXPECT_EQ(grid.Header().sortIndicatorOrder(), Qt::AscendingOrder);
    // The arrow is drawn under the sorted title only.
    const QImage titles = grid.Header().viewport()->grab().toImage();
    // Samples one pixel at the centre of the title, 4 pixels above the header's bottom, where the
    // arrow is drawn in the text colour. The image was grabbed once, so both columns are judged
    // from the same moment.
    const auto underTitle = [&](int column) {
        return titles.pixelColor(
            grid.Header().sectionViewportPosition(column) + grid.Header().sectionSize(column) / 2,
            grid.Header().height() - 4);
    };
    EXPECT_EQ(underTitle(TimeLeftColumn), ToQColor(HeaderText));
    EXPECT_EQ(underTitle(BidColumn), ToQColor(HeaderBackground));
    clickTitle(TimeLeftColumn);
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{300, 200, 100, 400}));
    EXPECT_EQ(grid.Header().sortIndicatorOrder(), Qt::DescendingOrder);
}

// A sorted column stays sorted as its values change; the count-down, which keeps the order,
// moves no row.
TEST(WatchListGridTest, RowsKeepTheirSortAsValuesChange) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    grid.SortByColumn(BidColumn);
    ASSERT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{400, 200, 300, 100}));
    // The bid of item 400 goes from 9 to 200, so it passes 10.5 and 100 and drops from the first
    // row to the third. Item 100, without a bid to show, stays last.
    Read(grid, 400, [](AuctionItem& item) { item.CurrentBid = 200; });
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{200, 300, 400, 100}));
    // The spy starts after the read, whose move would otherwise be counted. From here a
    // layoutChanged could come only from the count-down.
    QSignalSpy moves(&grid.Shown(), &QAbstractItemModel::layoutChanged);
    CountDown(grid, 200, Counting(7140));
    EXPECT_TRUE(moves.isEmpty());
}

// Items left out by the filter or the list view show no row and leave the selection; they
// come last in the order the watch list reads, and show again once let in.
TEST(WatchListGridTest, ItemsLeftOutShowNoRow) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    // Row 1 is item 100, one of the two about to be left out, so the selection has something to
    // lose.
    grid.selectRow(1);
    ASSERT_EQ(grid.SelectedItems(), std::vector<std::int64_t>{100});
    grid.Shown().LeaveOut({100, 200});
    EXPECT_EQ(Column(grid, ItemNumberColumn), (std::vector<std::wstring>{L"300", L"400"}));
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{300, 400, 100, 200}));
    EXPECT_TRUE(grid.SelectedItems().empty());
    // An item that is left out has no row, and RowOf tells so with -1.
    EXPECT_EQ(grid.Shown().RowOf(100), -1);
    grid.Shown().LeaveOut({});
    // Back at row 1, its place before it was left out, and not at the end as a new row would be.
    EXPECT_EQ(grid.Shown().RowOf(100), 1);
    EXPECT_EQ(grid.Shown().rowCount(), 4);
}

// Both models keep Qt's rules through what the watch list does to them.
TEST(WatchListGridTest, TheModelsKeepTheItemModelRules) {
    RecordsGrid grid;
    // The testers are attached while the models are still empty, so they follow each later
    // insertion, removal, move and data change from the start.
    QAbstractItemModelTester records(&grid.Model(),
                                     QAbstractItemModelTester::FailureReportingMode::Warning);
    QAbstractItemModelTester shown(&grid.Shown(),
                                   QAbstractItemModelTester::FailureReportingMode::Warning);
    // The testers report a broken rule as a warning; each fails the test.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            // Other Qt warnings may turn up during the run; just those with FAIL in them are taken
            // as a broken rule.
            if (type == QtWarningMsg && message.contains(QLatin1String("FAIL"))) {
                ADD_FAILURE() << message.toStdString();
            }
        });
    Fill(grid, SampleRows);
    grid.SortByColumn(BidColumn);
    // The steps from here mix the kinds of change while a sort is on: a value that moves its row,
    // a cell that changes in place, a row filtered out, one removed, two added, the sort reversed
    // and the filter lifted.
    Read(grid, 400, [](AuctionItem& item) { item.CurrentBid = 200; });
    CountDown(grid, 100, Counting(3598));
    grid.Shown().LeaveOut({300});
    grid.RemoveRow(200);
    grid.records.Put(500, AuctionItem{});
    grid.AddRows({500, 600});  // 600 has no record yet
    grid.SortByColumn(BidColumn);
    grid.Shown().LeaveOut({});
    qInstallMessageHandler(previous);
}

TEST(WatchListGridTest, RowsMoveWithTheirItemsColoursAndLinks) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    CountDown(grid, 100, Ended);
    grid.SortByColumn(ItemNumberColumn);  // "100", second on the even colour, comes first

    ASSERT_EQ(grid.ShownText(0, ItemNumberColumn), L"100");
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{100, 200, 300, 400}));
    // After the sort item 100 is in row 0. Its time left has ended, so the cell must carry the
    // grey text colour along to the new row.
    const QModelIndex timeLeft = grid.Shown().index(0, TimeLeftColumn);
    EXPECT_EQ(timeLeft.data(Qt::ForegroundRole).value<QBrush>().color(),
              ShownText(GreyText, QGuiApplication::palette()));
    // The stripes are drawn by the view over the rows as they show, not carried by a row.
    const QModelIndex bid = grid.Shown().index(0, BidColumn);
    EXPECT_FALSE(bid.data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_EQ(grid.RowPalette().color(QPalette::AlternateBase), ToQColor(EvenRowBackground));
    EXPECT_TRUE(grid.Shown().IsLinkCell(0, ItemNumberColumn));
    // Changes after the sort reach the item's row where it is now.
    Read(grid, 400, [](AuctionItem& item) { item.Seller = L"eve"; });
    EXPECT_EQ(grid.ShownText(3, SellerColumn), L"eve");
}

TEST(WatchListGridTest, SelectionFollowsItemsWhenSorted) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    grid.selectRow(1);
    ASSERT_EQ(grid.SelectedItems(), std::vector<std::int64_t>{100});
    // Item 100 moves from row 1 to row 0. The selection must go with the item and not stay on the
    // row number.
    grid.SortByColumn(ItemNumberColumn);
    EXPECT_EQ(grid.SelectedItems(), std::vector<std::int64_t>{100});
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(0));
    // Row 3 is item 400, and row 1, item 200, is added to the selection after it. SelectedItems
    // gives 200 before 400: the order of the rows, not the order of selecting.
    grid.selectRow(3);
    grid.selectionModel()->select(grid.Shown().index(1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(grid.SelectedItems(), (std::vector<std::int64_t>{200, 400}));
}

TEST(WatchListGridTest, NoticesForAnItemWithoutARowChangeNothing) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    // Set up after Fill, so the signals from adding the sample rows are not counted.
    QSignalSpy changes(&grid.Shown(), &QAbstractItemModel::dataChanged);
    grid.ItemChanged(999, AllRowFacts);
    grid.TimeLeftsChanged({999});
    grid.RemoveRow(999);
    grid.AddRow(100);  // an id already shown
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{300, 100, 400, 200}));
    // Four rows make 3 the last valid row, and WatchListColumnCount is one past the last column.
    // Asking beyond either gives an empty text.
    EXPECT_EQ(grid.ShownText(4, ItemNumberColumn), L"");
    EXPECT_EQ(grid.ShownText(0, WatchListColumnCount), L"");
}

TEST(WatchListGridTest, TimeLeftRepaintsOnlyItsCell) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    QSignalSpy changes(&grid.Shown(), &QAbstractItemModel::dataChanged);
    CountDown(grid, 100, Counting(3598));
    // ASSERT and not EXPECT, because the lines below index changes[0], which does not exist when
    // no signal came.
    ASSERT_EQ(changes.size(), 1);
    const auto topLeft = changes[0][0].toModelIndex();
    const auto bottomRight = changes[0][1].toModelIndex();
    EXPECT_EQ(topLeft, bottomRight);
    EXPECT_EQ(topLeft.row(), 1);
    EXPECT_EQ(topLeft.column(), TimeLeftColumn);
    // 3598 seconds are 59 minutes (3540) and 58 seconds.
    EXPECT_EQ(grid.ShownText(1, TimeLeftColumn), L"59m 58s");
}

// The count-down's cells come as one change of the "Time Left" column, from the first row
// given to the last; an id without a row is passed over.
TEST(WatchListGridTest, ACountDownRepaintsItsCellsOnce) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    QSignalSpy changes(&grid.Model(), &QAbstractItemModel::dataChanged);
    // The records are written directly because CountDown notifies the grid for one item at a time,
    // which would give two signals instead of one.
    grid.records.At(100).State.TimeLeft = Counting(3598);
    grid.records.At(400).State.TimeLeft = {.Kind = TimeLeftKind::Ended,
                                           .Result = static_cast<int>(AuctionResult::Sold)};
    grid.TimeLeftsChanged({100, 999, 400});
    ASSERT_EQ(changes.size(), 1);
    // Items 100 and 400 are rows 1 and 2, so the one change spans exactly these two cells. The
    // unknown 999 between them neither widens the range nor cuts it short.
    EXPECT_EQ(changes[0][0].toModelIndex(), grid.Model().index(1, TimeLeftColumn));
    EXPECT_EQ(changes[0][1].toModelIndex(), grid.Model().index(2, TimeLeftColumn));
    EXPECT_EQ(grid.ShownText(1, TimeLeftColumn), L"59m 58s");
    // An ended auction with a result shows that result; 86400 seconds on the untouched row 0 still
    // read as one day.
    EXPECT_EQ(grid.ShownText(2, TimeLeftColumn), L"Sold");
    EXPECT_EQ(grid.ShownText(0, TimeLeftColumn), L"1d 00h 00m");
    // With no known id in the list there is no range to report, so the count of signals stays at
    // 1.
    grid.TimeLeftsChanged({999});
    EXPECT_EQ(changes.size(), 1);
}

TEST(WatchListGridTest, RemovingARowMovesLowerRowsUp) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    grid.RemoveRow(100);
    EXPECT_EQ(Column(grid, ItemNumberColumn), (std::vector<std::wstring>{L"300", L"400", L"200"}));
    // Item 200 moved from row 3 to row 2 when item 100 went. The read must land on the new row,
    // which fails if row numbers kept by id are not updated on removal.
    Read(grid, 200, [](AuctionItem& item) { item.Seller = L"eve"; });
    EXPECT_EQ(grid.ShownText(2, SellerColumn), L"eve");
}

TEST(WatchListGridTest, TheEndTimeTipShowsOnItsCell) {
    RecordsGrid grid;
    Fill(grid, SampleRows);
    const std::int64_t end = 1'797'422'400;  // 2026-12-16 12:00 UTC
    Read(grid, 400, [&](AuctionItem& item) { item.TimeInSeconds = end; });
    // A row never read has no end to tell.
    grid.records.At(300).State.NoFacts = true;
    grid.ItemChanged(300, ReadFacts);
    EXPECT_EQ(grid.Shown().index(2, EndTimeColumn).data(Qt::ToolTipRole).toString(),
              LocalEndTip(end));
    // The tip is in local time. Noon UTC on the 16th falls on the 16th or the 17th in every time
    // zone, so a day number after "Ends " starts with 1 wherever the test runs.
    EXPECT_TRUE(grid.Shown()
                    .index(2, EndTimeColumn)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Ends 1")));
    EXPECT_FALSE(grid.Shown().index(2, BidColumn).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(grid.Shown().index(0, EndTimeColumn).data(Qt::ToolTipRole).isValid());
}

TEST(WatchListGridTest, LinkCellsAreBlueUnderlinedWithHandCursor) {
    RecordsGrid grid;
    grid.resize(900, 300);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    const QModelIndex link = grid.Shown().index(0, ItemNumberColumn);
    const QModelIndex plain = grid.Shown().index(0, BidColumn);
    EXPECT_EQ(link.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_TRUE(link.data(Qt::FontRole).value<QFont>().underline());
    EXPECT_FALSE(plain.data(Qt::FontRole).isValid());

    // The pointer moves with no button held, from the link cell to a plain one. The second move
    // shows that the hand cursor is taken back and does not stick.
    QTest::mouseMove(grid.viewport(), grid.visualRect(link).center());
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(grid.viewport(), grid.visualRect(plain).center());
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST(WatchListGridTest, ClicksReportTheItem) {
    RecordsGrid grid;
    grid.resize(900, 300);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    QSignalSpy clicks(&grid, &WatchListGrid::CellClicked);
    // Row 2 is item 400. The signal must carry the item's id and the column, not the row number,
    // and the same click also selects the row.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.Shown().index(2, SellerColumn)).center());
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toLongLong(), 400);
    EXPECT_EQ(clicks[0][1].toInt(), SellerColumn);
    EXPECT_EQ(grid.SelectedItems(), std::vector<std::int64_t>{400});
}

TEST(WatchListGridTest, LayoutStretchesColumnsAndRaisesWrappedHeader) {
    RecordsGrid grid;
    grid.resize(1400, 300);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    int total = 0;
    // The site, total and sells-for columns are hidden at first and take no room; the total
    // shows beside the bid. A column that always shows stays.
    EXPECT_FALSE(grid.ColumnShown(SiteColumn));
    EXPECT_FALSE(grid.ColumnShown(TotalColumn));
    EXPECT_FALSE(grid.ColumnShown(SellsForColumn));
    EXPECT_EQ(grid.Header().visualIndex(TotalColumn), grid.Header().visualIndex(BidColumn) + 1);
    // The request to hide this column is ignored, and the next check relies on it.
    grid.ShowColumn(BidColumn, false);
    EXPECT_TRUE(grid.ColumnShown(BidColumn));
    grid.ShowColumn(TotalColumn, true);
    EXPECT_GE(grid.columnWidth(TotalColumn), grid.Header().TitleWordWidth(TotalColumn));
    // Hidden again so that the sum below covers the columns shown at first.
    grid.ShowColumn(TotalColumn, false);
    for (int column = 0; column < WatchListColumnCount; ++column) {
        if (grid.isColumnHidden(column)) {
            continue;
        }
        total += grid.columnWidth(column);
        EXPECT_GE(grid.columnWidth(column), grid.Header().TitleWordWidth(column));
    }
    // The visible columns fill the viewport to the pixel, with no gap and no horizontal scrolling,
    // although each is at least as wide as the widest word of its title.
    EXPECT_EQ(total, grid.viewport()->width());
    grid.ShowColumn(SiteColumn, true);
    EXPECT_GE(grid.columnWidth(SiteColumn), grid.Header().TitleWordWidth(SiteColumn));
    grid.ShowColumn(SiteColumn, false);
    EXPECT_EQ(grid.Header().height(), static_cast<int>(grid.Header().WrappedTitleHeight() * 1.7));

    // The header's height follows the titles wrapped in the widths the user gives them.
    DragColumnEdge(grid, NumberOfBidsColumn, 200);
    grid.Layout();
    EXPECT_EQ(grid.Header().height(), static_cast<int>(grid.Header().WrappedTitleHeight() * 1.7));
}

// Many rows added at once reach the view as one insertion; an id with a row already is left out.
TEST(WatchListGridTest, RowsAddedTogetherAreOneInsertion) {
    RecordsGrid grid;
    grid.AddRow(7);
    QSignalSpy inserted(&grid.Shown(), &QAbstractItemModel::rowsInserted);
    grid.AddRows({8, 7, 9});
    ASSERT_EQ(inserted.size(), 1);
    // The signal's arguments are the parent, the first row and the last row. Item 7 holds row 0
    // and is skipped in the list, so 8 and 9 become rows 1 and 2 without a gap.
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    EXPECT_EQ(grid.Model().rowCount(), 3);
    EXPECT_EQ(grid.Shown().ItemAt(1), 8);
    EXPECT_EQ(grid.Shown().RowOf(9), 2);
}

// The columns grow to fit longer texts, never narrow for shorter ones, and once the user has
// dragged one only the user changes them; the item name takes what the width leaves.
TEST(WatchListGridTest, ColumnsChangeOnlyToFitLongerTextsUntilTheUserSizesOne) {
    const std::wstring longer(60, L'w');
    // One change made to a laid-out grid, and whether the named column must then be wider or keep
    // its exact width.
    struct Change {
        const char* name;
        std::function<void(RecordsGrid&)> apply;
        int column;
        bool wider;
    };
    const std::vector<Change> changes{
        {"longer cell",
         [&](RecordsGrid& grid) {
             Read(grid, 100, [&](AuctionItem& item) { item.Seller = longer; });
         },
         SellerColumn, true},
        {"longer time left",
         [](RecordsGrid& grid) { CountDown(grid, 300, Counting(100'000 * 86400LL)); },
         TimeLeftColumn, true},
        {"bigger font",
         [](RecordsGrid& grid) {
             QFont bigger = grid.font();
             bigger.setPointSizeF(bigger.pointSizeF() * 3);
             grid.setFont(bigger);
         },
         SellerColumn, true},
        {"shorter cell",
         [](RecordsGrid& grid) { Read(grid, 300, [](AuctionItem& item) { item.Seller = L"c"; }); },
         SellerColumn, false},
        {"dragged, then longer",
         [](RecordsGrid& grid) {
             // The drag is on the seller column but the bid column is checked: sizing one column
             // by hand stops the others from growing too.
             DragColumnEdge(grid, SellerColumn, 20);
             Read(grid, 100, [](AuctionItem& item) { item.CurrentBid = 1e12; });
         },
         BidColumn, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Each change gets a new grid, because a drag or a widened column would carry over into
        // the next case.
        RecordsGrid grid;
        // Wide enough that a growing column is not held back by lack of room.
        grid.resize(4000, 300);
        Fill(grid, SampleRows);
        grid.show();
        grid.Layout();
        const int before = grid.columnWidth(change.column);
        change.apply(grid);
        grid.Layout();
        if (change.wider) {
            EXPECT_GT(grid.columnWidth(change.column), before);
        } else {
            EXPECT_EQ(grid.columnWidth(change.column), before);
        }
    }
    RecordsGrid grid;
    grid.resize(1400, 300);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    const int name = grid.columnWidth(ItemNameColumn);
    const int seller = grid.columnWidth(SellerColumn);
    DragColumnEdge(grid, SellerColumn, 40);
    grid.Layout();
    // The drag gives the seller column 40 pixels and the item name pays for them, so the total
    // width stays the same.
    EXPECT_EQ(grid.columnWidth(SellerColumn), seller + 40);
    EXPECT_EQ(grid.columnWidth(ItemNameColumn), name - 40);
}

// Widths, order, hidden columns and the sort come back from what was saved; the restored
// widths stay when the rows arrive.
TEST(WatchListGridTest, ColumnsAndSortComeBackFromWhatWasSaved) {
    QByteArray saved;
    int seller = 0;
    {
        RecordsGrid grid;
        grid.resize(1400, 300);
        Fill(grid, SampleRows);
        grid.show();
        grid.Layout();
        DragColumnEdge(grid, SellerColumn, 90);
        seller = grid.columnWidth(SellerColumn);
        grid.Header().moveSection(grid.Header().visualIndex(NoteColumn), 0);
        grid.ShowColumn(SiteColumn, true);
        // Two calls leave the bid column descending, which differs from the ascending order of a
        // first click, so the direction is tested as well.
        grid.SortByColumn(BidColumn);
        grid.SortByColumn(BidColumn);
        saved = grid.SaveColumns();
    }
    RecordsGrid grid;
    grid.resize(1400, 300);
    // Restored before the rows exist: the Fill and Layout that follow must neither refit the
    // widths nor lose the sort.
    grid.RestoreColumns(saved);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    EXPECT_EQ(grid.columnWidth(SellerColumn), seller);
    EXPECT_EQ(grid.Header().visualIndex(NoteColumn), 0);
    EXPECT_TRUE(grid.ColumnShown(SiteColumn));
    EXPECT_EQ(grid.Header().sortIndicatorSection(), BidColumn);
    EXPECT_EQ(grid.Header().sortIndicatorOrder(), Qt::DescendingOrder);
    // Descending by bid, so item 100, which has no bid to show, comes first, then 100, 10.5 and 9.
    EXPECT_EQ(grid.ShownOrder(), (std::vector<std::int64_t>{100, 300, 200, 400}));
}

TEST(WatchListGridTest, HeaderIsWhiteBoldOnGreen) {
    RecordsGrid grid;
    grid.resize(900, 200);
    Fill(grid, SampleRows);
    grid.show();
    grid.Layout();
    EXPECT_TRUE(grid.Header().font().bold());
    const QImage header = grid.Header().grab().toImage();
    // Two pixels below the top edge, in the middle of the header, the sample is meant to meet the
    // background and not a title.
    EXPECT_EQ(header.pixelColor(header.width() / 2, 2), QColor(70, 125, 46));
    // Smoothed letter edges blend with the green, so the search looks for one pure white pixel
    // anywhere and stops at the first.
    bool hasWhite = false;
    for (int x = 0; x < header.width() && !hasWhite; ++x) {
        for (int y = 0; y < header.height() && !hasWhite; ++y) {
            hasWhite = header.pixelColor(x, y) == QColor(255, 255, 255);
        }
    }
    EXPECT_TRUE(hasWhite);
}

}  // namespace
}  // namespace gavelon
