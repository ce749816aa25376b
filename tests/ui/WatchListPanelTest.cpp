/*
 * Checks a WatchListPanel by itself: the item number entry, the add button, the site box and the
 * grid below them. The tests send keys or sizes to the panel's controls and look at its signals,
 * at the focus or at the controls' geometry. No watch list stands behind it, so a signal is
 * counted but adds no row.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "base/SiteTable.h"
#include "ui/QtText.h"
#include "ui/WatchListPanel.h"

namespace gavelon {
namespace {

TEST(WatchListPanelTest, EnterInTheEntryPressesAddToList) {
    WatchListPanel panel;
    panel.show();
    QSignalSpy adds(&panel, &WatchListPanel::AddToListClicked);
    QTest::keyClicks(&panel.ItemNumberEntry(), QStringLiteral(" 123456789012 "));
    QTest::keyClick(&panel.ItemNumberEntry(), Qt::Key_Return);
    EXPECT_EQ(adds.size(), 1);
    // The spaces typed around the number are kept: the panel hands the text on as it stands, and
    // trimming is left to its user.
    EXPECT_EQ(panel.ItemNumberText(), L" 123456789012 ");
    panel.AddButton().click();
    EXPECT_EQ(adds.size(), 2);
}

TEST(WatchListPanelTest, SiteBoxListsTheSitesInTableOrder) {
    WatchListPanel panel;
    QSignalSpy choices(&panel, &WatchListPanel::SiteChosen);
    panel.ShowSites(7);
    ASSERT_EQ(panel.SiteBox().count(), static_cast<int>(SiteCount));
    for (std::size_t i = 0; i < SiteCount; ++i) {
        EXPECT_EQ(panel.SiteBox().itemText(static_cast<int>(i)),
                  FromWide(SiteTable[i].CountryName));
    }
    EXPECT_EQ(panel.SelectedSite(), 7);
    EXPECT_TRUE(choices.isEmpty());  // filling the box is no choice of the user's

    panel.show();
    panel.SiteBox().setFocus();
    // End moves to the last entry, which must be the United Kingdom. One key press must report one
    // choice, carrying the site's index.
    QTest::keyClick(&panel.SiteBox(), Qt::Key_End);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices[0][0].toInt(), static_cast<int>(UnitedKingdomSite));
}

TEST(WatchListPanelTest, TabFollowsTheFormOrder) {
    WatchListPanel panel;
    panel.show();
    panel.activateWindow();
    // Without an active window there is no focus widget, and the loop below would send its keys to
    // null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.ItemNumberEntry().setFocus();
    // Each Tab goes to the widget the last one reached. The grid comes before the site box,
    // although the box stands to the right of the button.
    for (QWidget* next :
         std::initializer_list<QWidget*>{&panel.AddButton(), &panel.Grid(), &panel.SiteBox()}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST(WatchListPanelTest, GridFillsTheRestAndFollowsResizing) {
    WatchListPanel panel;
    for (QSize size : {QSize(800, 400), QSize(1200, 700), QSize(500, 300)}) {
        panel.resize(size);
        panel.show();
        const QRect grid = panel.Grid().geometry();
        EXPECT_EQ(grid.left(), 0);
        EXPECT_GT(grid.top(), panel.ItemNumberEntry().geometry().bottom());
        // QRect counts its right and bottom edges inclusively, so a width of 800 ends at 799.
        EXPECT_EQ(grid.right(), size.width() - 1);
        EXPECT_EQ(grid.bottom(), size.height() - 1);
    }
}

TEST(WatchListPanelTest, ControlsKeepTheFormsOrderAcross) {
    WatchListPanel panel;
    panel.resize(900, 400);
    panel.show();
    // A strict comparison of edges, so the controls may not overlap either.
    EXPECT_LT(panel.ItemNumberEntry().geometry().right(), panel.AddButton().geometry().left());
    EXPECT_LT(panel.AddButton().geometry().right(), panel.SiteBox().geometry().left());
    EXPECT_TRUE(panel.AddButton().isDefault());
}

}  // namespace
}  // namespace gavelon
