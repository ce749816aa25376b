#include "net/HttpDate.h"

#include <gtest/gtest.h>

#include <optional>

namespace gavelon {
namespace {

constexpr std::int64_t RfcExample = 784111777;  // 1994-11-06 08:49:37 UTC

struct DateCase {
    const char* text;
    std::optional<std::int64_t> utc;
};

class HttpDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(HttpDateTest, ReadsTheThreeFormsOnly) {
    EXPECT_EQ(ReadHttpDate(GetParam().text), GetParam().utc) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpDateTest,
    testing::Values(DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", RfcExample},
                    DateCase{"  Sun, 06 Nov 1994 08:49:37 GMT\r\n", RfcExample},
                    DateCase{"Sunday, 06-Nov-94 08:49:37 GMT", RfcExample},
                    DateCase{"Sun Nov  6 08:49:37 1994", RfcExample},
                    DateCase{"Tuesday, 14-Apr-26 13:50:04 GMT", 1776174604},
                    DateCase{"Tue, 14 Apr 2026 13:50:04 GMT", 1776174604},
                    DateCase{"Wed, 31 Dec 2008 23:59:60 GMT", 1230768000},
                    DateCase{"Sun, 31 Jun 2026 08:49:37 GMT", std::nullopt},
                    DateCase{"Sun, 06 Nov 1994 24:00:00 GMT", std::nullopt},
                    DateCase{"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
                    DateCase{"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
                    DateCase{"Sun, 06 Nov 1994 08:49:37 GMT extra", std::nullopt},
                    DateCase{"1994-11-06T08:49:37Z", std::nullopt}, DateCase{"", std::nullopt}));

}  // namespace
}  // namespace gavelon
