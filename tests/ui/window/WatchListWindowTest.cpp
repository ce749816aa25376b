#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "FakeKeyring.h"
#include "ModalResponder.h"
#include "RecordingOpener.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/preferences/DeveloperKeysSection.h"
#include "ui/searches/FindAuctionsDialog.h"
#include "ui/window/AddSeveralDialog.h"
#include "ui/window/AmountText.h"
#include "ui/window/WatchListWindow.h"

namespace gavelon {
namespace {

// The fixture's clock starts here and stands still unless a test moves it, so times left can be
// foretold: an item ending at Now + 86400 * 3 shows "3d 00h 00m" however long the test takes.
constexpr std::int64_t Now = 1303400000;

// Facts a page would give, by item number.
AuctionItem Page(const std::wstring& number, double bid, const std::wstring& seller,
                 std::int64_t secondsLeft) {
    AuctionItem item;
    item.eBayItemNumber = number;
    item.ItemName = L"Item " + number;
    // This text is the same for each page and does not follow `secondsLeft`; the end that varies
    // is TimeInSeconds below.
    item.AuctionEndTime = L"Apr-21-11 18:03:12 PDT";
    item.CurrencyUnit = L"$";
    item.CurrentBid = bid;
    item.NumberOfBids = 2;
    item.BuyItNowPrice = -1;
    // Zero is a known cost and shows as "FREE", unlike an amount that was never read, which shows
    // as a dash.
    item.Shipping = 0;
    item.Seller = seller;
    item.SellerReputation = L"99";
    item.Quantity = 1;
    item.TimeInSeconds = Now + secondsLeft;
    return item;
}

// The sources handed to a window capture this fixture, so no window may outlive it. The tests keep
// their windows in local variables, which are gone before the fixture's fields are destroyed.
class WatchListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // folder for its database.
        ASSERT_TRUE(m_folder.isValid());
        m_pages[L"100"] = Page(L"100", 100.0, L"zed", 86400 * 3);
        m_pages[L"9"] = Page(L"9", 9.0, L"amy", 86400 * 2);
        // With only 120 seconds left this item is close enough to its end to raise an alert as
        // soon as it is read; the other two are days away.
        m_pages[L"555"] = Page(L"555", 10.5, L"kim", 120);
    }

    // The database, which at closing reports `m_lostAtClose` as not saved.
    class ClosingStore : public TableWatchListStore {
    public:
        // The startup goes on to the real store, so loading and saving work as usual; only the
        // result of Finish is replaced.
        ClosingStore(Startup startup, UnsavedWrites lost)
            : TableWatchListStore(std::move(startup)), m_lost(lost) {}
        // Returns the prepared result without asking the base class, so a test decides alone what
        // the window has to report at closing.
        UnsavedWrites Finish() override { return m_lost; }

    private:
        UnsavedWrites m_lost;
    };

    // Builds a window on the fixture's folder and returns it once the saved list is loaded. May be
    // called again in one test after the earlier window is destroyed; the new window then finds
    // what the earlier one saved. `m_lostAtClose` is copied here, so a test has to set it before
    // the call.
    std::unique_ptr<WatchListWindow> Open() {
        WatchListSources sources;
        const std::filesystem::path folder = m_folder.path().toStdString();
        // The folder is captured by value, so the startup function does not depend on this
        // function's local variable.
        sources.Store = std::make_unique<ClosingStore>(
            [folder](CItemTbl& items, CSettingTbl& settings) {
                return OpenDatabase(folder, items, settings);
            },
            m_lostAtClose);
        // Reads the field at each call instead of a copy, so a test moves the window's time by
        // changing `m_now`.
        sources.EbayNow = [this] { return m_now; };
        // Hands the flag out once and resets it in the same step, so setting it to true asks for a
        // single notice however often the window looks.
        sources.TakeKeysRejectedNotice = [this] { return std::exchange(m_keysRejected, false); };
        // Runs on the window's worker threads.
        sources.Refresh = [this](AuctionItem& item, const SiteInfo& site) {
            const std::lock_guard lock(m_pagesMutex);
            // Noted before the page is looked up, so reads that fail are counted as well as those
            // that succeed.
            m_refreshSites.push_back(std::wstring(site.Domain));
            const auto page = m_pages.find(item.eBayItemNumber);
            if (page == m_pages.end()) {
                // The item is left untouched on this path, so a row that was read earlier keeps
                // its old values after a failed refresh.
                return RefreshOutcome::Unreachable;
            }
            // The prepared page knows nothing of the row's id, and copying it over the item would
            // overwrite that id. It is kept aside and put back, so the result still belongs to the
            // same row.
            const ItemId id = item.ItemID;
            item = page->second;
            item.ItemID = id;
            return RefreshOutcome::Read;
        };
        // Does nothing, so the time comes from `m_now` alone.
        sources.StartClockSync = [] {};
        sources.Searcher = [this](const SearchQuery& query) {
            // The same mutex as for the pages covers the recorded queries and the copy of the
            // matches that is returned.
            const std::lock_guard lock(m_pagesMutex);
            m_searchesAsked.push_back(query);
            return m_found;
        };
        auto opener = std::make_unique<testing::RecordingOpener>();
        // The plain pointer is taken before the ownership moves into the sources. It is for use
        // while this window lives, and the next Open replaces it.
        m_opener = opener.get();
        sources.Browser = std::move(opener);
        sources.Keyring = std::make_unique<testing::FakeKeyring>(m_keyring);
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        // Tests aim clicks at header sections and cell centres, so the window gets room enough for
        // the columns they click.
        window->Window().resize(1100, 400);
        window->Start();
        // Rows saved by an earlier window are present when Open returns, so a test may count them
        // at once. EXPECT is used because the ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(window->WaitUntilLoaded());
        return window;
    }

    // Enters a number as a user would and returns when the reads it caused are done. If the entry
    // is going to be refused with a message box, the answer has to be arranged before this call,
    // which otherwise hangs in the box.
    static void Add(WatchListWindow& window, const QString& number) {
        QLineEdit& entry = window.Window().Panel().ItemNumberEntry();
        // Text left from an earlier entry would otherwise run together with the new number.
        entry.clear();
        QTest::keyClicks(&entry, number);
        QTest::keyClick(&entry, Qt::Key_Return);
        WaitForReads(window);
    }

    // Pages are read on worker threads; their results arrive as events.
    static void WaitForReads(WatchListWindow& window) {
        // qWaitFor runs the event loop while it polls, which is what lets the results arrive; a
        // plain sleep would never see the engine finish. After ten seconds the failure is
        // recorded, but the test goes on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Logic().Engine().Busy(); }, 10000));
    }

