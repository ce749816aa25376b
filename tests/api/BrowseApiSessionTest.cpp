// The token of the API session against token services on loopback that hang, refuse or
// promise odd lifetimes.
#include "api/BrowseApiSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServers.h"
#include "ScopedEnvironment.h"
#include "base/Utf8.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

using namespace std::chrono_literals;
using namespace testing_support;
using std::chrono::steady_clock;

const ApiKeys MadeUpKeys{"made-up-client-id", "made-up-client-secret"};
// The sessions get only server.Url("") as their base address, so they must append this path
// themselves to reach the handlers registered on it.
constexpr const char* TokenPath = "/identity/v1/oauth2/token";

class BrowseApiSessionTest : public testing::Test {
protected:
    // Runs before a test body creates its session, so a proxy configured on the computer cannot
    // come between the session and the loopback server.
    BrowseApiSessionTest() { m_environment.RemoveProxySettings(); }
    // AbandonAllTransfers() is not tied to one session, so its effect has to be undone after each
    // test, or the next test in the same process could find its transfers refused.
    ~BrowseApiSessionTest() override { ResumeTransfers(); }

    ScopedEnvironment m_environment;
};

// Takes the request and then sends nothing until the client hangs up. A fetch against it therefore
// ends only from the client's side, here through AbandonAllTransfers().
void NeverAnswer(int connection) {
    ReadRequestHead(connection);
    WaitForPeerToClose(connection);
}

// The window's tick asks for the notice while a worker waits for a token: it must not wait too.
TEST_F(BrowseApiSessionTest, RejectionNoticeDoesNotWaitForATokenRequest) {
    RawServer server(&NeverAnswer);
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")));
    // The async policy is required: a deferred call would not start until get(), and no fetch
    // would be running when the notice is asked for.
    auto token = std::async(std::launch::async, [&] { return session.Token(); });
    // This is the precondition of the test. A timeout after 300 ms shows that Token() is still
    // blocked, so the notice below is really taken during a fetch.
    ASSERT_EQ(token.wait_for(300ms), std::future_status::timeout);

    auto notice = std::async(std::launch::async, [&] { return session.TakeRejectionNotice(); });
    EXPECT_EQ(notice.wait_for(500ms), std::future_status::ready);
    // Has to come before token.get(), which would otherwise wait for a server that never answers.
    // It comes after the wait on the notice, so that the notice cannot become ready merely because
    // the fetch was ended.
    AbandonAllTransfers();
    EXPECT_FALSE(notice.get());
    EXPECT_EQ(token.get().outcome, ApiOutcome::Unavailable);
}

// Readers that wait for another's token fetch are let go as soon as the program closes, and
// none of them starts a fetch of its own afterwards.
TEST_F(BrowseApiSessionTest, ClosingReleasesEveryReaderWaitingForAToken) {
    std::atomic<int> connections{0};
    RawServer server([&](int connection) {
        ++connections;
        NeverAnswer(connection);
    });
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")));
    std::vector<std::future<BrowseApiSession::TokenResult>> readers;
    for (int reader = 0; reader < 3; ++reader) {
        readers.push_back(std::async(std::launch::async, [&] { return session.Token(); }));
    }
    // Gives all three readers time to start the fetch or to queue behind it. Without the pause, a
    // reader might call Token() only after the transfers were abandoned and the test would not
    // cover waiting readers.
    std::this_thread::sleep_for(300ms);

    const auto abandonedAt = steady_clock::now();
    AbandonAllTransfers();
    for (auto& reader : readers) {
        // The deadline is one fixed moment for all the readers, not a second for each in turn, so
        // readers released one after another with long delays would fail.
        ASSERT_EQ(reader.wait_until(abandonedAt + 1s), std::future_status::ready);
        EXPECT_EQ(reader.get().outcome, ApiOutcome::Unavailable);
    }
    // One connection means that two readers waited for the first one's fetch and that, once
    // released, neither opened a connection of its own.
    EXPECT_EQ(connections.load(), 1);
}

