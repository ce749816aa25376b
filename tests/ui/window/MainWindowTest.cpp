/*
 * Drives the main window on its own, with item facts made up here, and checks what a user would
 * see or trigger. Commands are followed from menu and tool bar to the signals the window sends,
 * and the status bar, About box and detail pane are driven through the window's own calls. What
 * must last over a restart is tested by closing one window and building another, since the state
 * is stored in between. The tests with rows share the sample items below, which a helper puts into
 * fake records and then into the grid.
 */
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include "DarkPalette.h"
#include "FakeRowRecords.h"
#include "ModalResponder.h"
#include "core/list/WatchListPorts.h"
#include "ui/window/ClockStatusLine.h"
#include "ui/window/MainWindow.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

// Separators have no text of their own, so they are written as "-". A comparison with the result
// therefore checks how the commands are grouped as well as their order.
QStringList MenuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

TEST(MainWindowTest, TitleMenusAndToolBar) {
    MainWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("eBay Auction Watch List - Gavelon"));
    const QList<QAction*> menus = window.menuBar()->actions();
    // An ASSERT, because the menus are taken by index below.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(MenuTexts(*menus[0]->menu()),
              (QStringList{"Add &Several...", "-", "&Refresh", "&Open in Browser", "&Delete Item",
                           "-", "&Import...", "&Export...", "Export &History...", "-",
                           "&Preferences...", "-", "E&xit"}));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(MenuTexts(*menus[1]->menu()), QStringList{"&Find Auctions..."});
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&View"));
    EXPECT_EQ(MenuTexts(*menus[2]->menu()),
              (QStringList{"&Toolbar", "&Status Bar", "&Detail Pane"}));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(MenuTexts(*menus[3]->menu()), QStringList{"&About Gavelon..."});

    const QList<QAction*> places = window.ToolBar().actions();
    ASSERT_EQ(places.size(), 7);
    // One entry for each place on the tool bar, separators included; a null pointer marks a
    // separator. Comparing pointers shows that the bar holds the very action the window hands out
    // and not a second one with the same text.
    const std::vector<QAction*> expected = {
        &window.RefreshAction(),     &window.OpenInBrowserAction(),
        &window.DeleteItemAction(),  nullptr,
        &window.PreferencesAction(), nullptr,
        &window.AboutAction()};
    for (int i = 0; i < 7; ++i) {
        if (expected[i]) {
            EXPECT_EQ(places[i], expected[i]);
            // An action without an icon gives a null pixmap, so this fails for a button that would
            // have no picture.
            EXPECT_FALSE(places[i]->icon().pixmap(16, 16).isNull());
        } else {
            EXPECT_TRUE(places[i]->isSeparator());
        }
    }
}

// One command of the window as a test parameter. The action and its signal are held as pointers to
// members, so a case can be written down before a window exists and is applied to the window the
// test builds.
struct CommandCase {
    const char* name;
    QAction& (MainWindow::*action)();
    void (MainWindow::*signal)();
    QString prompt;
    QString tip;
};

// GoogleTest finds this through the parameter's namespace, so it must stay beside CommandCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const CommandCase& param, std::ostream* out) {
    *out << param.name;
}

class MainWindowCommandTest : public ::testing::TestWithParam<CommandCase> {};

TEST_P(MainWindowCommandTest, MenuAndToolBarReachTheView) {
    MainWindow window;
    // Shown, because the tool bar button is clicked with the mouse below.
    window.show();
    QAction& action = (window.*GetParam().action)();
    EXPECT_EQ(action.statusTip(), GetParam().prompt);
    EXPECT_EQ(action.toolTip(), GetParam().tip);
    // The spy must be connected before the action is triggered, as it records only the signals
    // sent after that.
    QSignalSpy requests(&window, GetParam().signal);
    action.trigger();
    QTest::mouseClick(window.ToolBar().widgetForAction(&action), Qt::LeftButton);
    // One signal from triggering the action, as its menu entry does, and one from the click on its
    // button: 1 + 1 = 2. A route that sends nothing or sends twice changes the count.
    EXPECT_EQ(requests.size(), 2);
}