    // The number of page reads asked for so far, failed ones included. It only grows, so tests
    // take it before and after a command and compare: a refresh of two rows adds 2.
    std::size_t SitesRead() {
        const std::lock_guard lock(m_pagesMutex);
        return m_refreshSites.size();
    }

    static std::wstring Cell(WatchListWindow& window, int row, int column) {
        // Rows count from 1 in the tests and from 0 in the grid, so row 1 here is view row 0. The
        // row is the one shown, so after a sort the same number may mean another item. Columns are
        // passed on unchanged.
        return window.Window().Panel().Grid().ShownText(row - 1, column);
    }

    static void CloseAlerts(WatchListWindow& window) {
        for (AlertPopup* alert : window.Alerts().OpenAlerts()) {
            alert->close();
        }
    }

    // Shared by the windows a test opens one after another, and deleted with the fixture.
    QTemporaryDir m_folder;
    std::int64_t m_now = Now;
    bool m_keysRejected = false;
    // What every search finds, and the searches asked (on workers).
    FoundMatches m_found{.Outcome = SearchOutcome::Found, .Source = SampleSource::Page};
    // Filled on worker threads under `m_pagesMutex`.
    std::vector<SearchQuery> m_searchesAsked;
    // As it stands by default it reports nothing lost.
    UnsavedWrites m_lostAtClose;
    // Held by the refresh and search sources while they use the pages, the sites, the queries and
    // the matches. A test must not hold it while it waits for reads, since the workers need it to
    // finish.
    std::mutex m_pagesMutex;
    std::map<std::wstring, AuctionItem> m_pages;
    std::vector<std::wstring> m_refreshSites;
    // Null until the first Open.
    testing::RecordingOpener* m_opener = nullptr;
    testing::FakeKeyring::State m_keyring;
};

// Checks the columns after the read, then again in a second window that adds nothing, so the row
// can only come from the database.
TEST_F(WatchListWindowTest, EnterAddsARowThatSurvivesARestart) {
    {
        auto window = Open();
        Add(*window, QStringLiteral("100"));
        ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
        EXPECT_EQ(Cell(*window, 1, ItemNumberColumn), L"100");
        EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Item 100");
        EXPECT_EQ(Cell(*window, 1, BidColumn), L"$100.00");
        EXPECT_EQ(Cell(*window, 1, ShippingColumn), L"FREE");
        EXPECT_EQ(Cell(*window, 1, SellerColumn), L"zed");
        EXPECT_EQ(Cell(*window, 1, TimeLeftColumn), L"3d 00h 00m");
    }
    // The inner scope has destroyed the first window by now, so two windows never use the folder
    // at once.
    auto window = Open();
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Item 100");
    EXPECT_EQ(Cell(*window, 1, BidColumn), L"$100.00");
}

// The two bids tell the kinds of sorting apart: as text "$100.00" comes before "$9.00", as amounts
// it comes after.
TEST_F(WatchListWindowTest, HeaderClickSortsAmountsByValue) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    Add(*window, QStringLiteral("9"));
    WatchListGrid& grid = window->Window().Panel().Grid();
    // Mouse events of a header go to its viewport. The click lands 5 pixels inside the section,
    // because the border between two sections is for resizing and would not sort.
    QTest::mouseClick(grid.Header().viewport(), Qt::LeftButton, {},
                      QPoint(grid.Header().sectionViewportPosition(BidColumn) + 5, 5));
    EXPECT_EQ(Cell(*window, 1, BidColumn), L"$9.00");
    EXPECT_EQ(Cell(*window, 2, BidColumn), L"$100.00");
    QTest::mouseClick(grid.Header().viewport(), Qt::LeftButton, {},
                      QPoint(grid.Header().sectionViewportPosition(SellerColumn) + 5, 5));
    // A first click on another column sorts it upwards, so "amy" comes before "zed".
    EXPECT_EQ(Cell(*window, 1, SellerColumn), L"amy");
}

TEST_F(WatchListWindowTest, DeleteAsksAndKeepsRowsOnNo) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    Add(*window, QStringLiteral("9"));
    window->Window().Panel().Grid().selectRow(0);
    // No has to come first: it must leave both rows, and the selection, for the Yes that follows
    // without selecting again.
    for (auto [answer, rowsAfter] :
         {std::pair{QMessageBox::No, 2}, std::pair{QMessageBox::Yes, 1}}) {
        QString question;
        // Arranged before the trigger, as the command does not return until the box is answered.
        // The cast relies on the next modal widget being a message box.
        testing::RespondToNextModal([&, answer](QWidget& modal) {
            auto& box = static_cast<QMessageBox&>(modal);
            question = box.text();
            box.button(answer)->click();
        });
        window->Window().DeleteItemAction().trigger();
        EXPECT_EQ(question, QStringLiteral("Delete the selected auctions from the list?"));
        EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), rowsAfter);
    }
    // Row 100 was the selected one, so 9 has to be the row left.
    EXPECT_EQ(Cell(*window, 1, ItemNumberColumn), L"9");
    // The first window is closed before another opens the same folder; its count of 1 then shows
    // that the deletion was saved too.
    window.reset();
    EXPECT_EQ(Open()->Window().Panel().Grid().Model().rowCount(), 1);
}

TEST_F(WatchListWindowTest, SellerClickOpensTheSellerPage) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    WatchListGrid& grid = window->Window().Panel().Grid();
    // The click position is taken from the cell's rectangle, so the grid is laid out first.
    grid.Layout();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.Shown().index(0, SellerColumn)).center());
    // A fatal check, since the next line reads the first element.
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0], L"https://www.ebay.com/usr/zed");
}

// One letter among the digits is enough for a refusal; the empty grid shows that the digits before
// it were not taken as a number.
TEST_F(WatchListWindowTest, InvalidEntryIsRefusedWithItsMessage) {
    auto window = Open();
    QString message;
    // The box opens inside Add, during the Return key, so the answer is set up first and accepts
    // the box to let Add go on.
    testing::RespondToNextModal([&](QWidget& modal) {
        message = static_cast<QMessageBox&>(modal).text();
        static_cast<QMessageBox&>(modal).accept();
    });
    Add(*window, QStringLiteral("12a"));
    EXPECT_EQ(message, QStringLiteral("Please enter a valid eBay item number."));
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 0);
}

