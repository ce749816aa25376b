// The numbers eBay reads and writes, under a locale whose decimal mark is a comma.
#include "base/PlainText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GermanLocale.h"

namespace gavelon {
namespace {

class PlainNumberTest : public testing_support::UnderGermanLocale<> {};

// No value means the text is refused whole: nothing is read up to the first bad character, so
// "12.75EUR" does not give 12.75. A number too large for a double, such as 1e999, is refused as
// well.
TEST_F(PlainNumberTest, ReadsOnlyWholeTextsWithAFullStop) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12.75", 12.75}, {"3", 3.0},     {"0.5", 0.5},   {"1e2", 100.0},   {"-4.5", -4.5},
        {"12,75", {}},    {"12.75 ", {}}, {" 12.75", {}}, {"", {}},         {"inf", {}},
        {"nan", {}},      {"1e999", {}},  {"+1", {}},     {"1.234,56", {}}, {"12.75EUR", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadPlainNumber(c.text), c.value);
    }
}

// Reading back must give exactly the same double. 1234567.25 would show a text cut to six digits,
// and 0.1 one that was rounded.
TEST_F(PlainNumberTest, WritesWithAFullStopAndReadsBack) {
    for (const double value : {100.5, 0.1, 12.75, 1234567.25}) {
        const std::string text = PlainNumberText(value);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(ReadPlainNumber(text), value) << text;
    }
}

}  // namespace
}  // namespace gavelon
