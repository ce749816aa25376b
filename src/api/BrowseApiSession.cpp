/*
 * Gets an access token from eBay's token service and shares it between threads until it is due for
 * renewal. Token returns the cached token if it can, waits if another thread is already fetching,
 * and otherwise fetches one itself with the mutex released; Keep then stores the result and wakes
 * the waiters. FetchRefusal limits how often the service is asked. Once the service has rejected
 * the keys, later calls to Token report that without a request. Forget drops a cached token so
 * that it is not handed out again.
 */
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

// explicit_bzero is used because the compiler may drop a plain memset on memory that is not read
// again. It must run before clear, which sets the size to 0.
void Wipe(std::string& text) {
    explicit_bzero(text.data(), text.size());
    text.clear();
}

// The token service's refusal is the one answer that says the keys themselves are wrong.
ApiOutcome FailureOf(const HttpAnswer& answer) {
    if (answer.status == 0 && answer.httpStatus == 429) {
        return ApiOutcome::Spent;
    }
    // A non-zero status means the exchange itself failed, so httpStatus is looked at only when
    // status is 0.
    if (answer.status != 0 || answer.httpStatus >= 500) {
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

// `expires_in` within 0 and LongestTokenLife: a huge promise must not overflow the clock.
std::chrono::seconds Lifetime(const nlohmann::json& expiresIn) {
    constexpr auto Longest = BrowseApiSession::LongestTokenLife.count();
    // Unsigned values are capped before the conversion, as one above the int64 range would turn
    // negative: 18446744073709551615 gives LongestTokenLife, not -1 and then 0.
    if (expiresIn.is_number_unsigned()) {
        return std::chrono::seconds(static_cast<std::int64_t>(
            std::min<std::uint64_t>(expiresIn.get<std::uint64_t>(), Longest)));
    }
    // A negative lifetime such as -5 becomes 0.
    return std::chrono::seconds(
        std::clamp<std::int64_t>(expiresIn.get<std::int64_t>(), 0, Longest));
}

}  // namespace

BrowseApiSession::BrowseApiSession(ApiKeys keys, std::string baseAddress, Clock clock)
    : m_keys(std::move(keys)), m_baseAddress(std::move(baseAddress)), m_clock(std::move(clock)) {}

BrowseApiSession::~BrowseApiSession() {
    Wipe(m_keys.clientSecret);
    Wipe(m_token);
}

BrowseApiSession::TokenResult BrowseApiSession::Token() {
    std::unique_lock lock(m_mutex);
    if (m_rejected) {
        return {.outcome = ApiOutcome::KeysRejected};
    }
    if (!m_token.empty() && m_clock() < m_renewAt) {
        return {.token = m_token};
    }
    if (m_fetching) {
        return AfterFetchBy(lock);
    }
    if (const auto refusal = FetchRefusal()) {
        return {.outcome = *refusal};
    }
    // Set while the lock is still held, so that other callers wait for this fetch instead of
    // starting their own. The time is recorded before the request, so failed fetches count towards
    // the daily limit too.
    m_fetching = true;
    m_fetchTimes.push_back(m_clock());
    Wipe(m_token);
    // The request can take long, and Fetch reads only the keys and the base address, so other
    // threads may use the session meanwhile.
    lock.unlock();
    const Fetched fetched = Fetch();
    lock.lock();
    Keep(fetched);
    return fetched.result;
}

// Returns the outcome to report instead of fetching, or nullopt when a fetch may start. The caller
// must hold the mutex.
std::optional<ApiOutcome> BrowseApiSession::FetchRefusal() {
    const auto now = m_clock();
    // Times are stored oldest first, so dropping from the front leaves those of the last TokenDay:
    // a sliding window, not a calendar day.
    while (!m_fetchTimes.empty() && now - m_fetchTimes.front() >= TokenDay) {
        m_fetchTimes.pop_front();
    }
    if (m_fetchTimes.size() >= TokensPerDay) {
        return ApiOutcome::Spent;
    }
    // A failing token service is asked again after a pause, not by every read meanwhile.
    if (m_lastFetchFailed && !m_fetchTimes.empty() && now - m_fetchTimes.back() < RetryPause) {
        return m_lastFetchOutcome;
    }
    return std::nullopt;
}

BrowseApiSession::TokenResult BrowseApiSession::AfterFetchBy(std::unique_lock<std::mutex>& lock) {
    // Waiting for the count to change, not for m_fetching to clear, still works if another fetch
    // begins before this thread wakes. The wait releases the mutex, which Keep's caller needs to
    // finish the fetch.
    const std::uint64_t ended = m_fetchesEnded;
    m_fetchEnded.wait(lock, [&] { return m_fetchesEnded != ended; });
    if (m_rejected) {
        return {.outcome = ApiOutcome::KeysRejected};
    }
    if (m_token.empty()) {
        return {.outcome = m_lastFetchOutcome};
    }
    return {.token = m_token};
}

void BrowseApiSession::Keep(const Fetched& fetched) {
    if (fetched.result.token) {
        // Renewal is due ExpiryMargin before the end or at half the lifetime, whichever is later:
        // a 60 s token with a margin above 30 s is renewed after 30 s.
        m_token = *fetched.result.token;
        // A short-lived token (a stand-in's) is still reused for the first half of its life.
        m_renewAt = m_clock() + fetched.lifetime -
                    std::min<std::chrono::seconds>(ExpiryMargin, fetched.lifetime / 2);
    }
    if (fetched.result.outcome == ApiOutcome::KeysRejected) {
        m_rejected = true;
    }
    m_lastFetchOutcome = fetched.result.outcome;
    m_lastFetchFailed = !fetched.result.token;
    m_fetching = false;
    // The count must change before the notification, as waiters go back to sleep while it is the
    // same.
    ++m_fetchesEnded;
    m_fetchEnded.notify_all();
}

BrowseApiSession::Fetched BrowseApiSession::Fetch() const {
    HttpRequest request{
        .method = "POST",
        .url = m_baseAddress + TokenPath,
        .headers = {"Content-Type: application/x-www-form-urlencoded", "Accept: application/json"},
        .body = GrantBody,
        .basicAuth = Credentials{m_keys.clientId, m_keys.clientSecret}};
    HttpAnswer answer = SendRequest(request);
    // Clears the request's copy of the secret once it is sent; m_keys keeps its own for the next
    // fetch.
    Wipe(request.basicAuth->password);
    Fetched fetched{.result = {.dateUtc = answer.dateUtc}};
    if (answer.status != 0 || answer.httpStatus != 200) {
        fetched.result.outcome = FailureOf(answer);
        return fetched;
    }
    auto body = nlohmann::json::parse(answer.body, nullptr, false);
    Wipe(answer.body);
    // end() stands for both a missing field and a body that is not an object, so the check below
    // needs one comparison for either.
    const auto token = body.is_object() ? body.find("access_token") : body.end();
    const auto expiresIn = body.is_object() ? body.find("expires_in") : body.end();
    if (token == body.end() || !token->is_string() ||
        token->get_ref<const std::string&>().empty() || expiresIn == body.end() ||
        !expiresIn->is_number_integer()) {
        fetched.result.outcome = ApiOutcome::Unreadable;
        return fetched;
    }
    fetched.result.token = token->get<std::string>();
    // Wiped only after the copy above, since this empties the string inside the parsed body.
    Wipe(token->get_ref<std::string&>());
    fetched.lifetime = Lifetime(*expiresIn);
    return fetched;
}

// Drops the token only if it is still the cached one. When two threads report the same old token
// and a new one is fetched in between, the second report leaves the new one alone.
void BrowseApiSession::Forget(const std::string& token) {
    const std::lock_guard lock(m_mutex);
    if (m_token == token) {
        Wipe(m_token);
    }
}

// exchange returns the earlier value, so one caller gets true and later ones false. m_rejected is
// tested first so that asking before a rejection does not use up the notice.
bool BrowseApiSession::TakeRejectionNotice() {
    return m_rejected && !m_rejectionNoticed.exchange(true);
}

}  // namespace gavelon
