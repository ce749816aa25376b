#include "net/HttpDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

// The two-digit year's century is the reader's to settle, and so is a day the month lacks;
// curl counts the instant.
INSTANTIATE_TEST_SUITE_P(Calendar, HttpDateTest,
                         testing::Values(DateCase{"Thursday, 01-Jan-70 00:00:00 GMT", 0},
                                         DateCase{"Tuesday, 01-Jan-69 00:00:00 GMT", 3124224000},
                                         DateCase{"Thu, 29 Feb 2024 12:00:00 GMT", 1709208000},
                                         DateCase{"Sun, 29 Feb 2026 12:00:00 GMT", std::nullopt},
                                         DateCase{"Mon Feb 29 12:00:00 2100", std::nullopt},
                                         DateCase{"Fri, 01 Jan 2100 00:00:00 GMT", 4102444800},
                                         DateCase{"Fri, 31 Dec 9999 23:59:59 GMT", 253402300799},
                                         DateCase{"Sat, 01 Jan 1583 00:00:00 GMT", -12212553600},
                                         DateCase{"Mon, 01 Jan 0050 00:00:00 GMT", std::nullopt}));

struct RetryAfterCase {
    const char* name;
    const char* value;
    std::optional<std::int64_t> dateUtc;  // the response's Date
    std::optional<std::int64_t> seconds;
};

class RetryAfterTest : public testing::TestWithParam<RetryAfterCase> {};

TEST_P(RetryAfterTest, GivesTheWaitFromTheResponse) {
    EXPECT_EQ(ReadRetryAfter(GetParam().value, GetParam().dateUtc), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetryAfterTest,
    testing::Values(
        RetryAfterCase{"Delay", "120", std::nullopt, 120},
        RetryAfterCase{"DelayWithBlanks", " 30 \r\n", RfcExample, 30},
        RetryAfterCase{"DateAfterTheResponse", "Sun, 06 Nov 1994 08:54:37 GMT", RfcExample, 300},
        RetryAfterCase{"DateAlreadyPast", "Sun, 06 Nov 1994 08:00:00 GMT", RfcExample, 0},
        // Nothing to count a date from: this computer's clock is no measure of eBay's.
        RetryAfterCase{"DateWithoutTheResponsesDate", "Sun, 06 Nov 1994 08:54:37 GMT", std::nullopt,
                       std::nullopt},
        RetryAfterCase{"DelayOfAYear", "31536000", RfcExample, LongestRetryAfterSeconds},
        RetryAfterCase{"DelayBeyondAnyCount", "99999999999999999999999", RfcExample,
                       LongestRetryAfterSeconds},
        RetryAfterCase{"NegativeDelay", "-5", RfcExample, std::nullopt},
        RetryAfterCase{"Words", "soon", RfcExample, std::nullopt},
        RetryAfterCase{"Empty", "", RfcExample, std::nullopt}),
    [](const testing::TestParamInfo<RetryAfterCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace gavelon