TEST_F(WatchListWindowTest, EndingItemRaisesOneAlertOnTheSiteOfThatMoment) {
    auto window = Open();
    // Germany is chosen before the item is added; the alert keeps its address afterwards.
    window->Window().Panel().SiteBox().setCurrentIndex(7);
    // Setting the index from code does not emit `activated`, which Qt keeps for a choice made by
    // the user, so the test emits it itself.
    emit window->Window().Panel().SiteBox().activated(7);
    Add(*window, QStringLiteral("555"));
    ASSERT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    AlertPopup* alert = window->Alerts().OpenAlerts()[0];
    EXPECT_EQ(alert->ItemName(), QStringLiteral("Item 555"));
    // The site changes back while the alert is open. If the alert looked the site up when clicked,
    // its link would lead to the first site instead of ebay.de.
    window->Window().Panel().SiteBox().setCurrentIndex(0);
    emit window->Window().Panel().SiteBox().activated(0);

    QTest::qWait(700);  // ticks count down again; no second alert
    EXPECT_EQ(window->Alerts().OpenAlerts().size(), 1u);
    QTest::mouseClick(&alert->Link(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(m_opener->opened.size(), 1u);
    EXPECT_EQ(m_opener->opened[0], L"https://www.ebay.de/itm/555");
    CloseAlerts(*window);
}

TEST_F(WatchListWindowTest, MenuCommandsReachTheWatchList) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    // The window starts a refresh of its own soon after opening. Unless that is over before the
    // count is taken, its read would be added to the one the command causes.
    QTest::qWait(300);  // the first tick's refresh
    WaitForReads(*window);
    const std::size_t before = SitesRead();
    window->Window().RefreshAction().trigger();
    WaitForReads(*window);
    // The list holds one row, so one refresh is exactly one read.
    EXPECT_EQ(SitesRead(), before + 1);

    // The browser command works on the selected row.
    window->Window().Panel().Grid().selectRow(0);
    window->Window().OpenInBrowserAction().trigger();
    ASSERT_FALSE(m_opener->opened.empty());
    EXPECT_EQ(m_opener->opened.back(), L"https://www.ebay.com/itm/100");

    // The dialog is filled in and accepted from inside its own event loop; the trigger below
    // returns only after that, so the setting can be checked right away.
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<PreferencesDialog&>(modal);
        dialog.RefreshRateField().setText(QStringLiteral("30"));
        dialog.accept();
    });
    window->Window().PreferencesAction().trigger();
    EXPECT_EQ(window->Logic().Settings().Timing.RefreshRate, 30);
}

// The boxes open beside the window: notices (warnings) or reports of what was done.
std::vector<QMessageBox*> OpenBoxes(const QString& name) {
    std::vector<QMessageBox*> boxes;
    // The list covers the whole program and includes hidden widgets, so each one is checked for
    // its type, its object name and whether it is showing. The pointers returned stay owned by
    // others and are good only while the boxes exist.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->objectName() == name && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

std::vector<QMessageBox*> OpenNotices() {
    return OpenBoxes(QStringLiteral("Notice"));
}

// A notice stays open while the window goes on: the count-down changes under it, and the
// notice shows once however many ticks pass.
TEST_F(WatchListWindowTest, TheTickGoesOnWhileANoticeIsOpen) {
    // Ends in 3000 seconds, which is 50 minutes. Under an hour the time left is shown with
    // seconds, so a move of a few seconds can be seen.
    m_pages[L"42"] = Page(L"42", 42.0, L"ann", 3000);
    auto window = Open();
    Add(*window, QStringLiteral("42"));
    // A notice shown modally would hold the test in its loop: it is closed and noted instead.
    bool modal = false;
    QTimer modalGuard;
    modalGuard.setInterval(5);
    // This timer also fires inside the loop of a modal box, so it can close one that holds the
    // test up. It runs through the whole test, and the flag is checked at the very end.
    QObject::connect(&modalGuard, &QTimer::timeout, [&modal] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            modal = true;
            shown->close();
        }
    });
    modalGuard.start();
    // Picked up by one of the window's next ticks, which clears it again.
    m_keysRejected = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return !OpenNotices().empty(); }, 3000));
    QMessageBox* notice = OpenNotices().front();
    EXPECT_EQ(notice->text(),
              QStringLiteral("eBay rejected the developer keys (client id and secret). Gavelon "
                             "goes on reading the item pages; check the keys in Preferences."));

    const std::wstring before = Cell(*window, 1, TimeLeftColumn);
    // 3000 - 7 leaves 2993 seconds, which is 49 minutes and 53 seconds. The change shows only if
    // the ticks go on behind the open notice.
    m_now += 7;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(*window, 1, TimeLeftColumn) != before; }, 3000));
    EXPECT_EQ(Cell(*window, 1, TimeLeftColumn), L"49m 53s");
    QTest::qWait(600);  // more ticks
    EXPECT_EQ(OpenNotices().size(), 1u);
    EXPECT_TRUE(notice->isVisible());
    notice->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(QTest::qWaitFor([] { return OpenNotices().empty(); }, 3000));
    EXPECT_FALSE(modal);
}

TEST_F(WatchListWindowTest, ClosingSaysWhatWasNotSaved) {
    // Set before Open, which copies it into the store.
    m_lostAtClose = UnsavedWrites{.AddedItems = 1, .Why = SaveRefusal::Locked};
    auto window = Open();
    // Closing the window does not bring the message up; FinishSaving does, so the answer may be
    // arranged between the two.
    window->Window().close();
    QString message;
    testing::RespondToNextModal([&](QWidget& modal) {
        message = static_cast<QMessageBox&>(modal).text();
        static_cast<QMessageBox&>(modal).accept();
    });
    window->FinishSaving();
    EXPECT_EQ(message, QStringLiteral("These changes to the watch list were not saved, as the "
                                      "watch list file is locked by another program: 1 item "
                                      "added."));
}

TEST_F(WatchListWindowTest, ClosingWithEverythingSavedSaysNothing) {
    auto window = Open();
    window->Window().close();
    bool asked = false;
    // If a box did come, FinishSaving would wait in its loop for ever. The timer closes it and
    // records that it was there, which turns a hang into a failed check.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&asked] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            asked = true;
            modal->close();
        }
    });
    poll.start();
    window->FinishSaving();
    EXPECT_FALSE(asked);
}

// Answers No to every question while it lives, counting them, so a question that should not
// come cannot hold a test up.
class QuestionCounter {
public:
    // The timer goes on firing in the event loop of a modal box, so the question is answered
    // although the test itself is blocked. Only message boxes are answered, and they are expected
    // to have a No button; other modal widgets are left alone.
    QuestionCounter() {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++Asked;
                box->button(QMessageBox::No)->click();
            }
        });
        m_poll.start();
    }
    int Asked = 0;

private:
    // Owned by value, so the connection that uses `this` ends with the counter.
    QTimer m_poll;
};

