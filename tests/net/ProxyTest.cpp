#include <gtest/gtest.h>

#include "LoopbackServers.h"
#include "ScopedEnvironment.h"
#include "net/HttpAgent.h"

namespace gavelon {
namespace {

using namespace testing_support;

// The proxy named in http_proxy gets the whole address in the request line and the original
// Host; the page's own host need not exist, as only the proxy is ever connected to.
TEST(Proxy, RequestGoesThroughTheProxyFromTheEnvironment) {
    std::string head;
    RawServer proxy([&](int connection) {
        head = ReadRequestHead(connection);
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Length: 7\r\n\r\nproxied");
    });
    ScopedEnvironment environment;
    environment.RemoveProxySettings();
    environment.Set("http_proxy", "http://127.0.0.1:" + std::to_string(proxy.Port()));

    std::wstring page;
    EXPECT_EQ(GetPage(L"http://cgi.ebay.test/ws/eBayISAPI.dll?ViewItem&item=7", page), 0);
    EXPECT_EQ(page, L"proxied");
    EXPECT_TRUE(
        head.starts_with("GET http://cgi.ebay.test/ws/eBayISAPI.dll?ViewItem&item=7 HTTP/1.1\r\n"))
        << head;
    EXPECT_NE(head.find("\r\nHost: cgi.ebay.test\r\n"), std::string::npos) << head;
}

}  // namespace
}  // namespace gavelon
