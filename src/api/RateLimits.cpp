/*
 * Asks eBay how many Browse API calls are left and picks the tightest figure from the answer.
 * ReadRateLimits sends the request with the session's token and sorts out failures;
 * BrowseQuotaFromAnswer then walks from rateLimits through resources to rates, and QuotaOfRate
 * accepts or drops each rate. Entries of an unexpected shape are skipped, so one of them does not
 * spoil the others.
 */
#include "api/RateLimits.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <nlohmann/json.hpp>

#include "api/IsoInstant.h"
#include "api/TokenExchange.h"

namespace gavelon {
namespace {

constexpr const char* RateLimitsPath =
    "/developer/analytics/v1_beta/rate_limit/?api_context=buy&api_name=browse";

// Ignores letter case in the value, so "Browse" matches "browse", but not in the key. The sizes
// are compared first because std::equal would otherwise run past the end of a shorter `name`.
bool NamedAs(const nlohmann::json& object, const char* key, std::string_view name) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string()) {
        return false;
    }
    const std::string& text = value->get_ref<const std::string&>();
    return text.size() == name.size() &&
           std::equal(text.begin(), text.end(), name.begin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Nothing for a negative number or one beyond INT_MAX, so the cast to int keeps the value.
std::optional<int> Count(const nlohmann::json& rate, const char* key) {
    const auto value = rate.find(key);
    if (value == rate.end() || !value->is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value->get<std::int64_t>();
    return number < 0 || number > INT_MAX ? std::nullopt
                                          : std::optional<int>(static_cast<int>(number));
}

std::optional<ApiQuota> QuotaOfRate(const nlohmann::json& rate) {
    if (!rate.is_object()) {
        return std::nullopt;
    }
    const auto limit = Count(rate, "limit");
    const auto remaining = Count(rate, "remaining");
    const auto reset = rate.find("reset");
    // A rate counts only when limit, remaining and reset are all usable; a partial one is dropped
    // rather than filled with zeros.
    if (!limit || !remaining || reset == rate.end() || !reset->is_string()) {
        return std::nullopt;
    }
    const auto resetUtc = ParseIsoUtc(reset->get_ref<const std::string&>());
    if (!resetUtc) {
        return std::nullopt;
    }
    // Remaining never exceeds Limit: a limit of 5000 with 5200 remaining is kept as 5000.
    return ApiQuota{
        .Limit = *limit, .Remaining = std::min(*remaining, *limit), .ResetUtc = *resetUtc};
}

const nlohmann::json& ArrayAt(const nlohmann::json& object, const char* key) {
    // Static because the function returns a reference: the empty array must outlive the call, and
    // the loops over it simply make no pass.
    static const nlohmann::json None = nlohmann::json::array();
    const auto value = object.is_object() ? object.find(key) : object.end();
    return value != object.end() && value->is_array() ? *value : None;
}

}  // namespace

// Text that is no JSON parses to a discarded value, for which ArrayAt gives the empty array, so
// the result is nullopt without an exception.
std::optional<ApiQuota> BrowseQuotaFromAnswer(std::string_view json) {
    const auto body = nlohmann::json::parse(json, nullptr, false);
    std::optional<ApiQuota> fewest;
    for (const auto& limit : ArrayAt(body, "rateLimits")) {
        if (!limit.is_object() || !NamedAs(limit, "apiContext", "buy") ||
            !NamedAs(limit, "apiName", "browse")) {
            continue;
        }
        for (const auto& resource : ArrayAt(limit, "resources")) {
            for (const auto& rate : ArrayAt(resource, "rates")) {
                const auto quota = QuotaOfRate(rate);
                // Of rates with 4800 and 120 remaining, the second is kept whole, with its own
                // limit and reset. On a tie the first one listed stays.
                if (quota && (!fewest || quota->Remaining < fewest->Remaining)) {
                    fewest = quota;
                }
            }
        }
    }
    return fewest;
}

RateLimitsResult ReadRateLimits(BrowseApiSession& session) {
    const TokenExchange exchange =
        GetWithToken(session, session.BaseAddress() + RateLimitsPath, {"Accept: application/json"});
    if (exchange.failed) {
        return {.outcome = *exchange.failed};
    }
    if (exchange.answer.status != 0 || exchange.answer.httpStatus != 200) {
        return {.outcome = FailedAnswerOutcome(exchange.answer, ApiOutcome::Unreadable)};
    }
    const auto quota = BrowseQuotaFromAnswer(exchange.answer.body);
    // A 200 answer without a usable rate is Unreadable, so `quota` is set exactly when the outcome
    // is Read.
    return {.outcome = quota ? ApiOutcome::Read : ApiOutcome::Unreadable, .quota = quota};
}

}  // namespace gavelon
