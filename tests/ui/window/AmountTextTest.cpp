/*
 * Checks how typed text becomes an amount under a given locale, and that the text an editor starts
 * with can be read back as the same amount.
 */
#include "ui/window/AmountText.h"

#include <gtest/gtest.h>

#include <optional>

namespace gavelon {
namespace {

struct AmountCase {
    const char* name;
    QLocale::Language language;
    const char* typed;
    // nullopt means the text is refused, which differs from 0.0, the amount that blank text stands
    // for.
    std::optional<double> amount;
};

void PrintTo(const AmountCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadAmountTest : public ::testing::TestWithParam<AmountCase> {};

TEST_P(ReadAmountTest, TakesAmountsOnly) {
    const AmountCase& c = GetParam();
    const QLocale locale(c.language,
                         c.language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates);
    EXPECT_EQ(ReadAmount(QString::fromUtf8(c.typed), locale), c.amount);
}

// A full stop is a decimal mark under both locales, a comma only under the German one. In English
// "12,50" is refused rather than read as 1250, and grouped thousands are refused too.
INSTANTIATE_TEST_SUITE_P(
    Typed, ReadAmountTest,
    ::testing::Values(
        AmountCase{"Whole", QLocale::English, "120", 120.0},
        AmountCase{"FullStop", QLocale::English, " 12.50 ", 12.5},
        AmountCase{"FullStopUnderAGermanLocale", QLocale::German, "12.50", 12.5},
        AmountCase{"GermanDecimalComma", QLocale::German, "12,50", 12.5},
        AmountCase{"CommaIsNoDecimalMarkInEnglish", QLocale::English, "12,50", std::nullopt},
        AmountCase{"NoLeadingDigit", QLocale::English, ".5", 0.5},
        AmountCase{"EmptyClears", QLocale::English, "  ", 0.0},
        AmountCase{"Negative", QLocale::English, "-3", std::nullopt},
        AmountCase{"Exponent", QLocale::English, "1e5", std::nullopt},
        AmountCase{"GroupedThousands", QLocale::German, "1.234,50", std::nullopt},
        AmountCase{"Words", QLocale::English, "90 dollars", std::nullopt},
        AmountCase{"CurrencySign", QLocale::English, "$90", std::nullopt},
        AmountCase{"TwoMarks", QLocale::English, "1.2.3", std::nullopt},
        AmountCase{"NotFinite", QLocale::English, "inf", std::nullopt},
        AmountCase{"ArabicIndicDigits", QLocale::English, "\u0661\u0662", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditableAmount, StartsTheEditorWithWhatReadAmountTakesBack) {
    // Zero starts the editor empty, and empty text reads as 0.0, so zero survives the round trip.
    EXPECT_EQ(EditableAmount(0), QString());
    EXPECT_EQ(EditableAmount(12.5), QStringLiteral("12.50"));
    // Written with a full stop and no grouping, the text reads the same under a locale whose
    // decimal mark is a comma.
    EXPECT_EQ(ReadAmount(EditableAmount(1234.5), QLocale(QLocale::German)), 1234.5);
}

}  // namespace
}  // namespace gavelon
