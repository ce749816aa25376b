// The grid's colours under a light and a dark palette.
#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DarkPalette.h"
#include "FakeRowRecords.h"
#include "ui/list/WatchListGrid.h"
#include "ui/window/ThemeColours.h"

namespace gavelon {
namespace {

// WCAG 2's contrast ratio of two colours.
double WcagContrast(const QColor& a, const QColor& b) {
    // Turns a channel from 0 to 255 into an amount of light from 0 to 1. Stored values are not
    // proportional to light, so they cannot be weighted and added as they are.
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    const auto luminance = [&](const QColor& colour) {
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
               0.0722 * channel(colour.blue());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    // With the lighter colour on top the order of the arguments does not matter and the ratio is
    // at least 1. The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Straight-line distance with the channels as axes: 0 for equal colours, about 442 from black to
// white.
double Distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// A dark theme whose alternate rows are a mid grey, where the palette's link blue reads 1.7:1.
QPalette GreyRowsPalette() {
    // The alternate rows are 32 lighter than the others in each channel, so a text that just reads
    // on the darker row can fail on the lighter one.
    QPalette palette = testing::DarkPalette();
    palette.setColor(QPalette::Base, QColor(0x3C, 0x3B, 0x3A));
    palette.setColor(QPalette::AlternateBase, QColor(0x5C, 0x5B, 0x5A));
    palette.setColor(QPalette::Link, QColor(0x1D, 0x54, 0x9F));
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return palette;
}

struct PaletteCase {
    const char* name;
    QPalette palette;
};

// ShownText is given the palette but not the row, so a single shown colour has to reach 4.5:1 on
// all the rows listed for it. Black text has the marked cell to manage as well.
TEST(ThemeColours, EveryTextReadsOnEveryRowInEachPalette) {
    const PaletteCase cases[] = {{"light", testing::LightPalette()},
                                 {"dark", testing::DarkPalette()},
                                 {"grey rows", GreyRowsPalette()}};
    // Each text with the rows it stands on: the marked cell holds the bid, in plain text.
    const struct {
        Rgb text;
        std::vector<Rgb> rows;
    } texts[] = {
        {BlackText, {OddRowBackground, EvenRowBackground, AboveMyMaxBackground}},
        {RedText, {OddRowBackground, EvenRowBackground}},
        {GreyText, {OddRowBackground, EvenRowBackground}},
        {DarkBlueText, {OddRowBackground, EvenRowBackground}},
        {LinkText, {OddRowBackground, EvenRowBackground}},
    };
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [text, rows] : texts) {
            for (const Rgb row : rows) {
                const QColor shownText = ShownText(text, c.palette);
                const QColor shownRow = ShownBackground(row, c.palette);
                EXPECT_GE(WcagContrast(shownText, shownRow), 4.5)
                    << shownText.name().toStdString() << " on " << shownRow.name().toStdString();
            }
        }
        // The marked cell is plainly another colour than either row, and keeps its red hue.
        const QColor aboveMax = ShownBackground(AboveMyMaxBackground, c.palette);
        // A distance of 40 takes, for example, 40 in one channel or about 24 in all three.
        EXPECT_GE(Distance(aboveMax, ShownBackground(OddRowBackground, c.palette)), 40);
        EXPECT_GE(Distance(aboveMax, ShownBackground(EvenRowBackground, c.palette)), 40);
        EXPECT_GT(aboveMax.red(), aboveMax.green());
    }
    // The header's colours are constants that no palette changes, so one check outside the loop is
    // enough.
    EXPECT_GE(
        WcagContrast(QColor(HeaderText.red, HeaderText.green, HeaderText.blue),
                     QColor(HeaderBackground.red, HeaderBackground.green, HeaderBackground.blue)),
        4.5);
}

TEST(ThemeColours, ALightPaletteKeepsTheLookADarkOneTakesThePalettes) {
    const QPalette light = testing::LightPalette();
    const QPalette dark = testing::DarkPalette();
    EXPECT_FALSE(IsDarkPalette(light));
    EXPECT_TRUE(IsDarkPalette(dark));
    for (const Rgb colour : {OddRowBackground, EvenRowBackground, AboveMyMaxBackground}) {
        EXPECT_EQ(ShownBackground(colour, light), QColor(colour.red, colour.green, colour.blue));
    }
    // Texts that read already keep their colour; red and grey darken just enough.
    for (const Rgb colour : {BlackText, DarkBlueText, LinkText}) {
        EXPECT_EQ(ShownText(colour, light), QColor(colour.red, colour.green, colour.blue));
    }
    // Demands a strong red: at most 255 in red leaves green no more than 51, as 3 * 51 + 100 is
    // 253.
    EXPECT_GT(ShownText(RedText, light).red(), 3 * ShownText(RedText, light).green() + 100);
    EXPECT_LT(ShownText(GreyText, light).lightness(), 128);
    EXPECT_EQ(ShownBackground(OddRowBackground, dark), dark.color(QPalette::Base));
    EXPECT_EQ(ShownBackground(EvenRowBackground, dark), dark.color(QPalette::AlternateBase));
    // Black and dark blue both become the palette's text colour, so a dark palette does not tell
    // them apart.
    EXPECT_EQ(ShownText(BlackText, dark), dark.color(QPalette::Text));
    EXPECT_EQ(ShownText(DarkBlueText, dark), dark.color(QPalette::Text));
    // The palette's grey, lightened no more than its rows need.
    EXPECT_GE(ShownText(GreyText, dark).lightness(),
              dark.color(QPalette::PlaceholderText).lightness());
    EXPECT_LT(ShownText(GreyText, dark).lightness(), 200);
    // A mark stays dark enough for light text on it.
    const QColor aboveMax = ShownBackground(AboveMyMaxBackground, dark);
    EXPECT_LT(aboveMax.lightness(), 128);
    // On dark rows red goes the other way, lightened past the middle of the 0 to 255 scale.
    EXPECT_GT(ShownText(RedText, dark).lightness(), 128);
}

TEST(ThemeColours, TheGridsCellsAndStripesFollowTheApplicationsPalette) {
    // The palette belongs to the whole application and would carry over into later tests, so it is
    // put back at the end. The checks between are EXPECTs, which let a failing test still get
    // there.
    const QPalette before = QApplication::palette();
    testing::RecordsGrid grid;
    AuctionItem item;
    item.ItemName = L"Lamp";
    item.CurrentBid = 5;
    grid.records.Put(1, item).State.AboveMyMax = true;
    grid.AddRow(1);
    // The index is taken once and asked again after each change of palette, so the colour has to
    // follow the palette in force and not the one at the time the row was added.
    const QModelIndex cell = grid.Shown().index(0, BidColumn);
    QApplication::setPalette(testing::DarkPalette());
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(),
              ShownBackground(AboveMyMaxBackground, testing::DarkPalette()));
    // Stripes are drawn from the rows' palette and not from a cell's background role, so they need
    // a check of their own.
    EXPECT_EQ(grid.RowPalette().color(QPalette::AlternateBase),
              testing::DarkPalette().color(QPalette::AlternateBase));
    QApplication::setPalette(testing::LightPalette());
    EXPECT_EQ(
        cell.data(Qt::BackgroundRole).value<QBrush>().color(),
        QColor(AboveMyMaxBackground.red, AboveMyMaxBackground.green, AboveMyMaxBackground.blue));
    EXPECT_EQ(grid.RowPalette().color(QPalette::AlternateBase),
              QColor(EvenRowBackground.red, EvenRowBackground.green, EvenRowBackground.blue));
    QApplication::setPalette(before);
}

}  // namespace
}  // namespace gavelon