// The case's name becomes part of the test's name, where GoogleTest doesn't allow spaces, hence
// "OpenInBrowser". About is left to a test of its own, because it opens a modal box.
INSTANTIATE_TEST_SUITE_P(
    Commands, MainWindowCommandTest,
    ::testing::Values(CommandCase{"Refresh", &MainWindow::RefreshAction,
                                  &MainWindow::RefreshRequested, "Refresh list", "Refresh"},
                      CommandCase{"OpenInBrowser", &MainWindow::OpenInBrowserAction,
                                  &MainWindow::OpenInBrowserRequested, "Open item in web browser",
                                  "Open in browser"},
                      CommandCase{"DeleteItem", &MainWindow::DeleteItemAction,
                                  &MainWindow::DeleteItemRequested, "Delete item from watch list",
                                  "Delete Item"},
                      CommandCase{"Preferences", &MainWindow::PreferencesAction,
                                  &MainWindow::PreferencesRequested, "Configure preferences",
                                  "Preferences"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindowTest, StatusBarShowsReadyAndLockIndicators) {
    MainWindow window;
    window.show();
    EXPECT_EQ(window.IdleMessage().text(), QStringLiteral("Ready"));
    // The indicators are looked up by text among the labels of the status bar, so their order and
    // what else stands there don't matter.
    QStringList panes;
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        panes << label->text();
    }
    for (const char* pane : {"CAP", "NUM", "SCRL"}) {
        EXPECT_TRUE(panes.contains(QString::fromLatin1(pane))) << pane;
    }
}

TEST(MainWindowTest, AboutBoxEndsWithOk) {
    MainWindow window;
    QString text;
    QString informative;
    // Set up before the action is triggered, because a modal box holds up the caller until it is
    // closed. The texts are copied out while the box is open, and accept() then lets the test go
    // on. The casts are not checked, so the box has to remain a QMessageBox.
    testing::RespondToNextModal([&](QWidget& modal) {
        text = static_cast<QMessageBox&>(modal).text();
        informative = static_cast<QMessageBox&>(modal).informativeText();
        static_cast<QMessageBox&>(modal).accept();
    });
    window.AboutAction().trigger();
    EXPECT_TRUE(text.contains(QStringLiteral("Gavelon")));
    // The box names the product, not only its maker.
    EXPECT_TRUE(informative.contains(QStringLiteral("Gavelon"))) << informative.toStdString();
    EXPECT_FALSE(informative.contains(QStringLiteral("Vendrosk")));
}

TEST(MainWindowTest, GeometryAndBarsSurviveARestart) {
    {
        // The inner scope ends the first window's life before the second is built, as a restart
        // would. What the second window knows can then come only from stored state.
        MainWindow window;
        window.show();
        window.setGeometry(40, 50, 700, 450);
        window.ToolBar().hide();
        window.statusBar()->hide();
        window.close();
    }
    MainWindow window;
    window.show();
    // Just the size is compared, not the place set above.
    EXPECT_EQ(window.size(), QSize(700, 450));
    EXPECT_TRUE(window.ToolBar().isHidden());
    EXPECT_TRUE(window.statusBar()->isHidden());
    // Puts the bars back and closes, so that the state stored last has them visible for a window
    // built later.
    window.ToolBar().show();
    window.statusBar()->show();
    window.close();
}

AuctionItem ShownItem() {
    AuctionItem item;
    item.eBayItemNumber = L"110000000001";
    item.ItemName = L"Lamp";
    return item;
}

// With no item chosen the pane shows only its hint, in a low strip; an item brings back the
// height the user gave it, and leaving it keeps that height for the next.
TEST(MainWindowTest, TheDetailPaneIsLowUntilAnItemIsChosen) {
    MainWindow window;
    window.show();
    window.resize(900, 700);
    // Splitter and layouts take up a new size while events are handled, so the heights are read
    // after this. The same holds for the calls after each change below.
    QCoreApplication::processEvents();
    const int hintHeight = window.Detail().HintHeight();
    const int whole = window.DetailSplitter().height();
    // Eight pixels of slack over the hint's height. Together with the next check this keeps the
    // pane low without cutting off the hint.
    EXPECT_LE(window.Detail().height(), hintHeight + 8);
    EXPECT_GE(window.Detail().height(), window.Detail().Hint().sizeHint().height());
    window.Detail().Show(ShownItem(), {});
    QCoreApplication::processEvents();
    // With an item the pane takes more than a third of the splitter: of a height of 600, for
    // example, more than 200.
    EXPECT_GT(window.Detail().height(), whole / 3);
    // The second size is the pane's, the first that of the part above it. The splitter fits the
    // wished sizes to the room it has, its handle included, so the height is read back below and
    // not taken to be 250.
    window.DetailSplitter().setSizes({whole - 250, 250});
    QCoreApplication::processEvents();
    const int chosen = window.Detail().height();
    window.Detail().ShowNothing();
    QCoreApplication::processEvents();
    EXPECT_LE(window.Detail().height(), hintHeight + 8);
    window.Detail().Show(ShownItem(), {});
    QCoreApplication::processEvents();
    // The height the user chose must survive the low strip in between: the strip's height must not
    // be remembered as the pane's.
    EXPECT_EQ(window.Detail().height(), chosen);
    window.close();
}

TEST(MainWindowTest, TheDetailPaneKeepsItsShownStateAndSize) {
    // Lives outside the scopes, as the height measured in the first window is compared in the
    // second and the third.
    int height = 0;
    {
        MainWindow window;
        window.show();
        window.resize(900, 700);
        window.Detail().Show(ShownItem(), {});
        // Splitter sizes are wishes shared out over the real height, so what counts is the height
        // measured afterwards.
        window.DetailSplitter().setSizes({500, 120});
        QCoreApplication::processEvents();
        height = window.Detail().height();
        window.close();
    }
    {
        MainWindow window;
        window.show();
        // An item is shown before measuring, because without one the pane is the low strip and its
        // height would say nothing about the stored size.
        window.Detail().Show(ShownItem(), {});
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Detail().height(), height);
        // Hides the pane just before closing. The third window must then start with it hidden and
        // still know its earlier height.
        window.ShowDetailAction().setChecked(false);
        window.close();
    }
    MainWindow window;
    window.show();
    EXPECT_FALSE(window.ShowDetailAction().isChecked());
    // isHidden() tells that the pane itself was hidden, which isVisible() could not tell apart
    // from a parent not being shown.
    EXPECT_TRUE(window.Detail().isHidden());
    // Shown again at the size it had.
    window.Detail().Show(ShownItem(), {});
    window.ShowDetailAction().setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Detail().height(), height);
    window.close();
}

