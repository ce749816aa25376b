// The Browse API source against the sample eBay on loopback: token reuse and refetch, the
// failures, and the secret and token kept out of every line written.
#include "api/ReadItemFromApi.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "BrowseApi.h"
#include "LoopbackServers.h"
#include "SampleEbay.h"
#include "SampleItems.h"
#include "SampleServer.h"
#include "ScopedEnvironment.h"
#include "TimeZone.h"
#include "WallClock.h"
#include "base/TimeZones.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

using namespace std::chrono_literals;
using testing_support::ScopedEnvironment;

// The pair the sample eBay accepts. The log test searches for this same secret, so it has to be
// the one the session really sends.
const ApiKeys SampleKeys{std::string(sample::SampleClientId),
                         std::string(sample::SampleClientSecret)};

// Runs each test against its own sample eBay, which sessions reach by using the loopback server as
// their proxy. Tests steer the answers through m_ebay, the session's time through m_now, and see
// what the server wrote through LogLines().
class ReadItemFromApiTest : public testing::Test {
protected:
    void SetUp() override {
        // Proxy settings of the computer running the tests must not decide where requests go.
        m_environment.RemoveProxySettings();
        // The server has to be up before Session() asks for its address. A fatal failure here
        // keeps the test body from running.
        ASSERT_GT(m_server.Start(), 0);
    }

    // The session reads m_now through the captured fixture at each call of its clock, so a test
    // moves time by adding to m_now. The session must not outlive the fixture.
    std::unique_ptr<BrowseApiSession> Session(ApiKeys keys = SampleKeys) {
        return std::make_unique<BrowseApiSession>(std::move(keys), m_server.ProxyUrl(),
                                                  [this] { return m_now; });
    }

    // The name and bid are there to be lost: a failed read that touched the item would show in a
    // comparison.
    static AuctionItem Item(const char* number) {
        AuctionItem item;
        item.eBayItemNumber = FromUtf8(number);
        item.ItemName = L"Kept name";
        item.CurrentBid = 1.25;
        return item;
    }

    // Returns a copy made under the lock, so a test can walk the lines while the server may still
    // add some.
    std::vector<std::string> LogLines() {
        const std::lock_guard lock(m_logMutex);
        return m_log;
    }

    ScopedEnvironment m_environment;
    sample::SampleEbay m_ebay{sample::UtcSeconds(2026, 12, 16, 18, 0, 0)};
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
    // Declared after the mutex, the lines and m_ebay, so it is destroyed before them. Its callback
    // locks and appends to the first two and must not find them gone.
    sample::SampleServer m_server{m_ebay, [this](const std::string& line) {
                                      const std::lock_guard lock(m_logMutex);
                                      m_log.push_back(line);
                                  }};
    // Moves only when a test moves it, so token expiry needs no waiting.
    std::chrono::steady_clock::time_point m_now{};
};

TEST_F(ReadItemFromApiTest, ReadsTheSampleItemOnTheSitesMarketplace) {
    // The computer's zone differs from the site's, so an end mistaken for local time would miss
    // the expected instant.
    const testing_support::ScopedTimeZone berlin("Europe/Berlin");
    const sample::SampleItem& watch = *sample::FindSampleItem("200000000002");
    auto session = Session();
    AuctionItem item = Item("200000000002");

    const ApiReadResult result = ReadItemFromApi(item, SiteTable[UnitedKingdomSite], *session);

    ASSERT_EQ(result.outcome, ApiOutcome::Read);
    EXPECT_TRUE(result.ebayDateUtc.has_value());
    // A few seconds are allowed, as the answer was dated before this line asks for the time.
    EXPECT_NEAR(static_cast<double>(*result.ebayDateUtc),
                static_cast<double>(m_ebay.Moments().Now()), 5);
    EXPECT_EQ(item.ItemName, L"Pocket Watch");
    EXPECT_EQ(item.CurrencyUnit, L"GBP");
    EXPECT_EQ(item.CurrentBid, 120);
    EXPECT_EQ(item.BuyItNowPrice, 250);
    EXPECT_EQ(item.Shipping, 0);
    EXPECT_EQ(item.Seller, L"time@keeper.example");
    // The same instant the item's page title gives.
    EXPECT_EQ(item.TimeInSeconds, sample::ItemEndTime(watch, m_ebay.StartTime()));
}

