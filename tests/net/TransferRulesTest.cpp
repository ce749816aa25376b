// The rules every transfer keeps, seen through both of its callers: a page download and an API
// request, each against loopback servers that misbehave.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "DownloadTest.h"
#include "LoopbackServers.h"
#include "base/Utf8.h"
#include "net/HttpAgent.h"
#include "net/HttpRequest.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

using namespace testing_support;
using namespace std::chrono_literals;
using std::chrono::steady_clock;

// The common shape both callers' answers are brought to, so that one test body can check either.
// The -1 values mark fields that no caller has filled.
struct Outcome {
    int status = -1;
    int httpStatus = -1;
    steady_clock::time_point headersArrived{};
};

// The test parameter: a way to fetch an address, and the one result in which the two ways differ.
struct Caller {
    const char* name;
    Outcome (*fetch)(const std::wstring& url);
    int redirectStatus;  // the status a redirect ends with: pages follow it, API requests do not
};

Outcome ByGetPage(const std::wstring& url) {
    std::wstring page;
    PageAnswer answer;
    steady_clock::time_point arrived{};
    const int status = GetPage(url, page, answer, [&] { arrived = steady_clock::now(); });
    return {status, answer.httpStatus, arrived};
}

Outcome BySendRequest(const std::wstring& url) {
    steady_clock::time_point arrived{};
    const HttpAnswer answer =
        SendRequest({.url = ToUtf8(url), .onStatusLine = [&] { arrived = steady_clock::now(); }});
    return {answer.status, answer.httpStatus, arrived};
}

// Takes the parameter through WithParamInterface because DownloadTest already brings the test base
// class; TestWithParam would add a second one.
class TransferRulesTest : public DownloadTest, public testing::WithParamInterface<Caller> {
protected:
    // Abandoning and both limits are set through free functions and outlast a test. All three are
    // put back here whatever the test changed, and also when it stopped early at a failed ASSERT.
    ~TransferRulesTest() override {
        ResumeTransfers();
        SetReceiveTimeoutForTesting(60s);
        SetDownloadDeadlineForTesting(120s);
    }

    Outcome Fetch(const std::wstring& url) const { return GetParam().fetch(url); }
};

// Sends one byte at a time until the peer goes away: never silent, never done.
void Trickle(int connection) {
    ReadRequestHead(connection);
    SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n");
    // A byte every 200 ms keeps the receive limit from running out, and the promised 1000000 bytes
    // would take more than two days, so only the overall deadline can end this. The loop stops
    // once the client has hung up and send fails.
    while (send(connection, "x", 1, MSG_NOSIGNAL) == 1) {
        std::this_thread::sleep_for(200ms);
    }
}

TEST_P(TransferRulesTest, ClosingEndsATransferThatWaitsForAnAnswer) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        WaitForPeerToClose(connection);
    });
    // Runs on another thread so that this one can abandon it. The future is declared after the
    // server and is therefore destroyed first, waiting for the transfer while the server still
    // exists.
    auto transfer = std::async(std::launch::async, [&] { return Fetch(server.Url("/never")); });
    // A transfer still unfinished after 300 ms is really waiting for its answer and has not failed
    // at the start.
    ASSERT_EQ(transfer.wait_for(300ms), std::future_status::timeout);

    const auto abandonedAt = steady_clock::now();
    AbandonAllTransfers();
    EXPECT_EQ(transfer.get().status, PageStatus::InternetFailure);
    // Far below the receive limit of 60 s, so it was the abandoning that ended the transfer and
    // not a timeout.
    EXPECT_LT(steady_clock::now() - abandonedAt, 1s);
}

TEST_P(TransferRulesTest, TricklingServerIsCutOffAtTheDeadline) {
    SetDownloadDeadlineForTesting(2s);
    RawServer server(&Trickle);
    const auto startedAt = steady_clock::now();
    EXPECT_EQ(Fetch(server.Url("/trickle")).status, PageStatus::InternetFailure);
    const auto took = steady_clock::now() - startedAt;
    // The lower bound shows that the transfer was given its time and did not fail at once; the
    // upper one leaves 3 s beyond the 2 s deadline for a slow machine.
    EXPECT_GE(took, 1500ms);
    EXPECT_LT(took, 5s);
}

TEST_P(TransferRulesTest, SilentServerIsLeftAfterTheReceiveLimit) {
    SetReceiveTimeoutForTesting(1s);
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        // Promises ten bytes and sends none, so the silence falls after the headers, in the middle
        // of the answer.
        SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
        WaitForPeerToClose(connection);
    });
    const auto startedAt = steady_clock::now();
    EXPECT_EQ(Fetch(server.Url("/silent")).status, PageStatus::InternetFailure);
    EXPECT_LT(steady_clock::now() - startedAt, 4s);
}

// The caller is told the moment the answer's status line came, not the end of a slow body.
TEST_P(TransferRulesTest, TellsWhenTheHeadersArrived) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n");
        std::this_thread::sleep_for(1500ms);
        SendAll(connection, "hello");
    });
    const auto startedAt = steady_clock::now();
    const Outcome outcome = Fetch(server.Url("/slow-body"));
    const auto endedAt = steady_clock::now();
    EXPECT_EQ(outcome.status, PageStatus::Complete);
    EXPECT_EQ(outcome.httpStatus, 200);
    // The body follows 1500 ms after the headers. A time taken at the end of the transfer would
    // break both this check and the next, which allows 100 ms of inaccuracy.
    EXPECT_LT(outcome.headersArrived - startedAt, 1s);
    EXPECT_GE(endedAt - outcome.headersArrived, 1400ms);
}

TEST_P(TransferRulesTest, NoHeadersNoArrival) {
    const Outcome outcome =
        Fetch(L"http://127.0.0.1:" + std::to_wstring(UnusedPort()) + L"/refused");
    EXPECT_EQ(outcome.status, PageStatus::InternetFailure);
    // A default time point is the mark for headers that never came.
    EXPECT_EQ(outcome.headersArrived, steady_clock::time_point{});
}

TEST_P(TransferRulesTest, RedirectsAreFollowedForPagesOnly) {
    HttpTestServer server;
    server.Routes().Get("/from", [](const httplib::Request&, httplib::Response& response) {
        // set_redirect answers with 302 unless told otherwise, the status expected of the API
        // request.
        response.set_redirect("/to");
    });
    server.Routes().Get("/to", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("arrived", "text/plain");
    });
    server.Start();
    const Outcome outcome = Fetch(server.Url("/from"));
    // Complete for both callers: a redirect that is not followed is an answer like any other, not
    // a failure.
    EXPECT_EQ(outcome.status, PageStatus::Complete);
    EXPECT_EQ(outcome.httpStatus, GetParam().redirectStatus);
}

INSTANTIATE_TEST_SUITE_P(Callers, TransferRulesTest,
                         testing::Values(Caller{"Page", &ByGetPage, 200},
                                         Caller{"ApiRequest", &BySendRequest, 302}),
                         [](const testing::TestParamInfo<Caller>& info) {
                             // Makes the caller's name the end of the test's name, in place of a
                             // running number.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gavelon