// What FillRows needs for one row: the facts go into the record, the choices and the time left
// beside them.
struct SampleItem {
    AuctionItem facts;
    ItemChoices choices;
    TimeLeftValue left;
};

// The numbers are told apart by place alone, and int and double convert into each other, so a
// swapped bid count and price would still compile. Time, currency and domain are the same for each
// item made here.
AuctionItem Facts(std::wstring number, std::wstring name, std::wstring end, double bid, int bids,
                  int reserveMet, double buyItNow, double shipping, std::wstring seller,
                  std::wstring reputation) {
    AuctionItem item;
    item.eBayItemNumber = std::move(number);
    item.ItemName = std::move(name);
    item.AuctionEndTime = std::move(end);
    item.TimeInSeconds = 1'303'000'000;
    item.CurrencyUnit = L"$";
    item.CurrentBid = bid;
    item.NumberOfBids = bids;
    item.ReserveMet = reserveMet;
    item.BuyItNowPrice = buyItNow;
    item.Shipping = shipping;
    item.Seller = std::move(seller);
    item.SellerReputation = std::move(reputation);
    item.Domain = L"ebay.com";
    return item;
}

// The rows are chosen to differ: the reserve is -1, 1 and 0 in turn, one has a Buy It Now price,
// one ships for 0 and one has ended. The counted times are 93780 seconds, which is 1 day, 2 hours
// and 3 minutes, and 754 seconds, 12 minutes and 34 seconds.
const std::vector<SampleItem> SampleRows = {
    {Facts(L"130496077314", L"Vintage brass desk lamp", L"Apr-21-11 18:03:12 PDT", 24.99, 3, -1, -1,
           8.5, L"lampfinder", L"1532"),
     {.Note = L"for the study", .MyMax = 30},
     testing::Counting(93780)},
    {Facts(L"220745118203", L"Oak bookcase, three shelves", L"Apr-20-11 09:00:00 PDT", 100, 12, 1,
           150, 0, L"woodcraft_uk", L"87"),
     {},
     testing::Counting(754)},
    {Facts(L"170631425500", L"Fountain pen, gold nib", L"Apr-19-11 21:30:00 PDT", 9, 1, 0, -1, 2,
           L"penpal", L"N/A"),
     {.Note = L"a gift", .MyMax = 10},
     {.Kind = TimeLeftKind::Ended}},
};