TEST_F(WatchListWindowTest, KeysReachTheirCommands) {
    auto window = Open();
    MainWindow& main = window->Window();
    // Shortcuts reach only the active window, and activation comes from the window system with a
    // delay, so it is waited for.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Add(*window, QStringLiteral("100"));
    Add(*window, QStringLiteral("9"));
    // That refresh has to be over, or its reads would be counted with those of the first key
    // below.
    QTest::qWait(300);  // the first tick's refresh
    WaitForReads(*window);
    WatchListGrid& grid = main.Panel().Grid();
    QLineEdit& entry = main.Panel().ItemNumberEntry();
    grid.setFocus();

    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F5), QKeyCombination(Qt::ControlModifier, Qt::Key_R)}) {
        const std::size_t before = SitesRead();
        QTest::keyClick(&grid, key.key(), key.keyboardModifiers());
        WaitForReads(*window);
        // Two rows are on the list, so each key has to cause two reads; the key is named in the
        // message because the loop tries two.
        EXPECT_EQ(SitesRead(), before + 2) << QKeySequence(key).toString().toStdString();
    }

    // The focus is in the grid before this key and has to be in the entry after it.
    QTest::keyClick(&grid, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(entry.hasFocus());

    // In the entry, Delete edits the text and deletes no item.
    {
        QuestionCounter questions;
        entry.setText(QStringLiteral("123"));
        // Delete removes the character after the cursor, so the cursor goes to the start: "123"
        // becomes "23".
        entry.home(false);
        QTest::keyClick(&entry, Qt::Key_Delete);
        EXPECT_EQ(entry.text(), QStringLiteral("23"));
        EXPECT_EQ(questions.Asked, 0);
        EXPECT_EQ(grid.Model().rowCount(), 2);
    }

    // With the focus in the grid the same key means the selected item, and the question has to
    // come.
    grid.setFocus();
    grid.selectRow(0);
    QString question;
    testing::RespondToNextModal([&](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        question = box.text();
        box.button(QMessageBox::Yes)->click();
    });
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(question, QStringLiteral("Delete the selected auctions from the list?"));
    ASSERT_EQ(grid.Model().rowCount(), 1);
    EXPECT_EQ(Cell(*window, 1, ItemNumberColumn), L"9");

    // The question box took the activation from the window, so it is brought back before the next
    // shortcut is sent.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keyClick(&grid, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(main.isVisible());
}

// A pasted item address adds its item on the site of its domain; the site box stays as it was
// for the entries to come.
TEST_F(WatchListWindowTest, PastedAddressAddsTheItemFromItsSite) {
    auto window = Open();
    QLineEdit& entry = window->Window().Panel().ItemNumberEntry();
    // The address holds a title, a query and a fragment around the number; only the 100 may end up
    // as the item number.
    QApplication::clipboard()->setText(
        QStringLiteral("https://www.ebay.de/itm/Brass-lamp-green-shade/100?hash=item1#tab"));
    entry.setFocus();
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&entry, Qt::Key_Return);
    WaitForReads(*window);
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
    EXPECT_EQ(Cell(*window, 1, ItemNumberColumn), L"100");
    EXPECT_EQ(window->Window().Panel().SiteBox().currentText(), QStringLiteral("United States"));
    EXPECT_EQ(Cell(*window, 1, SiteColumn), L"Germany");
    // The recorded sites are read directly here instead of through SitesRead, so the lock is taken
    // by hand.
    const std::lock_guard lock(m_pagesMutex);
    ASSERT_FALSE(m_refreshSites.empty());
    EXPECT_NE(m_refreshSites.back().find(L"ebay.de"), std::wstring::npos);
}

TEST_F(WatchListWindowTest, CtrlOrShiftClickOnALinkCellOnlySelects) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    Add(*window, QStringLiteral("9"));
    WatchListGrid& grid = window->Window().Panel().Grid();
    grid.Layout();
    // Works the position out at each call, from a view row that counts from 0.
    const auto sellerCell = [&](int viewRow) {
        return grid.visualRect(grid.Shown().index(viewRow, SellerColumn)).center();
    };
    // Ctrl selects row 0, and Shift then extends the selection from there to row 1, which gives
    // one item and then two.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ControlModifier, sellerCell(0));
    EXPECT_EQ(grid.SelectedItems().size(), 1u);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, sellerCell(1));
    EXPECT_EQ(grid.SelectedItems().size(), 2u);
    EXPECT_TRUE(m_opener->opened.empty());

    // The counterpart of the checks above: a plain click at the same place does open the page, so
    // the earlier clicks did hit the link.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, sellerCell(1));
    EXPECT_EQ(m_opener->opened, std::vector<std::wstring>{L"https://www.ebay.com/usr/amy"});
}

