/*
 * Feeds ParseHttpDate a table of texts and compares each result with the Unix time in seconds, or
 * with no value where the text must be refused. Three spellings of one moment must all give
 * 784111777, among them one with the two-digit year 94, read as 1994, and one with a space-padded
 * day.
 */
#include "net/HttpDate.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

struct DateCase {
    const char* text;
    // No value means the text must be refused. EXPECT_EQ compares the optionals themselves, so a
    // refused good text fails just as a wrong number does.
    std::optional<std::int64_t> expected;
};

class HttpDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(HttpDateTest, ReadsTheInstant) {
    EXPECT_EQ(ParseHttpDate(GetParam().text), GetParam().expected);
}

// 784111777 is 1994-11-06 08:49:37 UTC; 1776217804 is 2026-04-15 01:50:04 UTC.
INSTANTIATE_TEST_SUITE_P(Forms, HttpDateTest,
                         testing::Values(DateCase{"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
                                         DateCase{"Wed, 15 Apr 2026 01:50:04 GMT", 1776217804},
                                         DateCase{"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
                                         DateCase{"Sun Nov  6 08:49:37 1994", 784111777},
                                         DateCase{"Sun, 06 Nov 1994 08:49:37 PST", std::nullopt},
                                         DateCase{"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
                                         DateCase{"Sun, 06 Nov 1994 25:49:37 GMT", std::nullopt},
                                         DateCase{"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt},
                                         DateCase{"Sun, 06 Nov 1994 08:49 GMT", std::nullopt},
                                         DateCase{"1776217804", std::nullopt},
                                         DateCase{"", std::nullopt}));

}  // namespace
}  // namespace gavelon