// Each site's marketplace answers in its currency; the end is told in the site's time.
TEST_F(ReadItemFromApiTest, EachSiteIsReadOnItsOwnMarketplace) {
    const std::int64_t end =
        sample::ItemEndTime(*sample::FindSampleItem("200000000002"), m_ebay.StartTime());
    // One session serves all the sites, so the marketplace has to follow the site passed to each
    // read and not stick from the one before.
    auto session = Session();
    for (const std::size_t site :
         {UnitedStatesSite, std::size_t{1}, std::size_t{7}, std::size_t{11}, UnitedKingdomSite}) {
        SCOPED_TRACE(ToUtf8(SiteTable[site].Domain));
        AuctionItem item = Item("200000000002");
        ASSERT_EQ(ReadItemFromApi(item, SiteTable[site], *session).outcome, ApiOutcome::Read);
        EXPECT_EQ(item.CurrencyUnit, SiteCurrencies[site]);
        EXPECT_EQ(item.Domain, SiteTable[site].Domain);
        EXPECT_EQ(item.AuctionEndTime, SiteTimeText(end, site));
    }
}

// Tokens of the sample last 7200 seconds. The session must stop using one ExpiryMargin earlier,
// and the test checks both sides of that moment.
TEST_F(ReadItemFromApiTest, TokenIsReusedUntilShortlyBeforeItExpires) {
    auto session = Session();
    for (int read = 0; read < 3; ++read) {
        AuctionItem item = Item("200000000001");
        EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
                  ApiOutcome::Read);
    }
    EXPECT_EQ(m_ebay.Api().TokensIssued(), 1);

    // One second before the margin begins: the first token still serves.
    m_now += 7200s - BrowseApiSession::ExpiryMargin - 1s;
    AuctionItem item = Item("200000000001");
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    EXPECT_EQ(m_ebay.Api().TokensIssued(), 1);

    // Now exactly 7200 s less the margin after the first token was fetched, which already counts
    // as too late, so a second one is issued.
    m_now += 1s;
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    EXPECT_EQ(m_ebay.Api().TokensIssued(), 2);
}

// The session's clock still finds the token good, so only the server's refusal can tell it
// otherwise. The read must fetch a second token and try again by itself, and the caller sees just
// a successful read.
TEST_F(ReadItemFromApiTest, RefusedTokenIsFetchedAgainOnce) {
    auto session = Session();
    AuctionItem item = Item("200000000001");
    ASSERT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    m_ebay.Api().RevokeTokens();

    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    EXPECT_EQ(m_ebay.Api().TokensIssued(), 2);
}

// With ApiFault::None the failure comes from the item number itself.
struct FailureCase {
    const char* name;
    sample::ApiFault fault;
    const char* number;
    ApiOutcome expected;
};

class ApiFailureTest : public ReadItemFromApiTest,
                       public testing::WithParamInterface<FailureCase> {};

// Whatever the failure, the item must equal the copy taken before the read, so a failed refresh
// never costs facts already known.
TEST_P(ApiFailureTest, ItemKeepsItsFacts) {
    const FailureCase& c = GetParam();
    m_ebay.Api().SetFault(c.fault);
    auto session = Session();
    AuctionItem item = Item(c.number);
    const AuctionItem before = item;

    EXPECT_EQ(ReadItemFromApi(item, SiteTable[7], *session).outcome, c.expected);
    EXPECT_EQ(item, before);
}