TEST_F(WatchListWindowTest, FailedAndNeverReadRowsSayWhy) {
    auto window = Open();
    Add(*window, QStringLiteral("100"));
    Add(*window, QStringLiteral("404"));  // no page: never read
    {
        // The lock is confined to this block. Held any longer, it would stop the workers and the
        // wait after the refresh would run out.
        const std::lock_guard lock(m_pagesMutex);
        m_pages.erase(L"100");
    }
    window->Window().RefreshAction().trigger();
    WaitForReads(*window);

    WatchListGrid& grid = window->Window().Panel().Grid();
    // Kept for the whole test and used again after the recovery; the rows do not move in between.
    const QModelIndex failed = grid.Shown().index(0, ItemNumberColumn);
    // A failed refresh keeps the last bid that was read; only the icon and the tooltip tell of the
    // failure.
    EXPECT_EQ(Cell(*window, 1, BidColumn), L"$100.00");
    EXPECT_FALSE(grid.Shown().data(failed, Qt::DecorationRole).value<QIcon>().isNull());
    const QString tip = grid.ToolTipAt(failed);
    EXPECT_TRUE(tip.contains(QStringLiteral("The last refresh failed: eBay could not be reached")))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Last read "))) << tip.toStdString();

    // Unlike the first row, this one has no earlier values to show, so its tooltip has no time of
    // a last read.
    const QModelIndex neverRead = grid.Shown().index(1, ItemNumberColumn);
    EXPECT_FALSE(grid.Shown().data(neverRead, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(grid.ToolTipAt(neverRead),
              QStringLiteral("Not read yet: eBay could not be reached."));
    EXPECT_EQ(Cell(*window, 2, TimeLeftColumn), L"Not read yet");
    for (int column : {ItemNameColumn, BidColumn, ShippingColumn, SellerColumn}) {
        // An unread value shows as a dash, so it cannot be taken for a zero amount or free
        // shipping.
        EXPECT_EQ(Cell(*window, 2, column), L"\u2014") << column;
    }

    {
        const std::lock_guard lock(m_pagesMutex);
        // The page comes back, so the next read succeeds and has to clear the icon and the failure
        // text.
        m_pages[L"100"] = Page(L"100", 120.0, L"zed", 86400 * 3);
    }
    window->Window().RefreshAction().trigger();
    WaitForReads(*window);
    EXPECT_TRUE(grid.Shown().data(failed, Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(grid.ToolTipAt(failed).startsWith(QStringLiteral("Last read ")));
}

// The files under `folder` that hold `text`, and how many files were searched.
std::pair<std::vector<std::string>, int> FilesHolding(const std::filesystem::path& folder,
                                                      const std::string& text) {
    std::vector<std::string> holding;
    int searched = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // Counted so that the caller can tell "no file holds the text" from "no file was there to
        // look at".
        ++searched;
        std::ifstream file(entry.path(), std::ios::binary);
        // Read whole and in binary mode, so the search covers files that are not text, such as a
        // database. The default-made second iterator marks the end of the stream.
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        if (bytes.find(text) != std::string::npos) {
            holding.push_back(entry.path().string());
        }
    }
    return {holding, searched};
}

// A Qt message handler is a plain function pointer, so the lambda installed below cannot capture
// anything and needs a variable with static lifetime.
std::vector<QString> messages;

TEST_F(WatchListWindowTest, DeveloperSecretReachesNoFileAndNoMessage) {
    const std::string secret = "Made-Up-Secret-5f4e3d2c";
    m_keyring.available = false;  // the keys then live in the program's memory only
    messages.clear();
    // The handler is in place before the window opens and is removed only after it is destroyed,
    // so messages from loading and closing are caught as well. The previous one is kept to be put
    // back.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            messages.push_back(text);
        });
    {
        auto window = Open();
        Add(*window, QStringLiteral("100"));
        testing::RespondToNextModal([&secret](QWidget& modal) {
            auto& dialog = static_cast<PreferencesDialog&>(modal);
            dialog.KeysSection().ClientIdField().setText(QStringLiteral("Made-Up-Id"));
            dialog.KeysSection().ClientSecretField().setText(QString::fromStdString(secret));
            dialog.accept();
        });
        window->Window().PreferencesAction().trigger();
        // Shows that the secret did reach the program; without this, finding it nowhere would
        // prove nothing.
        EXPECT_EQ(window->DeveloperKeys().Keys().clientSecret, secret);
        window->Window().close();
    }
    qInstallMessageHandler(previous);

    const auto [inDatabase, databaseFiles] = FilesHolding(m_folder.path().toStdString(), secret);
    // At least one file has to have been searched, or the empty result below would mean nothing.
    EXPECT_GT(databaseFiles, 0);
    // What follows `<<` is evaluated only when the check fails, so `front()` is never called on an
    // empty list.
    EXPECT_TRUE(inDatabase.empty()) << inDatabase.front();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // The test needs this variable set in its environment, to know where settings would be
    // written.
    ASSERT_NE(config, nullptr);
    // The folder may not exist when no settings were written, and walking through a missing folder
    // throws.
    if (std::filesystem::exists(config)) {
        const auto [inSettings, settingsFiles] = FilesHolding(config, secret);
        EXPECT_TRUE(inSettings.empty()) << inSettings.front();
    }
    for (const QString& message : messages) {
        EXPECT_FALSE(message.contains(QString::fromStdString(secret))) << message.toStdString();
    }
}

// An in-place editor on a cell of the first row, opened as the user does: F2 on the current
// cell, or a double-click. Null when the cell takes no edits.
QLineEdit* OpenEditor(WatchListGrid& grid, int column, bool doubleClick) {
    const QModelIndex cell = grid.Shown().index(0, column);
    // F2 edits the current cell, so the cell is made current first.
    grid.setCurrentIndex(cell);
    if (doubleClick) {
        const QPoint centre = grid.visualRect(cell).center();
        // A real double-click begins with a single click, so one is sent ahead of it.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    } else {
        QTest::keyClick(&grid, Qt::Key_F2);
    }
    // Gives the editor the view has open on this cell. With none open indexWidget returns null,
    // and the cast passes that on.
    return qobject_cast<QLineEdit*>(grid.indexWidget(cell));
}

// Replaces the content of an open editor and commits it. Empty text is allowed and commits an
// empty value. The view closes the editor after Return, so the caller must not use it again and
// has to open a new one for the next edit.
void TypeAndEnter(QLineEdit& editor, const QString& text) {
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClicks(&editor, text);
    QTest::keyClick(&editor, Qt::Key_Return);
    // The delegate commits on its next turn.
    QCoreApplication::processEvents();
}

TEST_F(WatchListWindowTest, MyMaxAndNoteEditedInPlaceReachTheRecordAndTheFile) {
    {
        auto window = Open();
        Add(*window, QStringLiteral("100"));
        WatchListGrid& grid = window->Window().Panel().Grid();
        // The id names the record however the rows are ordered, so it is used for each look at the
        // stored values below.
        const std::int64_t id = grid.Shown().ItemAt(0);

        EXPECT_EQ(OpenEditor(grid, BidColumn, true), nullptr) << "only the user's cells edit";
        EXPECT_EQ(OpenEditor(grid, ItemNameColumn, false), nullptr);

        QLineEdit* editor = OpenEditor(grid, MyMaxColumn, false);
        ASSERT_NE(editor, nullptr);
        // A maximum that is not set opens as empty text, not as 0.
        EXPECT_EQ(editor->text(), QString());
        TypeAndEnter(*editor, QStringLiteral("150.5"));
        // The typed "150.5" is stored as a number and shown with the currency sign and two
        // decimals.
        EXPECT_EQ(window->Logic().Items().Find(id)->Choices.MyMax, 150.5);
        EXPECT_EQ(Cell(*window, 1, MyMaxColumn), L"$150.50");
        // The bid, 100, is below it.
        EXPECT_EQ(grid.Shown().data(grid.Shown().index(0, BidColumn), Qt::ToolTipRole), QVariant());

        editor = OpenEditor(grid, NoteColumn, true);
        ASSERT_NE(editor, nullptr);
        TypeAndEnter(*editor, QStringLiteral("ask about the <b>case</b>"));
        // The tags are kept exactly as typed, as plain characters.
        EXPECT_EQ(window->Logic().Items().Find(id)->Choices.Note, L"ask about the <b>case</b>");

        // A bad amount is refused with a hint and changes nothing.
        QSignalSpy refused(&grid.Model(), &WatchListModel::EditRefused);
        editor = OpenEditor(grid, MyMaxColumn, true);
        ASSERT_NE(editor, nullptr);
        // The editor shows two decimals but no currency sign, although the cell shows "$150.50".
        EXPECT_EQ(editor->text(), QStringLiteral("150.50"));
        TypeAndEnter(*editor, QStringLiteral("90 dollars"));
        ASSERT_EQ(refused.size(), 1);
        EXPECT_EQ(refused.front().at(1).toString(), BadAmountHint());
        EXPECT_EQ(window->Logic().Items().Find(id)->Choices.MyMax, 150.5);
        EXPECT_EQ(Cell(*window, 1, MyMaxColumn), L"$150.50");

        // Below the bid: the Bid cell says so.
        TypeAndEnter(*OpenEditor(grid, MyMaxColumn, false), QStringLiteral("80"));
        EXPECT_EQ(grid.Shown().data(grid.Shown().index(0, BidColumn), Qt::ToolTipRole).toString(),
                  QStringLiteral("above your maximum"));
        // Compared with another cell of the same row instead of a fixed colour, so the check does
        // not depend on the palette.
        EXPECT_NE(grid.Shown().data(grid.Shown().index(0, BidColumn), Qt::BackgroundRole),
                  grid.Shown().data(grid.Shown().index(0, ItemNameColumn), Qt::BackgroundRole));
    }
    auto window = Open();
    // The last accepted amount is the one saved: 80, not the earlier 150.5 and not the refused
    // text.
    EXPECT_EQ(Cell(*window, 1, MyMaxColumn), L"$80.00");
    EXPECT_EQ(Cell(*window, 1, NoteColumn), L"ask about the <b>case</b>");
    // An empty amount clears the maximum, for good.
    TypeAndEnter(*OpenEditor(window->Window().Panel().Grid(), MyMaxColumn, false), QString());
    EXPECT_EQ(Cell(*window, 1, MyMaxColumn), L"");
    // Assigning Open() directly would build the new window while the old one still exists, so the
    // old one is destroyed first.
    window = nullptr;
    window = Open();
    // A cleared maximum is stored as 0.0. The row is looked up through the grid, as no id was kept
    // from the earlier window.
    EXPECT_EQ(window->Logic()
                  .Items()
                  .Find(window->Window().Panel().Grid().Shown().ItemAt(0))
                  ->Choices.MyMax,
              0.0);
}

TEST_F(WatchListWindowTest, DetailPaneEditsMyMaxAndNoteOfTheSelectedItem) {
    auto window = Open();
    Add(*window, QStringLiteral("9"));
    WatchListGrid& grid = window->Window().Panel().Grid();
    const std::int64_t id = grid.Shown().ItemAt(0);
    ItemChoicesFields& fields = window->Window().Detail().Choices();
    grid.selectRow(0);
    // The pane follows the selection with some delay. Typing before it shows this item would put
    // the amount in the wrong place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fields.ItemId() == id; }, 5000));
    EXPECT_EQ(fields.MyMaxField().text(), QString());

    fields.MyMaxField().setFocus();
    QTest::keyClicks(&fields.MyMaxField(), QStringLiteral("12.25"));
    QTest::keyClick(&fields.MyMaxField(), Qt::Key_Return);
    EXPECT_EQ(window->Logic().Items().Find(id)->Choices.MyMax, 12.25);
    EXPECT_EQ(Cell(*window, 1, MyMaxColumn), L"$12.25");

    QTest::keyClicks(&fields.NoteField(), QStringLiteral("gift"));
    QTest::keyClick(&fields.NoteField(), Qt::Key_Return);
    EXPECT_EQ(Cell(*window, 1, NoteColumn), L"gift");

    fields.MyMaxField().clear();
    QTest::keyClicks(&fields.MyMaxField(), QStringLiteral("-3"));
    QTest::keyClick(&fields.MyMaxField(), Qt::Key_Return);
    // isHidden looks at the widget's own state, whether or not its parents are showing.
    EXPECT_FALSE(fields.Hint().isHidden());
    EXPECT_EQ(fields.Hint().text(), BadAmountHint());
    // The refused "-3" leaves the earlier 12.25 in the record.
    EXPECT_EQ(window->Logic().Items().Find(id)->Choices.MyMax, 12.25);

    // An edit in the grid shows in the pane.
    grid.setFocus();
    // The field still holds the refused "-3" at this point; an accepted edit in the grid replaces
    // it and takes the hint away.
    TypeAndEnter(*OpenEditor(grid, MyMaxColumn, false), QStringLiteral("20"));
    EXPECT_EQ(fields.MyMaxField().text(), QStringLiteral("20.00"));
    EXPECT_TRUE(fields.Hint().isHidden());
}

TEST_F(WatchListWindowTest, AddSeveralAddsWhatIsPastedAndSaysWhatItDid) {
    m_pages[L"200000000100"] = Page(L"200000000100", 100.0, L"zed", 86400 * 3);
    auto window = Open();
    Add(*window, QStringLiteral("9"));
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AddSeveralDialog&>(modal);
        // With no text in the box there is nothing to add, so the button starts disabled.
        EXPECT_FALSE(dialog.AddButton().isEnabled());
        dialog.TextBox().setPlainText(
            QStringLiteral("200000000100 (the 2037 one)\n"
                           "https://www.ebay.com/itm/555 https://www.ebay.com/itm/9,\n"
                           "not-a-number 0200000000100"));
        EXPECT_TRUE(dialog.AddButton().isEnabled());
        dialog.AddButton().click();
    });
    window->Window().AddSeveralAction().trigger();
    // The text is read off the window's thread: the report comes once the items are in.
    const auto reports = [] { return OpenBoxes(QStringLiteral("Report")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports().empty(); }, 3000));
    WaitForReads(*window);
    // One row from before and two added.
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 3);
    // What was done is told as information, under the program's name, and warns of nothing.
    QMessageBox& report = *reports().front();
    EXPECT_EQ(report.text(),
              QStringLiteral("2 added, 1 already in the list, 1 not an item number (line 3)"));
    EXPECT_EQ(report.icon(), QMessageBox::Information);
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Gavelon"));
    EXPECT_TRUE(OpenNotices().empty());
    // OpenBoxes sees each box of the program, so reports left open could be taken for those of a
    // later check.
    for (QMessageBox* box : reports()) {
        box->close();
    }

    // Cancel adds nothing.
    testing::RespondToNextModal([](QWidget& modal) {
        auto& dialog = static_cast<AddSeveralDialog&>(modal);
        dialog.TextBox().setPlainText(QStringLiteral("777"));
        dialog.reject();
    });
    window->Window().AddSeveralAction().trigger();
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 3);
}