// A token service answering one way, slowly, to readers that all ask at once.
struct SharedFetchCase {
    const char* name;
    int status;
    ApiOutcome outcome;
};

class SharedFetchTest : public BrowseApiSessionTest,
                        public testing::WithParamInterface<SharedFetchCase> {};

TEST_P(SharedFetchTest, ReadersAskingTogetherShareOneFetch) {
    std::atomic<int> requests{0};
    HttpTestServer server;
    server.Routes().Post(TokenPath, [&](const httplib::Request&, httplib::Response& response) {
        // The number goes into the token, so the token tells which request produced it: a second
        // fetch would hand out "made-up-token-2".
        const int number = ++requests;
        // Holds the first fetch open for half a second so that the other readers arrive while it
        // is still running.
        std::this_thread::sleep_for(500ms);
        response.status = GetParam().status;
        // The body carries a token whatever the status, so for 500 and 401 the outcome has to come
        // from the status and not from the presence of a token.
        response.set_content("{\"access_token\":\"made-up-token-" + std::to_string(number) +
                                 "\",\"expires_in\":7200}",
                             "application/json");
    });
    server.Start();
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")));

    std::vector<std::future<BrowseApiSession::TokenResult>> readers;
    for (int reader = 0; reader < 4; ++reader) {
        readers.push_back(std::async(std::launch::async, [&] { return session.Token(); }));
    }
    for (auto& reader : readers) {
        const BrowseApiSession::TokenResult result = reader.get();
        EXPECT_EQ(result.outcome, GetParam().outcome);
        if (result.outcome == ApiOutcome::Read) {
            EXPECT_EQ(result.token, "made-up-token-1");
        }
    }
    // Holds for the failures too: the readers share the one failed answer instead of each asking
    // again in turn.
    EXPECT_EQ(requests.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SharedFetchTest,
    testing::Values(SharedFetchCase{"Token", 200, ApiOutcome::Read},
                    SharedFetchCase{"ServerError", 500, ApiOutcome::Unavailable},
                    SharedFetchCase{"KeysRefused", 401, ApiOutcome::KeysRejected}),
    [](const testing::TestParamInfo<SharedFetchCase>& info) { return info.param.name; });

// `expires_in` as the token service sent it, and how long the token is then reused: a
// promise beyond a day counts as a day, and none may overflow the clock.
struct LifetimeCase {
    const char* name;
    // Kept as text and pasted unquoted into the JSON, so a case can send a number beyond the
    // signed 64-bit range, such as 18446744073709551615.
    const char* expiresIn;
    std::chrono::seconds reusedFor;
};

class TokenLifetimeTest : public BrowseApiSessionTest,
                          public testing::WithParamInterface<LifetimeCase> {};

TEST_P(TokenLifetimeTest, TokenIsReusedForItsClampedLife) {
    int issued = 0;
    HttpTestServer server;
    server.Routes().Post(TokenPath, [&](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"access_token\":\"made-up-token-" + std::to_string(++issued) +
                                 "\",\"expires_in\":" + GetParam().expiresIn + "}",
                             "application/json");
    });
    server.Start();
    // The session reads this variable through the lambda's reference, so moving it forward lets
    // hours of token life pass without sleeping.
    steady_clock::time_point now{};
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")), [&] { return now; });

    ASSERT_EQ(session.Token().token, "made-up-token-1");
    // Probes both sides of the limit. For a reuse time of 10 s, the first token must still be
    // returned at 9 s and a new one at exactly 10 s. With 0 s there is no earlier side to probe,
    // and the subtraction would set the clock back, so the very next call must fetch.
    if (GetParam().reusedFor > 0s) {
        now += GetParam().reusedFor - 1s;
        EXPECT_EQ(session.Token().token, "made-up-token-1");
        now += 1s;
    }
    EXPECT_EQ(session.Token().token, "made-up-token-2");
}

constexpr auto Day = BrowseApiSession::LongestTokenLife;
constexpr auto Margin = BrowseApiSession::ExpiryMargin;

