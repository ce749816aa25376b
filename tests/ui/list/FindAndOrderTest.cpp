// The filter box, the groups list and the rows' context menu on a real window and database,
// with pages made up in the test.
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "FakeKeyring.h"
#include "ModalResponder.h"
#include "RecordingOpener.h"
#include "TimeZone.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"
#include "ui/list/ItemIdsMime.h"
#include "ui/window/WatchListWindow.h"

namespace gavelon {
namespace {

// 15:33 UTC: no item below ends across a midnight in UTC.
constexpr std::int64_t Now = 1303400000;

// Opens a real window over a database in a temporary folder, with m_pages in the place of eBay. A
// test calls Open first, which adds items 100, 9 and 555, and then works with them by item number
// through the helpers, because the list gives out the ids itself.
class FindAndOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        // The words overlap on purpose of the filter cases: "Camera" is in two names, and the
        // sellers are found in no name. Only 555 ends on the day of Now, one hour later, at 16:33
        // UTC.
        Page(L"100", L"Leica Camera", L"zed", 86400 * 3);
        Page(L"9", L"Zoom Lens", L"amy", 86400 * 2);
        Page(L"555", L"Camera Strap", L"kim", 3600);
    }

    void Page(const std::wstring& number, const std::wstring& name, const std::wstring& seller,
              std::int64_t secondsLeft) {
        AuctionItem& item = m_pages[number];
        item.eBayItemNumber = number;
        item.ItemName = name;
        item.CurrencyUnit = L"$";
        item.CurrentBid = 10;
        item.Seller = seller;
        item.Quantity = 1;
        // An end time on the test's clock. EbayNow always answers Now, so no item ends while a
        // test runs.
        item.TimeInSeconds = Now + secondsLeft;
    }

    std::unique_ptr<WatchListWindow> Open() {
        WatchListSources sources;
        const std::filesystem::path folder = m_folder.path().toStdString();
        sources.Store =
            std::make_unique<TableWatchListStore>([folder](CItemTbl& items, CSettingTbl& settings) {
                return OpenDatabase(folder, items, settings);
            });
        sources.EbayNow = [] { return Now; };
        sources.Refresh = [this](AuctionItem& item, const SiteInfo&) {
            // The lock covers m_pages and m_reads; Reads takes it too when the test looks at a
            // count.
            const std::lock_guard lock(m_pagesMutex);
            ++m_reads[item.eBayItemNumber];
            // The page replaces the whole record, and pages carry no id of the list. The item's
            // own id is set aside and put back, or the read would leave the item without it.
            const ItemId id = item.ItemID;
            // `at` throws for a number that has no page, so a test may add only the items made in
            // SetUp.
            item = m_pages.at(item.eBayItemNumber);
            item.ItemID = id;
            return RefreshOutcome::Read;
        };
        // Does nothing, which leaves EbayNow as the only source of the time.
        sources.StartClockSync = [] {};
        auto opener = std::make_unique<testing::RecordingOpener>();
        // The window takes over the opener. This pointer is kept to see what was opened, and may
        // be used only as long as the window lives.
        m_opener = opener.get();
        sources.Browser = std::move(opener);
        sources.Keyring = std::make_unique<testing::FakeKeyring>(m_keyring);
        auto window = std::make_unique<WatchListWindow>(std::move(sources));
        window->Window().resize(1200, 500);
        window->Start();
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only be used in a
        // function that returns void.
        EXPECT_TRUE(window->WaitUntilLoaded());
        // Items are typed in as a user would add them, each read before the next is entered. The
        // list's order is therefore 100, 9, 555, which the tests expect of the rows.
        for (const char* number : {"100", "9", "555"}) {
            QLineEdit& entry = window->Window().Panel().ItemNumberEntry();
            entry.setText(QString::fromLatin1(number));
            QTest::keyClick(&entry, Qt::Key_Return);
            WaitForReads(*window);
        }
        // Without this wait, the reads of that refresh could come later and upset the counts a
        // test compares.
        QTest::qWait(300);  // the first tick's refresh
        WaitForReads(*window);
        window->Views().Apply();
        return window;
    }