// A paste longer than the entry holds is added as Add Several adds it, none of it cut off.
TEST_F(WatchListWindowTest, APasteTooLongForTheEntryIsAddedWhole) {
    m_pages[L"200000000100"] = Page(L"200000000100", 100.0, L"zed", 86400 * 3);
    auto window = Open();
    QLineEdit& entry = window->Window().Panel().ItemNumberEntry();
    // As many spaces as the entry can hold stand between the two items, so the text is too long
    // whatever that limit is, and the second item would be lost if it were cut.
    QApplication::clipboard()->setText(QStringLiteral("200000000100") +
                                       QString(entry.maxLength(), QLatin1Char(' ')) +
                                       QStringLiteral("https://www.ebay.com/itm/555"));
    entry.setFocus();
    // No Return follows: a paste of this length is added by itself and leaves the entry empty.
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    // The text is read off the window's thread: the report comes once the items are in.
    const auto reports = [] { return OpenBoxes(QStringLiteral("Report")); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports().empty(); }, 3000));
    EXPECT_EQ(reports().front()->text(), QStringLiteral("2 added"));
    WaitForReads(*window);
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 2);
    // The items keep the order they have in the pasted text.
    EXPECT_EQ(Cell(*window, 2, ItemNumberColumn), L"555");
    EXPECT_TRUE(entry.text().isEmpty());
    for (QMessageBox* box : reports()) {
        box->close();
    }
}

