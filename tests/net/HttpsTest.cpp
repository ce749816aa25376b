// https with a certificate authority made for the test, and eBay's move of item pages from
// the old http address to https://www.DOMAIN/itm/NUMBER.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "DownloadTest.h"
#include "LoopbackServers.h"
#include "TestCertificates.h"
#include "net/HttpAgent.h"

namespace gavelon {
namespace {

using namespace testing_support;

constexpr const char* ServerDate = "Tue, 14 Apr 2026 13:50:04 GMT";
// The same moment as ServerDate in Unix seconds: twelve hours (43200) before 1776217804, which is
// 01:50:04 UTC on the following day.
constexpr std::int64_t ServerDateUtc = 1776174604;

// An https server on 127.0.0.1 with a certificate of a fresh test authority.
class HttpsTestServer {
public:
    // The members are built in the order of their declaration, so the certificate and key files
    // exist by the time the server's constructor reads them. Binding here fixes the port, and Url
    // can be used before Start.
    HttpsTestServer()
        : m_certificates({"localhost"}),
          m_server(m_certificates.CertificateFile().c_str(), m_certificates.KeyFile().c_str()) {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        // A certificate or key that could not be loaded shows up in is_valid, a failed bind in the
        // port.
        if (!m_server.is_valid() || m_port <= 0) {
            throw std::runtime_error("cannot start the https test server");
        }
    }
    ~HttpsTestServer() {
        m_server.stop();
        // The thread exists only if Start was called; joining one that was never started would
        // throw.
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    httplib::SSLServer& Routes() { return m_server; }
    void Start() {
        // listen_after_bind blocks until stop is called, hence the thread of its own.
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    std::string Url(std::string_view path) const {
        return "https://127.0.0.1:" + std::to_string(m_port) + std::string(path);
    }
    std::string CaFile() const { return m_certificates.CaFile(); }

private:
    sample::TestCertificates m_certificates;
    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
};

// Widens byte by byte, which is right only for ASCII such as the addresses built here.
std::wstring Wide(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

class HttpsTest : public DownloadTest {
protected:
    HttpsTest() {
        server.Routes().Get(
            "/itm/110123456789", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("Date", ServerDate);
                response.set_content("<title>Lamp | eBay</title>110123456789", "text/html");
            });
        server.Start();
    }
    // The trusted file is set through a free function and outlives the fixture, so it is reset
    // here to keep one test's authority from reaching the next. This runs before the server member
    // is destroyed.
    ~HttpsTest() override { SetTrustedCaFileForTesting(""); }

    HttpsTestServer server;
};

TEST_F(HttpsTest, ReadsThePageWhenTheAuthorityIsTrusted) {
    // Has to come before the download, since the certificate is checked while the connection is
    // being made.
    SetTrustedCaFileForTesting(server.CaFile());
    std::wstring page;
    PageAnswer answer;
    EXPECT_EQ(GetPage(Wide(server.Url("/itm/110123456789")), page, answer), PageStatus::Complete);
    EXPECT_EQ(page, L"<title>Lamp | eBay</title>110123456789");
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_EQ(answer.dateUtc, ServerDateUtc);
}

// The system's store does not know the test authority: the certificate is refused.
TEST_F(HttpsTest, RefusesACertificateOfAnUnknownAuthority) {
    // Starts with text in it so that the check below proves a failed download empties the page.
    std::wstring page = L"left over";
    int httpStatus = -1;
    EXPECT_EQ(GetPage(Wide(server.Url("/itm/110123456789")), page, &httpStatus),
              PageStatus::InternetFailure);
    EXPECT_EQ(page, L"");
}

// The item page address of the old site answers with a redirect to the https page.
TEST_F(HttpsTest, FollowsTheOldItemAddressToItsHttpsPage) {
    SetTrustedCaFileForTesting(server.CaFile());
    HttpTestServer oldSite;
    // The https port differs from run to run, so the redirect target is put together here rather
    // than written out.
    const std::string target = server.Url("/itm/110123456789");
    oldSite.Routes().Get("/ws/eBayISAPI.dll",
                         [&target](const httplib::Request&, httplib::Response& response) {
                             // Differs from the date of the https page, so the check at the end
                             // can tell which of the two answers the date was taken from.
                             response.set_header("Date", "Mon, 13 Apr 2026 00:00:00 GMT");
                             response.set_redirect(target, 301);
                         });
    oldSite.Start();

    std::wstring page;
    PageAnswer answer;
    EXPECT_EQ(
        GetPage(oldSite.Url("/ws/eBayISAPI.dll?ViewItem&item=110123456789&rd=1"), page, answer),
        PageStatus::Complete);
    EXPECT_EQ(page, L"<title>Lamp | eBay</title>110123456789");
    EXPECT_EQ(answer.httpStatus, 200);
    // Only the final answer's Date counts.
    EXPECT_EQ(answer.dateUtc, ServerDateUtc);
}

TEST_F(DownloadTest, AnswerWithoutDateHeaderHasNoDate) {
    HttpTestServer plain;
    plain.Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("x", "text/plain");
    });
    plain.Start();
    std::wstring page;
    PageAnswer answer;
    // A value left from earlier: GetPage must clear it, not merely leave it alone, when the answer
    // has no Date.
    answer.dateUtc = 1;
    EXPECT_EQ(GetPage(plain.Url("/"), page, answer), PageStatus::Complete);
    EXPECT_EQ(answer.dateUtc, std::nullopt);
}

}  // namespace
}  // namespace gavelon
