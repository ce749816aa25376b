#include "api/BrowseApiSession.h"

#include <string.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "net/HttpRequest.h"

namespace gavelon {
namespace {

constexpr const char* TokenPath = "/identity/v1/oauth2/token";
constexpr const char* GrantBody =
    "grant_type=client_credentials&scope=https%3A%2F%2Fapi.ebay.com%2Foauth%2Fapi_scope";

ApiOutcome FailureOf(const HttpAnswer& answer) {
    if (answer.status != 0 || answer.httpStatus == 429 || answer.httpStatus >= 500) {
        return ApiOutcome::Unavailable;
    }
    if (answer.httpStatus == 401 || answer.httpStatus == 403) {
        return ApiOutcome::KeysRejected;
    }
    // eBay answers a wrong client id with 400 and "invalid_client".
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    if (body.is_object() && body.value("error", "") == "invalid_client") {
        return ApiOutcome::KeysRejected;
    }
    return ApiOutcome::Unreadable;
}

}  // namespace

BrowseApiSession::BrowseApiSession(ApiKeys keys, std::string baseAddress, Clock clock)
    : m_keys(std::move(keys)), m_baseAddress(std::move(baseAddress)), m_clock(std::move(clock)) {}

BrowseApiSession::~BrowseApiSession() {
    Wipe(m_keys.clientSecret);
    Wipe(m_token);
}

void BrowseApiSession::Wipe(std::string& text) {
    explicit_bzero(text.data(), text.size());
    text.clear();
}

BrowseApiSession::TokenResult BrowseApiSession::Token() {
    const std::lock_guard lock(m_mutex);
    if (m_rejected) {
        return {.outcome = ApiOutcome::KeysRejected};
    }
    if (!m_token.empty() && m_clock() < m_renewAt) {
        return {.token = m_token};
    }
    TokenResult fetched = Fetch();
    if (fetched.outcome == ApiOutcome::KeysRejected) {
        m_rejected = true;
    }
    return fetched;
}

BrowseApiSession::TokenResult BrowseApiSession::Fetch() {
    Wipe(m_token);
    HttpRequest request{
        .method = "POST",
        .url = m_baseAddress + TokenPath,
        .headers = {"Content-Type: application/x-www-form-urlencoded", "Accept: application/json"},
        .body = GrantBody,
        .basicAuth = Credentials{m_keys.clientId, m_keys.clientSecret}};
    HttpAnswer answer = SendRequest(request);
    Wipe(request.basicAuth->password);
    TokenResult result{.dateUtc = answer.dateUtc};
    if (answer.status != 0 || answer.httpStatus != 200) {
        result.outcome = FailureOf(answer);
        return result;
    }
    auto body = nlohmann::json::parse(answer.body, nullptr, false);
    Wipe(answer.body);
    const auto token = body.is_object() ? body.find("access_token") : body.end();
    const auto expiresIn = body.is_object() ? body.find("expires_in") : body.end();
    if (token == body.end() || !token->is_string() ||
        token->get_ref<const std::string&>().empty() || expiresIn == body.end() ||
        !expiresIn->is_number_integer()) {
        result.outcome = ApiOutcome::Unreadable;
        return result;
    }
    m_token = token->get<std::string>();
    Wipe(token->get_ref<std::string&>());
    // A short-lived token (a stand-in's) is still reused for the first half of its life.
    const std::chrono::seconds lifetime(std::max<std::int64_t>(expiresIn->get<std::int64_t>(), 0));
    m_renewAt = m_clock() + lifetime - std::min<std::chrono::seconds>(ExpiryMargin, lifetime / 2);
    result.token = m_token;
    return result;
}

void BrowseApiSession::Forget(const std::string& token) {
    const std::lock_guard lock(m_mutex);
    if (m_token == token) {
        Wipe(m_token);
    }
}

void BrowseApiSession::RejectKeys() {
    const std::lock_guard lock(m_mutex);
    m_rejected = true;
    Wipe(m_token);
}

bool BrowseApiSession::TakeRejectionNotice() {
    const std::lock_guard lock(m_mutex);
    if (!m_rejected || m_rejectionNoticed) {
        return false;
    }
    m_rejectionNoticed = true;
    return true;
}

}  // namespace gavelon