// The outcomes keep apart what a caller may treat differently: a spent allowance, a server in
// trouble, rejected keys and a single refused read. "12a" is no item number and ends as
// ItemUnknown, just like the unknown "123".
INSTANTIATE_TEST_SUITE_P(
    Answers, ApiFailureTest,
    testing::Values(
        FailureCase{"UnknownNumber", sample::ApiFault::None, "123", ApiOutcome::ItemUnknown},
        FailureCase{"InvalidItem", sample::ApiFault::None, "200000000010", ApiOutcome::ItemUnknown},
        FailureCase{"NotFound", sample::ApiFault::NotFound, "200000000001",
                    ApiOutcome::ItemUnknown},
        FailureCase{"RateLimited", sample::ApiFault::RateLimited, "200000000001",
                    ApiOutcome::Spent},
        FailureCase{"ServerError", sample::ApiFault::ServerError, "200000000001",
                    ApiOutcome::Unavailable},
        FailureCase{"Unauthorized", sample::ApiFault::Unauthorized, "200000000001",
                    ApiOutcome::KeysRejected},
        FailureCase{"Forbidden", sample::ApiFault::Forbidden, "200000000001", ApiOutcome::Refused},
        FailureCase{"NotANumber", sample::ApiFault::None, "12a", ApiOutcome::ItemUnknown}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// Unlike revoked tokens, which one new token mends, this fault stays on. The read has to give up
// with KeysRejected instead of fetching tokens without end.
TEST_F(ReadItemFromApiTest, RefusedTokenTwiceRejectsTheKeys) {
    auto session = Session();
    AuctionItem item = Item("200000000001");
    ASSERT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    m_ebay.Api().SetFault(sample::ApiFault::Unauthorized);
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::KeysRejected);
}

// Only the token service speaks for the keys: a refused item read leaves the API in use.
TEST_F(ReadItemFromApiTest, ForbiddenItemReadLeavesTheKeysInUse) {
    auto session = Session();
    AuctionItem item = Item("200000000001");
    m_ebay.Api().SetFault(sample::ApiFault::Forbidden);
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Refused);
    EXPECT_FALSE(session->TakeRejectionNotice());

    m_ebay.Api().SetFault(sample::ApiFault::None);
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    // Still the first token: the refusal neither discarded it nor caused another to be fetched.
    EXPECT_EQ(m_ebay.Api().TokensIssued(), 1);
}

// A rejection is remembered by the session. The notice can be taken once, so the user would be
// told once, and later reads fail without asking eBay again.
TEST_F(ReadItemFromApiTest, WrongSecretIsReportedOnceAndNotTriedAgain) {
    auto session = Session({std::string(sample::SampleClientId), "wrong-made-up-secret"});
    AuctionItem item = Item("200000000001");
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::KeysRejected);
    EXPECT_TRUE(session->TakeRejectionNotice());
    EXPECT_FALSE(session->TakeRejectionNotice());
    // The server's log stands in for a count of requests: if the next read sent one, a line would
    // be added.
    const std::size_t requests = LogLines().size();

    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::KeysRejected);
    EXPECT_EQ(LogLines().size(), requests);
    EXPECT_FALSE(session->TakeRejectionNotice());
}

// The proxy address points at a port where nobody listens, so no answer of any kind arrives. That
// must count as Unavailable, not as a fault of the keys or the item, and leave the item alone.
TEST_F(ReadItemFromApiTest, UnreachableEbayIsAFailedRefresh) {
    BrowseApiSession session(SampleKeys,
                             "http://127.0.0.1:" + std::to_string(testing_support::UnusedPort()));
    AuctionItem item = Item("200000000001");
    EXPECT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], session).outcome,
              ApiOutcome::Unavailable);
    EXPECT_EQ(item, Item("200000000001"));
}

TEST_F(ReadItemFromApiTest, SecretAndTokenAppearInNoLogLine) {
    auto session = Session();
    AuctionItem item = Item("200000000001");
    ASSERT_EQ(ReadItemFromApi(item, SiteTable[UnitedStatesSite], *session).outcome,
              ApiOutcome::Read);
    // After a successful read this gives the token the session holds, the one whose text could
    // have reached the log.
    const auto token = session->Token().token;
    ASSERT_TRUE(token.has_value());
    const std::vector<std::string> lines = LogLines();
    // Without lines the loop below would pass having checked nothing.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(sample::SampleClientSecret), std::string::npos) << line;
        EXPECT_EQ(line.find(*token), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace gavelon
