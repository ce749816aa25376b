/*
 * Checks that the Find dialog offers its sold-prices button only when the keywords hold more than
 * blanks, whether they are typed or set through SetQuery.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "ui/searches/FindAuctionsDialog.h"

namespace gavelon {
namespace {

struct WordsCase {
    const char* typed;
    bool soldPricesOffered;
};

// Sold prices are asked for words only, however they came into the field.
TEST(FindAuctionsDialogTest, SoldPricesWantWords) {
    const WordsCase cases[] = {{"", false}, {"   ", false}, {"lamp", true}, {" brass lamp ", true}};
    FindAuctionsDialog dialog(
        nullptr, [](const SearchQuery&, auto) {}, [] { return 0; });
    EXPECT_FALSE(dialog.SoldPricesButton().isEnabled());
    for (const WordsCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed keys add to the text already there, so what SetQuery left from the case before has
        // to go first.
        dialog.Keywords().clear();
        QTest::keyClicks(&dialog.Keywords(), QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.SoldPricesButton().isEnabled(), c.soldPricesOffered);
        dialog.SetQuery({.Keywords = QString::fromUtf8(c.typed).toStdWString()});
        EXPECT_EQ(dialog.SoldPricesButton().isEnabled(), c.soldPricesOffered);
    }
}

}  // namespace
}  // namespace gavelon
