/*
 * Fetches pages through FetchPageInBackground against a local SampleEbayProxy and checks that the
 * calling thread's message pump keeps running meanwhile. The pump is a function set per thread
 * with SetMessagePump, and PumpMessages runs it. Text, status and exceptions must all reach the
 * caller.
 */
#include "core/BackgroundFetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "SampleEbayProxy.h"
#include "core/MessagePump.h"
#include "net/HttpAgent.h"

namespace gavelon {
namespace {

const std::wstring SlowItemUrl =
    L"http://cgi.ebay.co.uk/ws/eBayISAPI.dll?ViewItem&item=200000000007&rd=1";

class BackgroundFetchTest : public ::testing::Test {
protected:
    // The pumps capture local variables of the tests by reference, so none may stay set after its
    // test.
    void TearDown() override { SetMessagePump(nullptr); }

    SampleEbayProxy proxy;
};

TEST_F(BackgroundFetchTest, SlowPageKeepsThePumpGoingAndArrivesWhole) {
    int pumped = 0;
    SetMessagePump([&pumped] { ++pumped; });
    // Fetched directly at the same time, for the text to compare with.
    auto direct = std::async(std::launch::async, [] {
        std::wstring page;
        GetPage(SlowItemUrl, page);
        return page;
    });

    int httpStatus = 0;
    const std::wstring page = FetchPageInBackground(SlowItemUrl, &httpStatus);

    EXPECT_EQ(httpStatus, 200);
    EXPECT_NE(page.find(L"Grandfather Clock"), std::wstring::npos);
    // get() waits for the direct download, so the comparison sees two complete pages.
    EXPECT_EQ(page, direct.get());
    EXPECT_GT(pumped, 0);
}

TEST_F(BackgroundFetchTest, HandsOutTheErrorStatus) {
    proxy.Pages().SetPage("cgi.ebay.com", "/missing", {.status = 404, .body = "gone"});
    int httpStatus = 0;
    // An error status is no exception: the body is still returned, and the status goes out through
    // the pointer.
    EXPECT_EQ(FetchPageInBackground(L"http://cgi.ebay.com/missing", &httpStatus), L"gone");
    EXPECT_EQ(httpStatus, 404);
}

TEST_F(BackgroundFetchTest, WaitsForTheDownloadWhenTheDispatchThrows) {
    // The delay keeps the download under way while the pump throws.
    proxy.Pages().SetPage("cgi.ebay.com", "/slow",
                          {.body = "late", .delay = std::chrono::milliseconds(300)});
    SetMessagePump([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(FetchPageInBackground(L"http://cgi.ebay.com/slow"), std::runtime_error);
}

TEST(MessagePumpTest, RunsOnlyTheCallingThreadsPump) {
    std::atomic<int> pumped = 0;
    SetMessagePump([&pumped] { ++pumped; });
    // The new thread has set no pump, so PumpMessages does nothing there.
    std::thread([] { PumpMessages(); }).join();
    EXPECT_EQ(pumped, 0);
    PumpMessages();
    EXPECT_EQ(pumped, 1);
    SetMessagePump(nullptr);
    PumpMessages();
    EXPECT_EQ(pumped, 1);
}

}  // namespace
}  // namespace gavelon
