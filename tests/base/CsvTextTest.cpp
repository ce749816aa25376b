#include "base/CsvText.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

struct CellCase {
    std::string text;
    std::string cell;
};

class CsvTextTest : public testing::TestWithParam<CellCase> {};

TEST_P(CsvTextTest, QuotesOnlyWhatNeedsIt) {
    EXPECT_EQ(CsvText(GetParam().text), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTextTest,
    testing::Values(CellCase{"", ""}, CellCase{"Brass lamp", "Brass lamp"},
                    CellCase{"\xc2\xa3 5", "\xc2\xa3 5"},  // UTF-8 passes unchanged
                    CellCase{"a,b", "\"a,b\""}, CellCase{"say \"hi\"", "\"say \"\"hi\"\"\""},
                    CellCase{"two\nlines", "\"two\nlines\""}, CellCase{"cr\rin", "\"cr\rin\""},
                    // What a spreadsheet would run shows as text.
                    CellCase{"=SUM(A1)", "\"'=SUM(A1)\""}, CellCase{"+1", "\"'+1\""},
                    CellCase{"-2", "\"'-2\""}, CellCase{"@cmd", "\"'@cmd\""},
                    CellCase{"\tx", "\"'\tx\""}, CellCase{"\rx", "\"'\rx\""},
                    CellCase{"=\"a\",b", "\"'=\"\"a\"\",b\""},
                    CellCase{"a=b", "a=b"},  // only the first character counts
                    // The user's own quotes before a formula keep theirs: a reader takes one off.
                    CellCase{"'=x, y", "\"''=x, y\""}, CellCase{"''+1", "\"'''+1\""},
                    CellCase{"'plain", "'plain"}));

TEST(CsvRecord, JoinsCellsWithCommasAndEndsWithCrLf) {
    std::string out = "x\r\n";
    // The record is added after what out already holds, and the empty last cell still gets its
    // comma.
    AppendCsvRecord(out, {"1", "\"a,b\"", ""});
    EXPECT_EQ(out, "x\r\n1,\"a,b\",\r\n");
}

}  // namespace
}  // namespace gavelon
