/*
 * Checks that AbandonAllTransfers ends a running download with status 8 and refuses new ones until
 * ResumeTransfers. The abandoned state outlasts the call that sets it, so the fixture resumes
 * transfers after each test. The first test runs its download on a second thread because GetPage
 * blocks; the other needs just one thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "DownloadTest.h"
#include "LoopbackServers.h"
#include "net/HttpAgent.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

using namespace testing_support;
using std::chrono::steady_clock;

class AbandonTest : public DownloadTest {
protected:
    // Runs even after a failed ASSERT, so the next test's downloads are not refused.
    ~AbandonTest() override { ResumeTransfers(); }
};

// The program closes while a server holds a download open: the download must end within a
// second, not after the 60-second silence limit.
TEST_F(AbandonTest, EndsADownloadThatIsWaitingForAnAnswer) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        WaitForPeerToClose(connection);
    });
    auto download = std::async(std::launch::async, [&] {
        std::wstring page;
        return GetPage(server.Url("/never"), page);
    });
    // A timeout here proves that the download is still waiting when it is abandoned.
    ASSERT_EQ(download.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);

    const auto abandonedAt = steady_clock::now();
    AbandonAllTransfers();
    EXPECT_EQ(download.get(), 8);
    EXPECT_LT(steady_clock::now() - abandonedAt, std::chrono::milliseconds(1000));
}

TEST_F(AbandonTest, RefusesNewDownloadsUntilResumed) {
    HttpTestServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<html>page</html>", "text/html");
    });
    server.Start();

    AbandonAllTransfers();
    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), 8);
    ResumeTransfers();
    EXPECT_EQ(GetPage(server.Url("/page"), page), 0);
    EXPECT_EQ(page, L"<html>page</html>");
}

}  // namespace
}  // namespace gavelon