// The margin comes off after the clamp, so 86400 and 9223372036854775807 both end at Day - Margin.
// A 20-second token is reused for half its life, 10 s, and a zero or negative life gives no reuse
// at all.
INSTANTIATE_TEST_SUITE_P(
    Lifetimes, TokenLifetimeTest,
    testing::Values(LifetimeCase{"TwoHours", "7200", 7200s - Margin},
                    LifetimeCase{"ShortLivedForHalfItsLife", "20", 10s},
                    LifetimeCase{"Zero", "0", 0s}, LifetimeCase{"Negative", "-7200", 0s},
                    LifetimeCase{"OneDay", "86400", Day - Margin},
                    LifetimeCase{"LongestSigned", "9223372036854775807", Day - Margin},
                    LifetimeCase{"LongestUnsigned", "18446744073709551615", Day - Margin},
                    LifetimeCase{"MostNegative", "-9223372036854775808", 0s}),
    [](const testing::TestParamInfo<LifetimeCase>& info) { return info.param.name; });

// eBay grants so many tokens a day: a token service that hands out short-lived tokens must not
// be asked past that, and a failing one not by every read.
TEST_F(BrowseApiSessionTest, TokensAreFetchedWithinTheDailyGrant) {
    std::atomic<int> asked = 0;
    HttpTestServer server;
    server.Routes().Post(TokenPath, [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        // A life of 0 rules out reuse, so every successful Token() call in the loop costs one
        // request and uses up one token of the daily grant.
        response.set_content(R"({"access_token":"made-up-token","expires_in":0})",
                             "application/json");
    });
    server.Start();
    steady_clock::time_point now{};
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")), [&] { return now; });

    // The fetches are made at 0 s, 1 s, 2 s and so on. Spacing them by a second lets them leave
    // the daily window one by one later.
    for (std::size_t i = 0; i < BrowseApiSession::TokensPerDay; ++i) {
        ASSERT_EQ(session.Token().outcome, ApiOutcome::Read);
        now += 1s;
    }
    EXPECT_EQ(session.Token().outcome, ApiOutcome::Spent);
    // The refused call must not have reached the service: the count stays at the grant although
    // Token() was called once more.
    EXPECT_EQ(asked, static_cast<int>(BrowseApiSession::TokensPerDay));
    // The first fetch of the window leaves it a day after it was made.
    now = steady_clock::time_point{} + BrowseApiSession::TokenDay;
    // Only the fetch made at 0 s has left the window; the one made at 1 s still counts. This call
    // therefore takes the single place that came free.
    EXPECT_EQ(session.Token().outcome, ApiOutcome::Read);
}

struct FailedFetchCase {
    const char* name;
    int status;
    ApiOutcome outcome;
};

class FailedTokenFetchTest : public BrowseApiSessionTest,
                             public testing::WithParamInterface<FailedFetchCase> {};

// The failure is remembered together with its outcome. One second before RetryPause the same
// outcome comes back without a request, and at exactly RetryPause the service is asked a second
// time.
TEST_P(FailedTokenFetchTest, IsAskedAgainOnlyAfterAPause) {
    std::atomic<int> asked = 0;
    HttpTestServer server;
    server.Routes().Post(TokenPath, [&](const httplib::Request&, httplib::Response& response) {
        ++asked;
        response.status = GetParam().status;
    });
    server.Start();
    steady_clock::time_point now{};
    BrowseApiSession session(MadeUpKeys, ToUtf8(server.Url("")), [&] { return now; });

    EXPECT_EQ(session.Token().outcome, GetParam().outcome);
    now += BrowseApiSession::RetryPause - 1s;
    EXPECT_EQ(session.Token().outcome, GetParam().outcome);
    EXPECT_EQ(asked, 1);
    now += 1s;
    EXPECT_EQ(session.Token().outcome, GetParam().outcome);
    EXPECT_EQ(asked, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedTokenFetchTest,
    testing::Values(FailedFetchCase{"ServerError", 500, ApiOutcome::Unavailable},
                    FailedFetchCase{"TokensSpent", 429, ApiOutcome::Spent}),
    [](const testing::TestParamInfo<FailedFetchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace gavelon
