/*
 * Checks how a price text is split into currency and amount, over a table of spellings with
 * different marks, spaces and currency positions. A row is split once, both parts are compared,
 * and the amount just produced is then read as a number. That last step ties the two functions
 * together: the text SplitPrice writes has to be one that ReadDecimal understands.
 */
#include "parse/Price.h"

#include <gtest/gtest.h>

#include "parse/Text.h"

namespace gavelon {
namespace {

struct PriceCase {
    std::wstring text;
    std::wstring currency;
    // The amount in normal form: grouping marks and spaces gone, a full stop before the decimals.
    // A text without digits comes through whole, as "Free" does.
    std::wstring amount;
    // What ReadDecimal makes of the amount; 0 for "Free" and for an empty text.
    double value;
};

class SplitPriceTest : public testing::TestWithParam<PriceCase> {};

TEST_P(SplitPriceTest, SplitsCurrencyAndAmount) {
    const PriceCase& c = GetParam();
    // Both outputs start filled, so a part that SplitPrice left unassigned would show. For "7" the
    // currency must come back empty, not "stale".
    std::wstring currency = L"stale";
    std::wstring amount = L"stale";
    SplitPrice(c.text, currency, amount);
    EXPECT_EQ(currency, c.currency);
    EXPECT_EQ(amount, c.amount);
    EXPECT_DOUBLE_EQ(ReadDecimal(amount), c.value);
}

// With both marks present, the later one starts the decimals: "1,234.56" and "1.234,56" both give
// 1234.56. Some currencies are rewritten, as &#163; to GBP and "S$" to SGD, while others such as
// "US $" and "AU $" keep their spelling, inner space included.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitPriceTest,
    testing::Values(PriceCase{L"US $1,234.56", L"US $", L"1234.56", 1234.56},
                    PriceCase{L"EUR 1.234,56", L"EUR", L"1234.56", 1234.56},
                    PriceCase{L"12,50 EUR", L"EUR", L"12.50", 12.5},
                    PriceCase{L"&#163;7.99", L"GBP", L"7.99", 7.99},
                    PriceCase{L"S$15.00", L"SGD", L"15.00", 15},
                    // "S$" inside "US$" is no Singapore dollar.
                    PriceCase{L"US$12.00", L"US$", L"12.00", 12},
                    // No-break spaces around currency and amount.
                    PriceCase{L"EUR\u00a012,50\u00a0", L"EUR", L"12.50", 12.5},
                    PriceCase{L"\u00a01.234,56\u00a0EUR", L"EUR", L"1234.56", 1234.56},
                    PriceCase{L"99,00 z\u0142", L"PLN", L"99.00", 99},
                    PriceCase{L"rs. 450.00", L"RS.", L"450.00", 450},
                    // Three digits after the only kind of mark: it groups them.
                    PriceCase{L"EUR 1,234", L"EUR", L"1234", 1234},
                    PriceCase{L"EUR 1.234", L"EUR", L"1234", 1234},
                    PriceCase{L"EUR 1.234.567", L"EUR", L"1234567", 1234567},
                    PriceCase{L"EUR 5,5", L"EUR", L"5.5", 5.5},
                    // The currency after the amount, digits grouped by spaces; words after.
                    PriceCase{L"2,70 EUR", L"EUR", L"2.70", 2.7},
                    PriceCase{L"1 002,88 EUR", L"EUR", L"1002.88", 1002.88},
                    PriceCase{L"+1\u202f002,88\u00a0EUR pour la livraison", L"EUR", L"1002.88",
                              1002.88},
                    PriceCase{L"2,70 EUR (environ 2,35 GBP)", L"EUR", L"2.70", 2.7},
                    PriceCase{L"EUR 2,70 (environ 2,35 GBP)", L"EUR", L"2.70", 2.7},
                    PriceCase{L"+$7.00 delivery", L"$", L"7.00", 7},
                    // A range reads as its lower bound; yen and won show no decimals.
                    PriceCase{L"3,858 \u5186 \uff5e 13,507 \u5186", L"\u5186", L"3858", 3858},
                    PriceCase{L"KRW1,711.13 ~ KRW68,445.28", L"KRW", L"1711.13", 1711.13},
                    PriceCase{L"\u20a91,711 ~ \u20a968,445", L"\u20a9", L"1711", 1711},
                    PriceCase{L"$5.00 to $9.00", L"$", L"5.00", 5},
                    PriceCase{L"  AU $ 3.10\u3000", L"AU $", L"3.10", 3.1},
                    PriceCase{L"Free", L"", L"Free", 0}, PriceCase{L"12.50", L"", L"12.50", 12.5},
                    PriceCase{L"7", L"", L"7", 7}, PriceCase{L"", L"", L"", 0}));

}  // namespace
}  // namespace gavelon
