// Three addresses pasted at once into the entry, then words typed into the filter, with the
// pages read from the sample eBay; the picture of the window with groups and the filter is
// saved with the test artifacts.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>

#include "SampleEbayWindow.h"

namespace gavelon {
namespace {

using testing::SampleEbayWindowTest;

std::vector<std::wstring> ShownNames(WatchListGrid& grid) {
    std::vector<std::wstring> names;
    for (int row = 0; row < grid.Shown().rowCount(); ++row) {
        names.push_back(grid.ShownText(row, ItemNameColumn));
    }
    return names;
}

void CloseReports() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Report") && widget->isVisible()) {
            widget->close();
        }
    }
}

QString ReportText() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("Report") && widget->isVisible()) {
            return static_cast<QMessageBox*>(widget)->text();
        }
    }
    return {};
}

TEST_F(SampleEbayWindowTest, ThreeAddressesPastedAtOnceThenFiltered) {
    auto window = Open(m_proxy.StartTime(), 1280);
    window->Window().resize(1280, 520);
    MainWindow& main = window->Window();
    QApplication::clipboard()->setText(
        QStringLiteral("https://www.ebay.com/itm/Brass-Lamp/200000000001\n"
                       "https://www.ebay.com/itm/Pocket-Watch/200000000002, "
                       "https://www.ebay.com/itm/Oil-Painting/200000000003?hash=item2e8f"));
    QLineEdit& entry = main.Panel().ItemNumberEntry();
    entry.setFocus();
    QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&entry, Qt::Key_Return);
    // The text is read off the window's thread: the report comes once the items are in.
    ASSERT_TRUE(QTest::qWaitFor([] { return !ReportText().isEmpty(); }, 3000));
    WaitForReads(*window);
    EXPECT_EQ(ReportText(), QStringLiteral("3 added"));
    CloseReports();
    WatchListGrid& grid = Grid(*window);
    ASSERT_EQ(grid.Model().rowCount(), 3);
    EXPECT_EQ(ShownNames(grid),
              (std::vector<std::wstring>{L"Brass Lamp", L"Pocket Watch", L"Oil Painting"}));

    WatchList& logic = window->Logic();
    const int home = logic.AddGroup(L"Home")->GroupID;
    const int clocks = logic.AddGroup(L"Clocks & Watches")->GroupID;
    logic.AddGroup(L"Paintings");
    const std::vector<std::int64_t> ids = logic.Items().Order();
    logic.MoveToGroup({ids[0], ids[2]}, home);
    logic.MoveToGroup({ids[1]}, clocks);
    logic.SetNote(ids[2], L"Frame needs work: ask about shipping");

    ItemFilterBox& filter = main.Panel().FilterBox();
    main.FocusFilterAction().trigger();
    QTest::keyClicks(&filter, QStringLiteral("Watch"));
    EXPECT_EQ(ShownNames(grid), std::vector<std::wstring>{L"Pocket Watch"});
    EXPECT_EQ(main.ShownCountMessage().text(), QStringLiteral("1 of 3 shown"));
    QTest::keyClick(&filter, Qt::Key_Escape);
    EXPECT_EQ(ShownNames(grid).size(), 3u);

    // Words from the name and from the note, in the group "Home".
    main.Groups().Choose({ListViewKind::Group, home});
    QTest::keyClicks(&filter, QStringLiteral("frame"));
    EXPECT_EQ(ShownNames(grid), std::vector<std::wstring>{L"Oil Painting"});
    filter.clear();
    QTest::keyClicks(&filter, QStringLiteral("a"));
    EXPECT_EQ(ShownNames(grid), (std::vector<std::wstring>{L"Brass Lamp", L"Oil Painting"}));
    QStringList entries;
    for (int row = 0; row < main.Groups().Entries().count(); ++row) {
        entries << main.Groups().Entries().item(row)->text();
    }
    // Which sample items end today depends on the hour the test runs.
    ASSERT_EQ(entries.size(), 6);
    entries.removeAt(1);
    EXPECT_EQ(entries, (QStringList{"All items (3)", "Ended (0)", "Clocks & Watches (1)",
                                    "Home (2)", "Paintings (0)"}));

    EXPECT_EQ(main.ShownCountMessage().text(), QStringLiteral("2 of 3 shown"));

    // The picture: the group "Home" chosen and the filter narrowing it.
    // The list widened for its longest name, as the user would.
    main.GroupSplitter().setSizes({150, 1130});
    grid.clearSelection();
    entry.clear();
    QDir().mkpath(QStringLiteral(GAVELON_ARTIFACT_DIR));
    EXPECT_TRUE(main.grab().save(QStringLiteral(GAVELON_ARTIFACT_DIR "/window-with-groups.png")));
}

}  // namespace
}  // namespace gavelon
