#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "api/ApiKeys.h"
#include "api/ApiOutcome.h"

namespace gavelon {

// The application's access to eBay's API: its keys and the token of the client-credentials
// grant, reused until shortly before it expires. One session serves every refresh; its members
// may be called from several threads. Neither the secret nor a token is written anywhere.
class BrowseApiSession {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // A token is fetched again this long before eBay says it expires.
    static constexpr std::chrono::seconds ExpiryMargin{300};
    // eBay's tokens live two hours; a longer promise counts as this long.
    static constexpr std::chrono::seconds LongestTokenLife{std::chrono::hours(24)};
    // eBay grants an application this many tokens a day; past that, Token() answers Spent.
    static constexpr std::size_t TokensPerDay = 1000;
    static constexpr std::chrono::seconds TokenDay{std::chrono::hours(24)};
    // After a failed fetch, callers share its outcome for this long instead of asking again.
    static constexpr std::chrono::seconds RetryPause{60};

    // `baseAddress`: BrowseApiBaseAddress(), or a stand-in's in tests.
    BrowseApiSession(ApiKeys keys, std::string baseAddress,
                     Clock clock = &std::chrono::steady_clock::now);
    ~BrowseApiSession();
    BrowseApiSession(const BrowseApiSession&) = delete;
    BrowseApiSession& operator=(const BrowseApiSession&) = delete;

    struct TokenResult {
        std::optional<std::string> token{};  // set when outcome is Read
        ApiOutcome outcome = ApiOutcome::Read;
        std::optional<std::int64_t> dateUtc{};  // of the token answer, when one was fetched
    };
    // The current token, fetched when there is none or it is about to expire; never more
    // than TokensPerDay fetches in 24 hours, and not again within RetryPause of a failure. Once
    // eBay's token service has refused the keys, KeysRejected at once, without asking again. One
    // caller fetches at a time, holding no lock meanwhile; callers that come during a fetch wait
    // for it and share its outcome. Abandoning transfers ends the fetch and so their wait.
    TokenResult Token();
    // eBay refused `token` (401): the next Token() fetches a new one.
    void Forget(const std::string& token);

    // True once, the first time it is asked after eBay refused the keys: the caller says so
    // in plain words once and goes on with the pages. Never waits, whatever is being fetched.
    bool TakeRejectionNotice();
    // eBay's token service has refused the keys.
    bool KeysRejected() const { return m_rejected; }

    const std::string& BaseAddress() const { return m_baseAddress; }

private:
    struct Fetched {
        TokenResult result;
        std::chrono::seconds lifetime{0};
    };
    Fetched Fetch() const;
    TokenResult AfterFetchBy(std::unique_lock<std::mutex>& lock);
    // Why no fetch may start now, when none may; called with m_mutex held.
    std::optional<ApiOutcome> FetchRefusal();
    void Keep(const Fetched& fetched);

    ApiKeys m_keys;
    const std::string m_baseAddress;
    const Clock m_clock;
    std::mutex m_mutex;  // guards the members below it; never held across a request
    std::condition_variable m_fetchEnded;
    bool m_fetching = false;
    std::uint64_t m_fetchesEnded = 0;
    ApiOutcome m_lastFetchOutcome = ApiOutcome::Read;
    bool m_lastFetchFailed = false;
    std::deque<std::chrono::steady_clock::time_point> m_fetchTimes;  // within the last TokenDay
    std::string m_token;
    std::chrono::steady_clock::time_point m_renewAt{};
    std::atomic<bool> m_rejected{false};
    std::atomic<bool> m_rejectionNoticed{false};
};

}  // namespace gavelon