// Every row has a value for every column.
void FillRows(WatchListGrid& grid, testing::FakeRowRecords& records,
              const std::vector<SampleItem>& rows) {
    // The grid gets a pointer, not a copy, so the callers declare the records before the window:
    // they are then destroyed after it.
    grid.SetRecords(&records);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Item ids start at 1, so the first sample is item 1.
        const auto itemId = static_cast<std::int64_t>(i + 1);
        // A reference to the stored entry, so the next lines fill the record itself. They do so
        // before AddRow, so the row finds its facts complete.
        testing::FakeRowRecords::Entry& entry = records.Put(itemId, rows[i].facts);
        entry.Choices = rows[i].choices;
        entry.State.TimeLeft = rows[i].left;
        grid.AddRow(itemId);
    }
}

// The light look, and the look under a dark desktop theme's palette: rows, text and links in
// the palette's colours, the header still green.
TEST(MainWindowTest, ScreenshotWithRows) {
    // The palette belongs to the whole application, so it is kept here and put back at the end.
    // The checks in between are EXPECTs, which don't end the test early.
    const QPalette before = QApplication::palette();
    const struct {
        QPalette palette;
        const char* file;
    } looks[] = {{before, GAVELON_ARTIFACT_DIR "/main-window.png"},
                 {testing::DarkPalette(), GAVELON_ARTIFACT_DIR "/main-window-dark.png"}};
    for (const auto& look : looks) {
        // Set before the window is built, so that the window starts out under this look.
        QApplication::setPalette(look.palette);
        testing::FakeRowRecords records;
        MainWindow window;
        window.resize(1100, 380);
        window.Panel().ShowSites(0);
        WatchListGrid& grid = window.Panel().Grid();
        FillRows(grid, records, SampleRows);
        window.show();
        grid.Layout();
        // Gives the window a moment to handle its events and paint before the picture is taken.
        QTest::qWait(50);
        QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
        const QImage shot = window.grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromUtf8(look.file)));
        // The grid's plain rows show the palette's base colour, beside a cell's text.
        const QRect cell = grid.visualRect(grid.model()->index(0, CurrencyColumn));
        // Three pixels in from the cell's right edge and three down from its top, clear of the
        // text. The picture is of the whole window, so the point is carried over from the grid's
        // viewport to window coordinates.
        const QPoint inRow = grid.viewport()->mapTo(&window, cell.topRight() + QPoint(-3, 3));
        // Lightness runs from 0 to 255, so 128 parts dark from light without naming an exact
        // colour.
        if (IsDarkPalette(look.palette)) {
            EXPECT_LT(shot.pixelColor(inRow).lightness(), 128);
        } else {
            EXPECT_GT(shot.pixelColor(inRow).lightness(), 128);
        }
        window.close();
    }
    QApplication::setPalette(before);
}