// What a web browser drags: the addresses as a uri-list, and their text beside it.
TEST_F(WatchListWindowTest, DroppedAddressesAreAdded) {
    m_pages[L"321"] = Page(L"321", 3.0, L"lou", 86400);
    auto window = Open();
    MainWindow& main = window->Window();
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://www.ebay.com/itm/Lamp/100")),
                  QUrl(QStringLiteral("https://www.ebay.com/itm/9?hash=x")),
                  QUrl(QStringLiteral("https://www.ebay.com/itm/321"))});
    data.setText(QStringLiteral("ignored when there are addresses"));
    const QPoint where = main.rect().center();
    // The events are built and sent by hand, in the order of a real drag: the enter event has to
    // be accepted before a drop can follow. They only point to `data`, so it has to outlive them.
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // The drop returns before the items are in, so the row count is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main.Panel().Grid().Model().rowCount() == 3; }, 3000));
    WaitForReads(*window);
    std::vector<std::wstring> numbers;
    for (int row = 1; row <= 3; ++row) {
        numbers.push_back(Cell(*window, row, ItemNumberColumn));
    }
    // The order of the addresses is kept, and the query after the 9 is ignored.
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"100", L"9", L"321"}));
    EXPECT_EQ(Cell(*window, 3, ItemNameColumn), L"Item 321");

    // Nothing to add: the drop is turned away.
    QMimeData image;
    // Neither addresses nor text are offered, so the drag is refused on entering and no drop is
    // sent.
    image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QDragEnterEvent refused(where, Qt::CopyAction, &image, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&main, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// File > Export writes the list with the user's choices; File > Import in another list brings
// the items, their notes and groups back, read through the refresh; a file that is not text
// changes nothing and says why.
TEST_F(WatchListWindowTest, ExportedListImportsIntoAnotherList) {
    // Kept apart from the database folder, which is deleted halfway through while the exported
    // file has to stay.
    QTemporaryDir other;
    const QString exported = other.filePath(QStringLiteral("list.csv"));
    {
        auto window = Open();
        Add(*window, QStringLiteral("100"));
        Add(*window, QStringLiteral("9"));
        WatchList& logic = window->Logic();
        const std::int64_t first = logic.Items().Order().front();
        // The note holds what is hard for a CSV file: a leading equals sign, quotes, a comma and a
        // line break.
        logic.SetNote(first, L"=ask \"first\",\nthen bid");
        logic.MoveToGroup({first}, logic.AddGroup(L"Lamps")->GroupID);
        // Success is told as an empty string, so the variable starts with another text to show
        // that no answer has come yet.
        QString error = QStringLiteral("not yet");
        window->ExportList(exported, ListFormat::Csv, [&](const QString& e) { error = e; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return error != u"not yet"; }, 5000));
        EXPECT_EQ(error, QString());
    }
    QFile csv(exported);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The field is put in quotes with the inner ones doubled. The apostrophe before the equals
    // sign keeps a spreadsheet from taking the note for a formula; the import takes it off again,
    // as the check of the note below shows.
    EXPECT_TRUE(csv.readAll().contains("\"'=ask \"\"first\"\",\nthen bid\""));

    // Removing the folder and making it again at the same path gives the next window an empty
    // list. The first window is gone by then, at the end of its scope.
    m_folder.remove();
    ASSERT_TRUE(QDir().mkpath(m_folder.path()));
    auto window = Open();
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 0);
    ImportTold told;
    window->ImportList(exported, [&](const ImportTold& t) { told = t; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.Text.isEmpty(); }, 5000));
    EXPECT_EQ(told.Text, QStringLiteral("2 added"));
    EXPECT_FALSE(told.Refused);
    WaitForReads(*window);
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 2);
    const WatchedItem& first = *window->Logic().Items().Find(window->Logic().Items().Order()[0]);
    EXPECT_EQ(first.Choices.Note, L"=ask \"first\",\nthen bid");
    ASSERT_EQ(window->Logic().Groups().All().size(), 1u);
    // Compared with the group of the new list, since the import makes the group there and its id
    // need not be the one it had before.
    EXPECT_EQ(first.Choices.GroupID, window->Logic().Groups().All()[0].GroupID);
    EXPECT_EQ(Cell(*window, 1, ItemNameColumn), L"Item 100");

    const QString binary = other.filePath(QStringLiteral("photo.png"));
    QFile image(binary);
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    // The length is given because the bytes include zeros, at which a plain C string would end.
    image.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // Closing writes the bytes out, so the import finds the whole file.
    image.close();
    // Cleared because the wait below would otherwise end at once on the text of the first import.
    told = {};
    window->ImportList(binary, [&](const ImportTold& t) { told = t; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.Text.isEmpty(); }, 5000));
    EXPECT_TRUE(told.Text.contains(QStringLiteral("nothing was imported")));
    EXPECT_TRUE(told.Refused);
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 2);
}

