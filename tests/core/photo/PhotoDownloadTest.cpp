// A photo's download through the one transfer path, against loopback servers.
#include "core/photo/PhotoDownload.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "LoopbackServers.h"
#include "ScopedEnvironment.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

using testing_support::HttpTestServer;
using testing_support::ScopedEnvironment;

struct SizeCase {
    const char* name;
    std::size_t bytes;
    bool fetched;
};

void PrintTo(const SizeCase& c, std::ostream* out) {
    *out << c.name;
}

class PhotoSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(PhotoSizeTest, ABodyPastTheCapIsRefused) {
    ScopedEnvironment environment;
    // A proxy set on the machine running the tests could take the request away from the loopback
    // server.
    environment.RemoveProxySettings();
    HttpTestServer server;
    const std::string body(GetParam().bytes, 'x');
    server.Routes().Get("/photo.jpg", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "image/jpeg");
    });
    server.Start();
    const auto fetched = FetchPhoto(ToUtf8(server.Url("/photo.jpg")));
    // Ends the test on a mismatch.
    ASSERT_EQ(fetched.has_value(), GetParam().fetched);
    if (fetched) {
        // An accepted body must be whole: MaxPhotoBytes bytes pass in full, and one byte more
        // refuses the photo rather than cutting it to the cap.
        EXPECT_EQ(fetched->size(), GetParam().bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhotoSizeTest,
                         testing::Values(SizeCase{"Small", 20'000, true},
                                         SizeCase{"AtTheCap", MaxPhotoBytes, true},
                                         SizeCase{"PastTheCap", MaxPhotoBytes + 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhotoDownload, AStreamWithoutLengthStopsAtTheCap) {
    ScopedEnvironment environment;
    environment.RemoveProxySettings();
    HttpTestServer server;
    // The server's handler adds to it on another thread while the test reads it.
    std::atomic<std::size_t> sent{0};
    server.Routes().Get("/endless.jpg", [&](const httplib::Request&, httplib::Response& response) {
        // Chunked answers carry no Content-Length, so the size cannot be refused in advance; the
        // bytes have to be counted as they come.
        response.set_chunked_content_provider(
            "image/jpeg", [&](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, 'x');
                // Counted before the write, so the chunk whose write fails on the closed
                // connection is included.
                sent += chunk.size();
                // Well past the cap, then the end: only a cut-off transfer stops before it.
                return sent > 4 * MaxPhotoBytes ? (sink.done(), true)
                                                : sink.write(chunk.data(), chunk.size());
            });
    });
    server.Start();
    EXPECT_FALSE(FetchPhoto(ToUtf8(server.Url("/endless.jpg"))));
    // The server can write ahead into socket buffers before it notices the cut, so the bound is
    // twice the cap and not the cap itself.
    EXPECT_LT(sent.load(), 2 * MaxPhotoBytes);
}

TEST(PhotoDownload, AnErrorAnswerIsNoPhoto) {
    ScopedEnvironment environment;
    environment.RemoveProxySettings();
    HttpTestServer server;
    server.Routes().Get("/gone.jpg", [](const httplib::Request&, httplib::Response& response) {
        // The short body is well under the cap, so the status has to be what refuses it.
        response.status = 404;
        response.set_content("<html>Not found</html>", "text/html");
    });
    server.Start();
    EXPECT_FALSE(FetchPhoto(ToUtf8(server.Url("/gone.jpg"))));
}

// Plain http to any other computer is never asked: a proxy on this one, which every request
// would pass through, hears of none of them.
TEST(PhotoDownload, PlainHttpToAnotherHostIsNotFetched) {
    HttpTestServer proxy;
    std::atomic<int> requests{0};
    // The pattern matches every target, so any request sent through this proxy is counted,
    // whatever host it names.
    proxy.Routes().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("x", "image/jpeg");
    });
    proxy.Start();
    ScopedEnvironment environment;
    environment.RemoveProxySettings();
    // Set after the removal above, which would otherwise take this setting away again.
    environment.Set("http_proxy", ToUtf8(proxy.Url("")));
    for (const char* address :
         {"http://i.ebayimg.example/images/a.jpg", "http://10.0.0.1/a.jpg", "ftp://127.0.0.1/a.jpg",
          "file:///etc/hostname", "not an address"}) {
        // The ftp address names this computer, so it is the scheme and not the host that refuses
        // it.
        EXPECT_FALSE(FetchPhoto(address)) << address;
    }
    EXPECT_EQ(requests.load(), 0);
    // The proxy itself is on this computer: plain http to it is asked.
    EXPECT_TRUE(FetchPhoto(ToUtf8(proxy.Url("/a.jpg"))));
    // The same counter now moves, so the zero above does not come from a server that was not
    // listening.
    EXPECT_EQ(requests.load(), 1);
}

}  // namespace
}  // namespace gavelon