    // Runs the event loop until the engine is idle, for at most 10 seconds. It returns at once if
    // nothing is being read, so call it after the step that starts the reads.
    static void WaitForReads(WatchListWindow& window) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.Logic().Engine().Busy(); }, 10000));
    }

    // How often the item's page was read; 0 for a number never read. Opening the window already
    // causes reads, so tests compare with a count taken earlier instead of a fixed number.
    int Reads(const std::wstring& number) {
        const std::lock_guard lock(m_pagesMutex);
        return m_reads[number];
    }

    // Searches the list in order and gives 0 if no item has the number.
    static std::int64_t IdOf(WatchListWindow& window, const std::wstring& number) {
        for (const std::int64_t itemId : window.Logic().Items().Order()) {
            if (window.Logic().Items().Find(itemId)->Facts.eBayItemNumber == number) {
                return itemId;
            }
        }
        return 0;
    }

    // The item numbers of the rows shown, top down.
    static std::vector<std::wstring> Shown(WatchListWindow& window) {
        WatchListGrid& grid = window.Window().Panel().Grid();
        std::vector<std::wstring> numbers;
        for (int row = 0; row < grid.Shown().rowCount(); ++row) {
            numbers.push_back(grid.ShownText(row, ItemNumberColumn));
        }
        return numbers;
    }

    static QStringList Entries(WatchListWindow& window) {
        QStringList texts;
        QListWidget& entries = window.Window().Groups().Entries();
        for (int row = 0; row < entries.count(); ++row) {
            texts << entries.item(row)->text();
        }
        return texts;
    }

    // Replaces the selection with these items' rows. A row is looked up from the item's id each
    // time, because it depends on what the filter shows, so every number given must be of a row in
    // sight.
    static void Select(WatchListWindow& window, const std::vector<std::wstring>& numbers) {
        WatchListGrid& grid = window.Window().Panel().Grid();
        grid.clearSelection();
        for (const std::wstring& number : numbers) {
            // Select without a clear adds to the rows chosen so far; ClearAndSelect would leave
            // just the last one.
            grid.selectionModel()->select(
                grid.Shown().index(grid.Shown().RowOf(IdOf(window, number)), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Gives the new group's id, as MoveToGroup and the row menu want it. The name has to be one
    // the list accepts, because the result is used unchecked.
    int AddGroup(WatchListWindow& window, const wchar_t* name) {
        return window.Logic().AddGroup(name)->GroupID;
    }

    // Fixes the day's limits for the "Ending today" count: in a zone far enough east of UTC, 555
    // would end after midnight. As the first member it is set up before the others and undone
    // after them.
    testing_support::ScopedTimeZone m_zone{"UTC"};
    // Removed with its contents when the fixture goes. The window is a local of each test and so
    // is closed before that.
    QTemporaryDir m_folder;
    std::mutex m_pagesMutex;
    std::map<std::wstring, AuctionItem> m_pages;
    std::map<std::wstring, int> m_reads;
    testing::RecordingOpener* m_opener = nullptr;
    testing::FakeKeyring::State m_keyring;
};

TEST_F(FindAndOrderTest, FilterShowsMatchingItemsAndHiddenOnesAreStillRead) {
    auto window = Open();
    MainWindow& main = window->Window();
    window->Logic().SetNote(IdOf(*window, L"9"), L"for the Nikon body");
    ItemFilterBox& filter = main.Panel().FilterBox();
    const struct {
        const char* typed;
        std::vector<std::wstring> shown;
        const char* status;
    } cases[] = {
        {"camera", {L"100", L"555"}, "2 of 3 shown"},
        {"CAMERA zed", {L"100"}, "1 of 3 shown"},
        // The note is no cell of the grid; the item's record has it.
        {"nikon", {L"9"}, "1 of 3 shown"},
        {"55", {L"555"}, "1 of 3 shown"},
        {"l\u00e9ica", {L"100"}, "1 of 3 shown"},
        {"tripod", {}, "0 of 3 shown"},
        {"", {L"100", L"9", L"555"}, ""},
    };
    for (const auto& c : cases) {
        // Read as UTF-8 because the accented letter in one of the cases takes more than one byte.
        filter.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(Shown(*window), c.shown) << c.typed;
        EXPECT_EQ(main.ShownCountMessage().text(), QString::fromLatin1(c.status)) << c.typed;
        // isVisibleTo tells whether the message would show along with the main window, so the
        // check does not depend on the window being on screen. Without a filter there is nothing
        // to count and the message is hidden.
        EXPECT_EQ(main.ShownCountMessage().isVisibleTo(&main), *c.status != 0) << c.typed;
    }

    // Rows shown come first in the refresh; the hidden ones are read too.
    filter.setText(QStringLiteral("amy"));
    // "amy" is the seller of 9, so one row is shown, yet the order still holds all three ids, with
    // the shown one first.
    const std::vector<std::int64_t> order = main.Panel().Grid().ShownOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], IdOf(*window, L"9"));
    const int before = Reads(L"100");
    main.RefreshAction().trigger();
    WaitForReads(*window);
    EXPECT_EQ(Reads(L"100"), before + 1);
    // The filter is still in force after the refresh has updated the items.
    EXPECT_EQ(Shown(*window), std::vector<std::wstring>{L"9"});

    // A row the filter hides leaves the selection: Delete never reaches what is not shown.
    filter.clear();
    // Both rows are selected while no filter hides them; the filter that follows must then take
    // 100 out of the selection.
    Select(*window, {L"100", L"9"});
    filter.setText(QStringLiteral("amy"));
    EXPECT_EQ(main.Panel().Grid().SelectedItems(), std::vector<std::int64_t>{IdOf(*window, L"9")});

    // Ctrl+F goes to the filter, Esc clears it.
    main.Panel().ItemNumberEntry().setFocus();
    main.FocusFilterAction().trigger();
    // The focus was put in the entry field first, so it can only be here because the action moved
    // it.
    EXPECT_TRUE(filter.hasFocus());
    QTest::keyClick(&filter, Qt::Key_Escape);
    EXPECT_TRUE(filter.text().isEmpty());
    EXPECT_EQ(Shown(*window).size(), 3u);
}

TEST_F(FindAndOrderTest, GroupsListCountsChoosesAndSurvivesDeletingAGroup) {
    auto window = Open();
    WatchList& logic = window->Logic();
    const int cameras = AddGroup(*window, L"Cameras");
    const int lenses = AddGroup(*window, L"Lenses");
    logic.MoveToGroup({IdOf(*window, L"100"), IdOf(*window, L"555")}, cameras);
    logic.MoveToGroup({IdOf(*window, L"9")}, lenses);
    // Lets the event loop run, so that an update of the group list still waiting there is done
    // before the entries are read.
    QTest::qWait(20);
    EXPECT_EQ(Entries(*window), (QStringList{"All items (3)", "Ending today (1)", "Ended (0)",
                                             "Cameras (2)", "Lenses (1)"}));

    GroupList& groups = window->Window().Groups();
    // Rows 0 to 2 are the fixed views and the groups follow, here Cameras as 3 and Lenses as 4.
    // Group and filter must both hold: "strap" leaves 555 in Cameras and nothing in Lenses.
    const struct {
        int row;
        const char* filter;
        std::vector<std::wstring> shown;
    } cases[] = {
        {3, "", {L"100", L"555"}},
        {3, "strap", {L"555"}},
        {4, "strap", {}},
        {1, "", {L"555"}},
        {2, "", {}},
        {0, "", {L"100", L"9", L"555"}},
    };
    for (const auto& c : cases) {
        window->Window().Panel().FilterBox().setText(QString::fromLatin1(c.filter));
        groups.Entries().setCurrentRow(c.row);
        EXPECT_EQ(Shown(*window), c.shown) << c.row << ' ' << c.filter;
    }

    // Deleting the chosen group keeps its items, in no group, and shows them all.
    groups.Entries().setCurrentRow(3);
    // Set up before the call that opens the question, because a modal dialog holds that call until
    // it is closed.
    testing::RespondToNextModal(
        [](QWidget& modal) { static_cast<QMessageBox&>(modal).button(QMessageBox::Yes)->click(); });
    window->Views().DeleteGroup(cameras);
    EXPECT_EQ(Entries(*window),
              (QStringList{"All items (3)", "Ending today (1)", "Ended (0)", "Lenses (1)"}));
    // The default ListView is the one for all items, which takes the place of the deleted group.
    EXPECT_EQ(groups.ChosenView(), ListView{});
    EXPECT_EQ(Shown(*window).size(), 3u);
    EXPECT_EQ(logic.Items().Find(IdOf(*window, L"100"))->Choices.GroupID, 0);

    // A new group and a rename go through their dialogs.
    const auto answer = [](const QString& name) {
        // The name is captured by value, because the responder runs after `answer` has returned.
        testing::RespondToNextModal([name](QWidget& modal) {
            static_cast<QInputDialog&>(modal).setTextValue(name);
            static_cast<QInputDialog&>(modal).accept();
        });
    };
    answer(QStringLiteral("Flashes"));
    groups.NewGroupButton().click();
    answer(QStringLiteral("Strobes"));
    // The front group is the new "Flashes", sorted before "Lenses". As "Strobes" it moves behind
    // it, so the rename also has to put the entries in order again.
    window->Views().RenameGroup(logic.Groups().All().front().GroupID);
    EXPECT_EQ(Entries(*window), (QStringList{"All items (3)", "Ending today (1)", "Ended (0)",
                                             "Lenses (1)", "Strobes (0)"}));
}

TEST_F(FindAndOrderTest, RowsDroppedOnAGroupMoveThere) {
    auto window = Open();
    const int cameras = AddGroup(*window, L"Cameras");
    // Brings the group list up to date now, so that Cameras is entry 3 for the lines below.
    window->Views().Apply();
    QListWidget& entries = window->Window().Groups().Entries();
    // Qt puts off laying out a list's items; visualItemRect needs the layout done to give their
    // real places.
    entries.doItemsLayout();
    const QPoint onCameras = entries.visualItemRect(entries.item(3)).center();
    // The events only borrow the data, so the test keeps it alive over both drops.
    const std::unique_ptr<QMimeData> dragged =
        MakeItemIdsMime({IdOf(*window, L"100"), IdOf(*window, L"9")});
    // Dropped on a view that is no group: nothing moves.
    for (const QPoint at : {entries.visualItemRect(entries.item(1)).center(), onCameras}) {
        // Qt takes a drop only on the widget the drag entered.
        QDragEnterEvent enter(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        // Sent to the viewport, which is where an item view gets its drag events and whose
        // coordinates visualItemRect gives.
        QApplication::sendEvent(entries.viewport(), &enter);
        QDropEvent drop(at, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
        QApplication::sendEvent(entries.viewport(), &drop);
    }
    EXPECT_EQ(window->Logic().Items().Find(IdOf(*window, L"100"))->Choices.GroupID, cameras);
    EXPECT_EQ(window->Logic().Items().Find(IdOf(*window, L"9"))->Choices.GroupID, cameras);
    // 555 was not among the dragged items and must stay in no group.
    EXPECT_EQ(window->Logic().Items().Find(IdOf(*window, L"555"))->Choices.GroupID, 0);
    EXPECT_EQ(entries.item(3)->text(), QStringLiteral("Cameras (2)"));
}

TEST_F(FindAndOrderTest, RowMenuActsOnTheSelectedRows) {
    auto window = Open();
    WatchList& logic = window->Logic();
    const int lenses = AddGroup(*window, L"Lenses");
    Select(*window, {L"100", L"9"});
    const std::int64_t leica = IdOf(*window, L"100");
    const std::int64_t zoom = IdOf(*window, L"9");

    // The menu is made for one row but acts on the whole selection, so "Zoom Lens" moves too.
    window->Views().MakeRowMenu(leica)->MoveToGroupAction(lenses)->trigger();
    EXPECT_EQ(logic.Items().Find(leica)->Choices.GroupID, lenses);
    EXPECT_EQ(logic.Items().Find(zoom)->Choices.GroupID, lenses);
    {
        // A new menu is made to read the check marks, as it takes them from the items as they now
        // stand.
        auto menu = window->Views().MakeRowMenu(leica);
        EXPECT_TRUE(menu->MoveToGroupAction(lenses)->isChecked());
        EXPECT_FALSE(menu->NoAlertsAction().isChecked());
        menu->NoAlertsAction().trigger();
    }
    EXPECT_TRUE(logic.Items().Find(leica)->Choices.NoAlerts);
    EXPECT_TRUE(logic.Items().Find(zoom)->Choices.NoAlerts);
    EXPECT_TRUE(window->Views().MakeRowMenu(leica)->NoAlertsAction().isChecked());
    // Group id 0 stands for no group.
    window->Views().MakeRowMenu(leica)->MoveToGroupAction(0)->trigger();
    EXPECT_EQ(logic.Items().Find(zoom)->Choices.GroupID, 0);

    window->Views().MakeRowMenu(leica)->CopyAddressAction().trigger();
    // One address to a line in the order of the rows, with no line break after the last.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://www.ebay.com/itm/100\n"
                                                                "https://www.ebay.com/itm/9"));
    window->Views().MakeRowMenu(leica)->OpenInBrowserAction().trigger();
    ASSERT_FALSE(m_opener->opened.empty());
    // Only the last address opened is checked, which is that of the row the menu was made for.
    EXPECT_EQ(m_opener->opened.back(), L"https://www.ebay.com/itm/100");

    // Counts are taken before the refresh, to show that the selected item is read once more and
    // the unselected 555 is not.
    const int leicaReads = Reads(L"100");
    const int strapReads = Reads(L"555");
    window->Views().MakeRowMenu(leica)->RefreshAction().trigger();
    WaitForReads(*window);
    EXPECT_EQ(Reads(L"100"), leicaReads + 1);
    EXPECT_EQ(Reads(L"555"), strapReads);

    testing::RespondToNextModal([](QWidget& modal) {
        // A sign outside Latin-1, a comma and quotation marks, all of which must reach the note
        // unchanged.
        static_cast<QInputDialog&>(modal).setTextValue(QStringLiteral("Max \u20ac300, \"mint\""));
        static_cast<QInputDialog&>(modal).accept();
    });
    window->Views().MakeRowMenu(zoom)->EditNoteAction().trigger();
    EXPECT_EQ(logic.Items().Find(zoom)->Choices.Note, L"Max \u20ac300, \"mint\"");

    // Both selected rows go to the German site, are read there and link there.
    EXPECT_TRUE(
        window->Views().MakeRowMenu(leica)->MoveToSiteAction(UnitedStatesSite)->isChecked());
    window->Views().MakeRowMenu(leica)->MoveToSiteAction(7)->trigger();
    // A read replaces the item's facts, so the sites are checked after it: the move has to outlast
    // the read.
    WaitForReads(*window);
    EXPECT_EQ(logic.Items().Find(leica)->Facts.Domain, L"ebay.de");
    EXPECT_EQ(logic.Items().Find(zoom)->Facts.Domain, L"ebay.de");
    EXPECT_TRUE(window->Views().MakeRowMenu(zoom)->MoveToSiteAction(7)->isChecked());
    window->Views().MakeRowMenu(leica)->CopyAddressAction().trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("https://www.ebay.de/itm/100\nhttps://www.ebay.de/itm/9"));

    testing::RespondToNextModal(
        [](QWidget& modal) { static_cast<QMessageBox&>(modal).button(QMessageBox::Yes)->click(); });
    window->Views().MakeRowMenu(leica)->DeleteAction().trigger();
    // Both selected items go and only 555 is left. The grid's full model is counted, so a row that
    // was merely hidden would still show up here.
    EXPECT_EQ(window->Window().Panel().Grid().Model().rowCount(), 1);
}

}  // namespace
}  // namespace gavelon