// Edit > Find Auctions: the search runs off the window's thread, its matches show, and Add puts
// the chosen ones on the list, into the group chosen.
TEST_F(WatchListWindowTest, FindAuctionsShowsMatchesAndAddsTheChosenOnes) {
    auto window = Open();
    const auto lamps = window->Logic().AddGroup(L"Lamps");
    ASSERT_TRUE(lamps);
    // Set before the search starts. The first match fills each column; the second leaves out
    // shipping and the buy-now price to show how missing amounts look.
    m_found.Matches = {{.ItemNumber = L"100",
                        .Name = L"Item 100",
                        .Bid = 100,
                        .Currency = L"USD",
                        .Bids = 2,
                        .EndUtc = Now + 3 * 86400,
                        .Seller = L"zed",
                        .Auction = true,
                        .Shipping = 4.5,
                        .BuyItNow = 150},
                       {.ItemNumber = L"9",
                        .Name = L"Item 9",
                        .Bid = 9,
                        .Currency = L"USD",
                        .Bids = 0,
                        .EndUtc = Now + 600,
                        .Seller = L"amy",
                        .Auction = true}};
    QAction& find = window->Window().FindAuctionsAction();
    EXPECT_EQ(find.shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
    find.trigger();
    FindAuctionsDialog& dialog = window->Searches().Dialog();
    ASSERT_TRUE(dialog.isVisible());
    QTest::keyClicks(&dialog.Keywords(), QStringLiteral("brass lamp"));
    QTest::keyClick(&dialog.Keywords(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Results().rowCount() == 2; }, 5000));
    {
        const std::lock_guard lock(m_pagesMutex);
        // One Return has to cause one search, not several.
        ASSERT_EQ(m_searchesAsked.size(), 1u);
        EXPECT_EQ(m_searchesAsked[0].Keywords, L"brass lamp");
    }
    // Joins each heading with the text of the first row, so a single comparison covers the order
    // of the columns as well as their content.
    const QStringList shown = [&] {
        QStringList texts;
        for (int column = 0; column < dialog.Results().columnCount(); ++column) {
            texts << dialog.Results().horizontalHeaderItem(column)->text() + QLatin1Char('=') +
                         dialog.Results().item(0, column)->text();
        }
        return texts;
    }();
    EXPECT_EQ(shown, (QStringList{"Item Number=100", "Item Name=Item 100", "Current Bid=USD 100.00",
                                  "Shipping=USD 4.50", "Buy It Now=USD 150.00", "Bids=2",
                                  "Time Left=3d 00h 00m", "Seller=zed"}));
    // Amounts eBay did not give stay blank.
    EXPECT_EQ(dialog.Results().item(1, 1)->text(), QStringLiteral("Item 9"));
    EXPECT_EQ(dialog.Results().item(1, 3)->text(), QString());
    // The match ends at Now + 600 seconds, which is ten minutes.
    EXPECT_EQ(dialog.Results().item(1, 6)->text(), QStringLiteral("10m 00s"));
    // The words' label gives its access key to the words' field instead of showing the "&".
    QLabel* wordsLabel = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The label is found through the field it is tied to, so the check covers that tie as well
        // as the text.
        if (label->buddy() == &dialog.Keywords()) {
            wordsLabel = label;
        }
    }
    ASSERT_NE(wordsLabel, nullptr);
    EXPECT_EQ(wordsLabel->text(), QStringLiteral("&Keywords:"));

    dialog.Results().selectRow(1);
    QComboBox* group = nullptr;
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        // The dialog may hold several combo boxes; the one that lists the new group's id is the
        // one for choosing a group.
        if (box->findData(lamps->GroupID) >= 0) {
            group = box;
        }
    }
    ASSERT_NE(group, nullptr);
    group->setCurrentIndex(group->findData(lamps->GroupID));
    dialog.AddButton().click();
    WaitForReads(*window);
    ASSERT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
    EXPECT_EQ(window->Logic().Items().Find(window->Logic().Items().Order()[0])->Choices.GroupID,
              lamps->GroupID);
    // Adds both matches, but 9 is on the list from the step before, so there are 2 rows and not 3.
    dialog.AddAllButton().click();
    WaitForReads(*window);
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 2);
}

// A saved search shows below the groups with the matches found since the user last looked.
TEST_F(WatchListWindowTest, SavedSearchesShowTheirNewMatches) {
    auto window = Open();
    // The one match is also named as seen in the saved search, so the entry starts without a
    // count.
    m_found.Matches = {{.ItemNumber = L"100", .Name = L"Item 100"}};
    const int searchId =
        window->Logic()
            .SaveSearch({.Name = L"Lamps", .Query = {.Keywords = L"lamp"}, .Seen = {L"100"}})
            ->SearchID;
    SearchList& list = window->Searches().Searches();
    EXPECT_FALSE(list.isHidden());
    ASSERT_EQ(list.Entries().count(), 1);
    EXPECT_EQ(list.Entries().item(0)->text(), QStringLiteral("Lamps"));

    // The next run finds 100, 9 and 555. Since 100 was seen before, "2 new" remains.
    m_found.Matches.push_back({.ItemNumber = L"9", .Name = L"Item 9"});
    m_found.Matches.push_back({.ItemNumber = L"555", .Name = L"Item 555"});
    // The search was saved without a time of a last run, so it counts as due.
    window->Searches().StartDueRuns();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return list.Entries().item(0)->text() == QStringLiteral("Lamps (2 new)"); }, 5000));
    // A run only reports its matches; none of them goes on the watch list by itself.
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 0);

    // Opening it marks the new ones and counts them as seen.
    window->Searches().OpenSaved(searchId);
    FindAuctionsDialog& dialog = window->Searches().Dialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Results().rowCount() == 3; }, 5000));
    // Row 0 is 100, which was seen before; the new ones are in bold.
    EXPECT_FALSE(dialog.Results().item(0, 0)->font().bold());
    EXPECT_TRUE(dialog.Results().item(1, 0)->font().bold());
    EXPECT_EQ(list.Entries().item(0)->text(), QStringLiteral("Lamps"));
    // This was the only saved search, so the list hides itself again.
    window->Logic().DeleteSearch(searchId);
    EXPECT_TRUE(list.isHidden());
}

// Searches kept from an earlier run show from the start, before any of them runs again.
TEST_F(WatchListWindowTest, SavedSearchesShowAfterARestart) {
    // The window made here lives only until the end of the statement, so it is closed before the
    // next one opens. With `m_now` as its last run the search is not due, which is why no search
    // is asked for below.
    Open()->Logic().SaveSearch({.Name = L"Lamps", .LastRunUtc = m_now});
    auto window = Open();
    SearchList& list = window->Searches().Searches();
    EXPECT_FALSE(list.isHidden());
    ASSERT_EQ(list.Entries().count(), 1);
    EXPECT_EQ(list.Entries().item(0)->text(), QStringLiteral("Lamps"));
    EXPECT_TRUE(m_searchesAsked.empty());
}

}  // namespace
}  // namespace gavelon
