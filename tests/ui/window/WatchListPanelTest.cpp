/*
 * Works the panel by itself, without the window around it, through keys, clicks, the clipboard,
 * the entry's menu and drops. The panel decides nothing about the list: it reports what the user
 * did through signals, which the tests record with QSignalSpy, and the text or site is then read
 * back from it. Other tests cover where the controls stand, the order of Tab and the hint on an
 * empty grid. Each test builds a panel of its own, and those that look at focus, visibility or
 * geometry show it first.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "base/SiteTable.h"
#include "ui/window/QtText.h"
#include "ui/window/WatchListPanel.h"

namespace gavelon {
namespace {

TEST(WatchListPanelTest, EnterInTheEntryPressesAddToList) {
    WatchListPanel panel;
    panel.show();
    QSignalSpy adds(&panel, &WatchListPanel::AddToListClicked);
    // The blanks around the number must come back as typed: the panel hands the text on without
    // trimming it.
    QTest::keyClicks(&panel.ItemNumberEntry(), QStringLiteral(" 123456789012 "));
    QTest::keyClick(&panel.ItemNumberEntry(), Qt::Key_Return);
    EXPECT_EQ(adds.size(), 1);
    EXPECT_EQ(panel.ItemNumberText(), L" 123456789012 ");
    panel.AddButton().click();
    EXPECT_EQ(adds.size(), 2);
}

// The entry holds maxLength characters and would cut a longer paste or drop without a word: 40,000
// numbers lost 37,479 of them and left a cut-off number. Such a text is handed on whole.
TEST(WatchListPanelTest, TextTooLongForTheEntryIsHandedOnWhole) {
    QString many;
    for (int i = 0; i < 40'000; ++i) {
        // Twelve digits and a line end make 13 characters, 520,000 in all. QLineEdit's usual limit
        // of 32,767 would keep 2,520 whole numbers and 7 digits of the next.
        many += QString::number(200000000000LL + i) + QLatin1Char('\n');
    }
    const QString few = QStringLiteral("200000000001 200000000002");
    const auto paste = [](ItemNumberField& entry, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
    };
    // The entry's own menu, and its Paste chosen.
    const auto menuPaste = [](ItemNumberField& entry, const QString& text) {
        QApplication::clipboard()->setText(text);
        // Set before the event is sent: the call that opens the menu returns once the menu has
        // closed, so this has to run from inside it.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                // Looked up with Qt's own translation, and by its beginning, since the shortcut
                // may follow the name in the action's text.
                if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
                    action->trigger();
                }
            }
            // Triggering an action from code does not close the menu, and without this the test
            // would hang in it.
            menu->close();
        });
        const QPoint where = entry.rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, where, entry.mapToGlobal(where));
        QApplication::sendEvent(&entry, &event);
    };
    const auto drop = [](ItemNumberField& entry, const QString& text) {
        // May live on the stack, as sendEvent returns when the event has been handled.
        QMimeData data;
        data.setText(text);
        const QPoint where = entry.rect().center();
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&entry, &enter);
        QDropEvent event(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&entry, &event);
    };
    const struct {
        const char* name;
        std::function<void(ItemNumberField&, const QString&)> put;
        QString text;
        bool handedOn;
    } cases[] = {
        {"LongPaste", paste, many, true},         {"ShortPaste", paste, few, false},
        {"LongMenuPaste", menuPaste, many, true}, {"ShortMenuPaste", menuPaste, few, false},
        {"LongDrop", drop, many, true},           {"ShortDrop", drop, few, false},
    };
    for (const auto& c : cases) {
        WatchListPanel panel;
        panel.show();
        ItemNumberField& entry = panel.ItemNumberEntry();
        entry.setFocus();
        // The selected text would give way to a normal paste, so finding "typed" afterwards shows
        // that the entry took nothing of a long text, not even a part.
        entry.setText(QStringLiteral("typed"));
        entry.selectAll();
        QSignalSpy handed(&entry, &ItemNumberField::TooLongForTheEntry);
        c.put(entry, c.text);
        // Stops here on a wrong count, since handed[0] below needs an entry.
        ASSERT_EQ(handed.size(), c.handedOn ? 1 : 0) << c.name;
        if (c.handedOn) {
            EXPECT_EQ(handed[0][0].toString(), c.text) << c.name;
            EXPECT_EQ(entry.text(), QStringLiteral("typed")) << c.name;
        } else {
            // Looks for the text within the entry, as a drop may leave "typed" standing beside it.
            EXPECT_TRUE(entry.text().contains(few)) << c.name;
        }
    }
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
    // End goes to the last site and, coming from the keyboard, counts as the user's choice. The
    // signal carries the index in the table.
    QTest::keyClick(&panel.SiteBox(), Qt::Key_End);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_EQ(choices[0][0].toInt(), static_cast<int>(UnitedKingdomSite));
}

TEST(WatchListPanelTest, TabFollowsTheFormOrder) {
    WatchListPanel panel;
    panel.show();
    panel.activateWindow();
    // Without an active window no widget has the focus, and the key presses below would be sent to
    // a null pointer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    panel.ItemNumberEntry().setFocus();
    for (QWidget* next :
         std::initializer_list<QWidget*>{&panel.AddButton(), &panel.Grid(), &panel.SiteBox()}) {
        // Each Tab goes to the widget reached by the one before. One press must also lead out of
        // the grid, so Tab may not walk through its cells.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST(WatchListPanelTest, GridFillsTheRestAndFollowsResizing) {
    WatchListPanel panel;
    // Larger first, then smaller, so the grid has to shrink as well as grow.
    for (QSize size : {QSize(800, 400), QSize(1200, 700), QSize(500, 300)}) {
        panel.resize(size);
        panel.show();
        const QRect grid = panel.Grid().geometry();
        EXPECT_EQ(grid.left(), 0);
        EXPECT_GT(grid.top(), panel.ItemNumberEntry().geometry().bottom());
        // QRect's right edge is left + width - 1: in a panel 800 wide the last column of pixels is
        // 799.
        EXPECT_EQ(grid.right(), size.width() - 1);
        EXPECT_EQ(grid.bottom(), size.height() - 1);
    }
}

// A first start, with nothing on the list, says how to add an item; the hint goes with the
// first row and comes back with the last one gone.
TEST(WatchListPanelTest, AnEmptyListSaysHowToAddAnItem) {
    WatchListPanel panel;
    panel.resize(900, 400);
    panel.show();
    EXPECT_FALSE(panel.ItemNumberEntry().placeholderText().isEmpty());
    const QLabel& hint = panel.EmptyListHint();
    EXPECT_TRUE(hint.isVisible());
    // The hint quotes the button's label, so the two have to be changed together.
    EXPECT_TRUE(hint.text().contains(panel.AddButton().text())) << hint.text().toStdString();
    // geometry() is in the parent's coordinates, so this counts on the hint being a child of the
    // grid's viewport.
    EXPECT_TRUE(panel.Grid().viewport()->rect().contains(hint.geometry()));
    panel.Grid().AddRow(1);
    EXPECT_FALSE(hint.isVisible());
    panel.Grid().RemoveRow(1);
    EXPECT_TRUE(hint.isVisible());
}

TEST(WatchListPanelTest, ControlsKeepTheFormsOrderAcross) {
    WatchListPanel panel;
    panel.resize(900, 400);
    panel.show();
    // The layout has placed the controls by the time show returns; before that their geometry
    // means nothing.
    EXPECT_LT(panel.ItemNumberEntry().geometry().right(), panel.AddButton().geometry().left());
    EXPECT_LT(panel.AddButton().geometry().right(), panel.SiteBox().geometry().left());
    EXPECT_TRUE(panel.AddButton().isDefault());
}

}  // namespace
}  // namespace gavelon
