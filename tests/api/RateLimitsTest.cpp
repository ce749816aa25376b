// eBay's getRateLimits answers, and the Browse API's day taken from them.
#include "api/RateLimits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace gavelon {
namespace {

// 2026-12-17T08:00:00Z: midnight in California.
constexpr std::int64_t ResetUtc = 1'797'494'400;

// Builds one entry of a "rates" array. The default reset is the same instant as ResetUtc, and the
// plain int parameters let a case send impossible figures such as -1 remaining.
std::string Rate(int limit, int remaining, const char* reset = "2026-12-17T08:00:00.000Z") {
    return R"({"limit":)" + std::to_string(limit) + R"(,"remaining":)" + std::to_string(remaining) +
           R"(,"reset":")" + reset + R"(","timeWindow":86400})";
}

// Wraps rates, already joined with commas, into one element of "rateLimits". The resource is
// called "buy.browse" whatever the arguments, so only the context and the API name tell the
// entries apart.
std::string Limits(const char* context, const char* name, const std::string& rates) {
    return R"({"apiContext":")" + std::string(context) + R"(","apiName":")" + name +
           R"(","apiVersion":"v1","resources":[{"name":"buy.browse","rates":[)" + rates + "]}]}";
}

struct QuotaCase {
    const char* name;
    std::string answer;
    // Holds limit, remaining and reset in that order. It is nullopt where the answer gives no
    // usable figures, which is distinct from a quota with 0 remaining.
    std::optional<ApiQuota> quota;
};

class BrowseQuotaTest : public testing::TestWithParam<QuotaCase> {};

TEST_P(BrowseQuotaTest, ReadsTheBrowseApisDay) {
    EXPECT_EQ(BrowseQuotaFromAnswer(GetParam().answer), GetParam().quota);
}

// When several rates apply, the quota is taken whole from the scarcest one: Rate(5000, 4000) with
// Rate(1000, 12) gives 1000 and 12, not 5000 and 12. Too many remaining is cut to the limit, so 99
// of 10 becomes 10, but a negative count or an unreadable reset discards the quota. In
// OtherApisIgnored both foreign entries have 0 left, so matching on the context or the name alone
// would wrongly report a spent day.
INSTANTIATE_TEST_SUITE_P(
    Answers, BrowseQuotaTest,
    testing::Values(
        QuotaCase{"Default",
                  R"({"rateLimits":[)" + Limits("buy", "browse", Rate(5000, 3210)) + "]}",
                  ApiQuota{5000, 3210, ResetUtc}},
        QuotaCase{"NamesInAnyCase",
                  R"({"rateLimits":[)" + Limits("BUY", "Browse", Rate(5000, 7)) + "]}",
                  ApiQuota{5000, 7, ResetUtc}},
        // Other APIs' figures are not the Browse API's.
        QuotaCase{"OtherApisIgnored",
                  R"({"rateLimits":[)" + Limits("buy", "feed", Rate(100, 0)) + "," +
                      Limits("sell", "browse", Rate(100, 0)) + "," +
                      Limits("buy", "browse", Rate(5000, 4999)) + "]}",
                  ApiQuota{5000, 4999, ResetUtc}},
        // Several rates (per method, per window): the scarcest one binds.
        QuotaCase{"FewestRemainingBinds",
                  R"({"rateLimits":[)" +
                      Limits("buy", "browse", Rate(5000, 4000) + "," + Rate(1000, 12)) + "]}",
                  ApiQuota{1000, 12, ResetUtc}},
        QuotaCase{"SpentToZero",
                  R"({"rateLimits":[)" + Limits("buy", "browse", Rate(5000, 0)) + "]}",
                  ApiQuota{5000, 0, ResetUtc}},
        QuotaCase{"RemainingAboveLimitIsCapped",
                  R"({"rateLimits":[)" + Limits("buy", "browse", Rate(10, 99)) + "]}",
                  ApiQuota{10, 10, ResetUtc}},
        QuotaCase{"NoBrowseApi", R"({"rateLimits":[]})", std::nullopt},
        QuotaCase{"NoContent", "", std::nullopt},
        QuotaCase{"NotJson", "<html>busy</html>", std::nullopt},
        QuotaCase{
            "RatesNotAnArray",
            R"({"rateLimits":[{"apiContext":"buy","apiName":"browse","resources":[{"rates":7}]}]})",
            std::nullopt},
        QuotaCase{"NegativeRemaining",
                  R"({"rateLimits":[)" + Limits("buy", "browse", Rate(5000, -1)) + "]}",
                  std::nullopt},
        QuotaCase{"ResetNotAnInstant",
                  R"({"rateLimits":[)" + Limits("buy", "browse", Rate(5000, 1, "tomorrow")) + "]}",
                  std::nullopt}),
    [](const testing::TestParamInfo<QuotaCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
