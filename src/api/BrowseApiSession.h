#pragma once

#include <chrono>
#include <cstdint>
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

    explicit BrowseApiSession(ApiKeys keys, std::string baseAddress = BrowseApiBaseAddress(),
                              Clock clock = &std::chrono::steady_clock::now);
    ~BrowseApiSession();
    BrowseApiSession(const BrowseApiSession&) = delete;
    BrowseApiSession& operator=(const BrowseApiSession&) = delete;

    struct TokenResult {
        std::optional<std::string> token{};  // set when outcome is Read
        ApiOutcome outcome = ApiOutcome::Read;
        std::optional<std::int64_t> dateUtc{};  // of the token answer, when one was fetched
    };
    // The current token, fetched when there is none or it is about to expire. Once eBay has
    // rejected the keys, KeysRejected at once, without asking again.
    TokenResult Token();
    // eBay refused `token` (401): the next Token() fetches a new one.
    void Forget(const std::string& token);
    // eBay answered a valid token with a refusal of the keys themselves.
    void RejectKeys();

    // True once, the first time it is asked after eBay rejected the keys: the caller says so
    // in plain words once and goes on with the pages.
    bool TakeRejectionNotice();

    const std::string& BaseAddress() const { return m_baseAddress; }

private:
    TokenResult Fetch();
    void Wipe(std::string& text);

    ApiKeys m_keys;
    const std::string m_baseAddress;
    const Clock m_clock;
    std::mutex m_mutex;
    std::string m_token;
    std::chrono::steady_clock::time_point m_renewAt{};
    bool m_rejected = false;
    bool m_rejectionNoticed = false;
};

// "keys rejected", in plain words for the user.
inline constexpr const char* KeysRejectedMessage =
    "eBay rejected the developer keys (client id and secret). Gavelon goes on reading the "
    "item pages; check the keys in Preferences.";

}  // namespace gavelon
