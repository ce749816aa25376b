// The grid's colours under a light and a dark palette.
#include <QApplication>

#include <gtest/gtest.h>

#include "DarkPalette.h"
#include "ui/ThemeColours.h"
#include "ui/WatchListModel.h"

namespace gavelon {
namespace {

// A light palette passes the fixed colours through unchanged, while a dark one swaps them for the
// palette's own roles.
TEST(ThemeColours, ALightPaletteKeepsTheLookADarkOneTakesThePalettes) {
    const QPalette light = testing::LightPalette();
    const QPalette dark = testing::DarkPalette();
    EXPECT_FALSE(IsDarkPalette(light));
    EXPECT_TRUE(IsDarkPalette(dark));
    // The above-maximum mark goes through this loop too, since under a light palette it is a plain
    // background like the row colours.
    for (const Rgb colour : {OddRowBackground, EvenRowBackground, AboveMyMaxBackground}) {
        EXPECT_EQ(ShownBackground(colour, light), QColor(colour.red, colour.green, colour.blue));
    }
    for (const Rgb colour : {BlackText, RedText, GreyText, DarkBlueText, LinkText}) {
        EXPECT_EQ(ShownText(colour, light), QColor(colour.red, colour.green, colour.blue));
    }
    EXPECT_EQ(ShownBackground(OddRowBackground, dark), dark.color(QPalette::Base));
    EXPECT_EQ(ShownBackground(EvenRowBackground, dark), dark.color(QPalette::AlternateBase));
    EXPECT_EQ(ShownText(BlackText, dark), dark.color(QPalette::Text));
    // Dark blue falls together with black here: both become the palette's ordinary text colour.
    EXPECT_EQ(ShownText(DarkBlueText, dark), dark.color(QPalette::Text));
    EXPECT_EQ(ShownText(LinkText, dark), dark.color(QPalette::Link));
    EXPECT_EQ(ShownText(GreyText, dark), dark.color(QPalette::PlaceholderText));
    // A mark stays a mark and stays dark enough for light text on it.
    const QColor aboveMax = ShownBackground(AboveMyMaxBackground, dark);
    EXPECT_NE(aboveMax, dark.color(QPalette::Base));
    // QColor lightness runs from 0 to 255, so 128 is the middle: the mark's background must stay
    // below it and the red text above it.
    EXPECT_LT(aboveMax.lightness(), 128);
    EXPECT_GT(aboveMax.red(), aboveMax.green());
    EXPECT_GT(ShownText(RedText, dark).lightness(), 128);
}

// The cell is filled once, before the palette changes, and data() is asked again after each
// change. The colour must therefore be worked out when it is asked for, not when the cell is set.
TEST(ThemeColours, TheGridsCellsFollowTheApplicationsPalette) {
    const QPalette before = QApplication::palette();
    WatchListModel model;
    model.AppendRows({1});
    model.SetCell(0, ItemNameColumn, QStringLiteral("Lamp"), EvenRowBackground, std::nullopt);
    const QModelIndex cell = model.index(0, ItemNameColumn);
    QApplication::setPalette(testing::DarkPalette());
    EXPECT_EQ(model.data(cell, Qt::BackgroundRole).value<QBrush>().color(),
              testing::DarkPalette().color(QPalette::AlternateBase));
    QApplication::setPalette(testing::LightPalette());
    EXPECT_EQ(model.data(cell, Qt::BackgroundRole).value<QBrush>().color(),
              QColor(EvenRowBackground.red, EvenRowBackground.green, EvenRowBackground.blue));
    // The palette belongs to the one QApplication that all tests of the program share, so it is
    // put back for those that run later.
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace gavelon
