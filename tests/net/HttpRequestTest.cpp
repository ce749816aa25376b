/*
 * Runs SendRequest against an HTTP server on the loopback address and checks both ends of the
 * exchange. A route handler copies the request it receives into a local variable and sets the
 * answer, then the test compares the HttpAnswer with what was served and the copy with what was
 * asked for. Proxy variables are removed first, so requests reach the test server directly. Routes
 * must be added before the server is started, and it must run before a request is sent.
 */
#include "net/HttpRequest.h"

#include <gtest/gtest.h>

#include "LoopbackServers.h"
#include "ScopedEnvironment.h"
#include "base/Utf8.h"
#include "net/BodyDecoding.h"
#include "net/PageStatus.h"

namespace gavelon {
namespace {

using namespace testing_support;

class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override { m_environment.RemoveProxySettings(); }

    // The server gives its address as a wide string, while SendRequest takes a narrow one.
    std::string Url(std::string_view path) const { return ToUtf8(m_server.Url(path)); }

    ScopedEnvironment m_environment;
    HttpTestServer m_server;
};

TEST_F(HttpRequestTest, PostSendsBodyHeadersAndBasicCredentials) {
    // The handler fills this on the server's thread. It is read only after SendRequest has
    // returned, when the answer built by the handler has already arrived.
    httplib::Request seen;
    m_server.Routes().Post("/token",
                           [&](const httplib::Request& request, httplib::Response& response) {
                               seen = request;
                               response.set_header("Date", "Wed, 15 Apr 2026 01:50:04 GMT");
                               response.set_content("{\"ok\":true}", "application/json");
                           });
    m_server.Start();

    const HttpAnswer answer = SendRequest({.method = "POST",
                                           .url = Url("/token"),
                                           .headers = {"X-Extra: one"},
                                           .body = "grant_type=client_credentials",
                                           .basicAuth = Credentials{"id", "secret"}});
    EXPECT_EQ(answer.status, PageStatus::Complete);
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.body, "{\"ok\":true}");
    EXPECT_EQ(answer.dateUtc, 1776217804);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "grant_type=client_credentials");
    EXPECT_EQ(seen.get_header_value("X-Extra"), "one");
    // Basic credentials are the Base64 form of the name and password joined by a colon, here
    // id:secret.
    EXPECT_EQ(seen.get_header_value("Authorization"), "Basic aWQ6c2VjcmV0");
}

TEST_F(HttpRequestTest, GetGivesErrorStatusAndBodyWithoutDate) {
    httplib::Request seen;
    m_server.Routes().Get("/item",
                          [&](const httplib::Request& request, httplib::Response& response) {
                              seen = request;
                              response.status = 404;
                              response.set_content("{\"errors\":[]}", "application/json");
                          });
    m_server.Start();

    const HttpAnswer answer =
        SendRequest({.url = Url("/item?id=1"), .headers = {"Authorization: Bearer abc"}});
    // Complete speaks of the transfer alone: a 404 with its body is a complete answer, and the
    // caller has to look at httpStatus for the rest.
    EXPECT_EQ(answer.status, PageStatus::Complete);
    EXPECT_EQ(answer.httpStatus, 404);
    EXPECT_EQ(answer.body, "{\"errors\":[]}");
    // The handler sets no Date header, so there must be no value rather than a zero or the local
    // time.
    EXPECT_FALSE(answer.dateUtc.has_value());
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.get_header_value("Authorization"), "Bearer abc");
}

TEST_F(HttpRequestTest, BodyOverTheLimitIsRefused) {
    m_server.Routes().Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        // One byte more than the limit, the smallest body that has to be refused.
        response.set_content(std::string(MaxPageBytes + 1, 'x'), "application/json");
    });
    m_server.Start();

    const HttpAnswer answer = SendRequest({.url = Url("/huge")});
    EXPECT_EQ(answer.status, PageStatus::OutOfMemory);
    // A refused body leaves nothing behind, not even the part below the limit.
    EXPECT_TRUE(answer.body.empty());
}

TEST(HttpRequest, FailuresBeforeAnyAnswer) {
    // This test does not use the fixture, so it removes the proxy settings itself; a proxy could
    // otherwise answer in place of the refused port.
    ScopedEnvironment environment;
    environment.RemoveProxySettings();
    EXPECT_EQ(SendRequest({.url = "ftp://127.0.0.1/x"}).status, PageStatus::BadUrl);
    const HttpAnswer refused = SendRequest(
        {.url = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/identity/v1/oauth2/token"});
    EXPECT_EQ(refused.status, PageStatus::InternetFailure);
    // No answer ever came, so the status stays 0, which no HTTP server sends.
    EXPECT_EQ(refused.httpStatus, 0);
}

}  // namespace
}  // namespace gavelon
