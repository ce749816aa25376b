#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "SampleEbay.h"

// eBay's Browse API for the sample items: the client-credentials token and
// get_item_by_legacy_id, with answers shaped as eBay's published description of the API.
namespace gavelon::sample {

// Made-up application keys that the stand-in accepts.
inline constexpr std::string_view SampleClientId = "Gavelon-Sample-PRD-0a1b2c3d4-5e6f7a8b";
inline constexpr std::string_view SampleClientSecret = "PRD-made-up-secret-9f8e7d6c5b4a";

inline constexpr std::string_view TokenPath = "/identity/v1/oauth2/token";
inline constexpr std::string_view ItemPath = "/buy/browse/v1/item/get_item_by_legacy_id";
inline constexpr std::string_view SearchPath = "/buy/browse/v1/item_summary/search";
inline constexpr std::string_view RateLimitsPath = "/developer/analytics/v1_beta/rate_limit/";
// eBay's default day of Browse API calls.
inline constexpr int DefaultDailyCalls = 5000;

// "Basic ..." of the sample keys, as the token request sends them.
std::string SampleBasicAuthorization();

// What every API answer is made to be, when told.
enum class ApiFault {
    None,
    Unauthorized,  // 401: keys and tokens refused
    Forbidden,     // 403 for every item read; the token service takes the keys
    NotFound,      // 404 for every item
    RateLimited,   // 429
    ServerError,   // 500
    NeverAnswers,  // the request is read and never answered
};

class SampleBrowseApi {
public:
    // `moments` must outlive the API.
    explicit SampleBrowseApi(const SampleMoments& moments);

    // The answer to an API path, or nullopt for any other path. Safe from several threads.
    std::optional<SampleResponse> Respond(const SampleRequest& request);

    void SetFault(ApiFault fault) { m_fault.store(fault); }
    void SetTokenLifetime(std::chrono::seconds lifetime);
    // Every token given so far is refused from now on, as when eBay revokes them.
    void RevokeTokens();
    int TokensIssued() const;
    // After `calls` Browse API calls every further one answers 429; none: eBay's default day,
    // never spent.
    void SetQuota(std::optional<int> calls);
    // The Browse API calls answered or refused for the quota so far.
    int CallsMade() const;

private:
    SampleResponse Token(const SampleRequest& request);
    SampleResponse Item(const SampleRequest& request);
    SampleResponse RateLimits(const SampleRequest& request);
    SampleResponse Search(const SampleRequest& request);
    // The refusal of a Browse API call before it is answered, when it is refused.
    std::optional<SampleResponse> RefusalOfCall(const SampleRequest& request);
    // Counts one Browse API call; false when the quota is spent.
    bool TakeCall();
    bool TokenValid(std::string_view authorization);

    const SampleMoments& m_moments;
    std::atomic<ApiFault> m_fault{ApiFault::None};
    mutable std::mutex m_mutex;
    std::chrono::seconds m_lifetime{7200};
    // Each live token with the time (seconds since 1970) at which it expires.
    std::map<std::string, std::int64_t> m_tokens;
    int m_issued = 0;
    std::optional<int> m_quota;
    int m_calls = 0;
};

}  // namespace gavelon::sample
