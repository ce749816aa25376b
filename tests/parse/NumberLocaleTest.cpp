// Amounts must read and print with a full stop, and white space must stay the fixed set,
// whatever locale the user runs the program under.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "parse/Price.h"
#include "parse/Text.h"

namespace gavelon {
namespace {

class GermanLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing (scripts/deps.sh creates it)";
        std::locale::global(std::locale("de_DE.UTF-8"));
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(GermanLocaleTest, AmountsReadAndPrintWithFullStop) {
    EXPECT_DOUBLE_EQ(ReadDecimal(L"1234.56"), 1234.56);
    EXPECT_DOUBLE_EQ(ReadDecimal(L"12,50"), 12);
    EXPECT_EQ(FormatAmount(1234.5), L"1234.50");

    std::wstring currency;
    std::wstring amount;
    SplitPrice(L"EUR 1.234,56", currency, amount);
    EXPECT_EQ(amount, L"1234.56");
    EXPECT_DOUBLE_EQ(ReadDecimal(amount), 1234.56);
}

TEST_F(GermanLocaleTest, WhiteSpaceAndTrimAreUnchanged) {
    EXPECT_EQ(Trim(L"\u00a0 12,50 \u3000"), L"\u00a0 12,50");
    EXPECT_FALSE(IsWhiteSpace(L'\u00a0'));
    EXPECT_TRUE(IsWhiteSpace(L'\u2029'));
    EXPECT_EQ(ReadWholeNumber(L" \t-17 St\u00fcck"), -17);
    EXPECT_EQ(LowerAscii(L"\u00c4RGER"), L"\u00c4rger");
}

}  // namespace
}  // namespace gavelon