// At its first size on a 1280-pixel screen every column shows, "Time Left" whole; a long item
// name is what gives way, and its full text is the cell's tooltip.
TEST(MainWindowTest, EveryColumnShowsAtTheFirstSize) {
    testing::FakeRowRecords records;
    MainWindow window;
    // The test is about the size the window opens with, so it sets none and stops if that is
    // already wider than the screen assumed.
    ASSERT_LE(window.frameGeometry().width(), 1280);
    window.Panel().ShowSites(0);
    WatchListGrid& grid = window.Panel().Grid();
    // A copy, because the rows are changed below and the samples are shared with another test.
    std::vector<SampleItem> rows = SampleRows;
    const std::wstring longName =
        L"Vintage solid brass banker's desk lamp with green glass shade, pull chain, rewired "
        L"and working, 1930s, very good condition";
    rows[0].facts.ItemName = longName;
    rows[1].facts.Seller = L"woodcraft_and_antique_furniture_uk";
    // Ten days, 23 hours and 59 minutes, or 950340 seconds: a time with two digits in each part,
    // to give the column a wide text.
    rows[2].left = testing::Counting(10 * 86400 + 23 * 3600 + 59 * 60);
    FillRows(grid, records, rows);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid.Layout();

    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    for (int column = 0; column < WatchListColumnCount; ++column) {
        // The right edge of a column is its position plus its width, and it may not pass the
        // visible width. Checked for each column, so that a failure names the one that doesn't
        // fit.
        EXPECT_LE(grid.Header().sectionViewportPosition(column) + grid.Header().sectionSize(column),
                  grid.viewport()->width())
            << column;
    }
    for (int row = 0; row < 3; ++row) {
        // A cell gets its text as a tooltip when the text is cut short, so an empty tooltip shows
        // that the time is seen whole.
        EXPECT_EQ(grid.ToolTipAt(grid.Shown().index(row, TimeLeftColumn)), QString()) << row;
    }
    EXPECT_EQ(grid.ToolTipAt(grid.Shown().index(0, ItemNameColumn)),
              QString::fromStdWString(longName));
    // The short seller name fits its column, so it must have no tooltip, in contrast to the long
    // item name above.
    EXPECT_EQ(grid.ToolTipAt(grid.Shown().index(2, SellerColumn)), QString());
    window.close();
}

TEST(MainWindowTest, StatusBarShowsRefreshProgressAndTheClock) {
    MainWindow window;
    window.show();
    window.ShowRefreshProgress(11, 40);  // eleven done: the twelfth is being read
    EXPECT_EQ(window.IdleMessage().text(), QStringLiteral("Refreshing 12 of 40"));
    EXPECT_TRUE(window.RefreshProgress().isVisible());
    // The bar counts items done, the text the item in hand, so 11 and 12 belong together.
    EXPECT_EQ(window.RefreshProgress().value(), 11);
    EXPECT_EQ(window.RefreshProgress().maximum(), 40);
    // A total of 0 ends the display: the message goes back to "Ready" and the bar is hidden.
    window.ShowRefreshProgress(0, 0);
    EXPECT_EQ(window.IdleMessage().text(), QStringLiteral("Ready"));
    EXPECT_FALSE(window.RefreshProgress().isVisible());

    const ClockState reading{.Settled = true,
                             .Reading = EbayTimeReading{.Taken = ClockSource::TimePage,
                                                        .ReadFrom = ClockSource::TimePage,
                                                        .ReadAt = 1781000000,
                                                        .Difference = 3,
                                                        .Confirmed = true}};
    window.ShowClockState(reading);
    // Compared with the wording functions and not with fixed sentences: this test checks that the
    // window shows their words, while the words themselves are tested elsewhere.
    EXPECT_EQ(window.ClockMessage().text(), ClockStatusLine(reading));
    EXPECT_EQ(window.ClockMessage().toolTip(), ClockStatusTip(reading));
    EXPECT_TRUE(window.ClockMessage().isVisible());

    // The message is hidden as long as nothing waits to be saved. An empty state, passed at the
    // end, must hide it again.
    EXPECT_FALSE(window.SaveMessage().isVisible());
    window.ShowSaveState({SaveState::Waiting::Changes, SaveRefusal::Locked});
    EXPECT_TRUE(window.SaveMessage().isVisible());
    EXPECT_EQ(window.SaveMessage().text(),
              QStringLiteral("Not saved yet: the watch list file is locked by another program"));
    window.ShowSaveState({});
    EXPECT_FALSE(window.SaveMessage().isVisible());
}

}  // namespace
}  // namespace gavelon
