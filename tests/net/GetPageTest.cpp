/*
 * Runs GetPage against servers on the loopback address and checks its status, the page text and,
 * where asked for, the HTTP status. HttpTestServer answers through httplib routes, while RawServer
 * hands a test the bare socket, for replies that must be cut, stalled or malformed at an exact
 * byte. Both are set up before GetPage is called with a URL made from the server's own port.
 * Timeouts and the deadline are set through free functions and outlive a test, so a test that
 * shortens one sets it long again. A failed download mostly leaves an empty page; corrupt gzip is
 * the case that keeps text.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "Compression.h"
#include "DownloadTest.h"
#include "LoopbackServers.h"
#include "net/HttpAgent.h"

namespace gavelon {
namespace {

using namespace testing_support;

// Keeps zero bytes inside a literal, which the plain std::string constructor would stop at. N
// counts the terminating zero too, so "ab\0cd" has N = 6 and gives 5 bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

// The two status fields are independent: httpStatus is what the server answers, expectedStatus is
// what GetPage returns. A 404 whose body arrives whole still expects 0.
struct ServedCase {
    const char* name;
    std::string body;
    std::string contentEncoding;  // empty: none sent
    int httpStatus;
    int expectedStatus;
    std::wstring expectedPage;
};

// DownloadTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class ServedPageTest : public DownloadTest, public testing::WithParamInterface<ServedCase> {};

TEST_P(ServedPageTest, BodyBecomesText) {
    const ServedCase& served = GetParam();
    HttpTestServer server;
    server.Routes().Get("/page", [&](const httplib::Request&, httplib::Response& response) {
        response.status = served.httpStatus;
        if (!served.contentEncoding.empty()) {
            response.set_header("Content-Encoding", served.contentEncoding);
        }
        // Not a text type, so the server sends the bytes exactly as given.
        response.set_content(served.body, "application/octet-stream");
    });
    server.Start();

    // Both outputs start with values no case expects, so a GetPage that left either one untouched
    // would fail, even in the cases that expect an empty page.
    std::wstring page = L"left over";
    int httpStatus = -1;
    EXPECT_EQ(GetPage(server.Url("/page"), page, &httpStatus), served.expectedStatus);
    EXPECT_EQ(page, served.expectedPage);
    EXPECT_EQ(httpStatus, served.httpStatus);
}

const std::string Euro = "\xe2\x82\xac";

// The first half of a compressed page: a body cut short whose length still matches.
std::string FirstHalf(const std::string& compressed) {
    return compressed.substr(0, compressed.size() / 2);
}

// The second body places its zero byte by count: 10 + 1 + 16373 = 16384 bytes fill the first
// inflated chunk exactly, and the 100 letters c begin the next one. The zero drops the rest of its
// own chunk, so 10 a and 100 c remain. A change to the chunk size must change these counts too.
const std::string LongPage = "<title>Brass Lamp</title>" + std::string(30000, 'p');
const std::string ZeroInFirstChunk =
    std::string(10, 'a') + '\0' + std::string(16373, 'b') + std::string(100, 'c');

// Several expected pages follow from the 16384-byte chunk. The corrupt stream holds 40000 letters:
// two full chunks, 32768 letters, are kept, and the 7232 in the unfinished third are lost when the
// invalid block is met. A stream that merely stops early gives CutShort and no text at all. In the
// charset cases, "charset utf-8" lacks its equals sign and declares nothing, so utf-16 stands and
// the bytes C3 A9 stay two characters although they are well-formed UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServedPageTest,
    testing::Values(
        ServedCase{"Plain", "abc", "", 200, 0, L"abc"},
        ServedCase{"EmptyBody", "", "", 200, 0, L""},
        ServedCase{"NotFoundPageIsText", "<h1>gone</h1>", "", 404, 0, L"<h1>gone</h1>"},
        ServedCase{"Gzip", Compress("<p>lamp</p>", Wrapper::Gzip), "gzip", 200, 0, L"<p>lamp</p>"},
        ServedCase{"GzipOfExactlyOneChunk", Compress(std::string(16384, 'x'), Wrapper::Gzip),
                   "gzip", 200, 0, std::wstring(16384, L'x')},
        ServedCase{"DeflateInZlibWrapper", Compress("<p>lamp</p>", Wrapper::Zlib), "deflate", 200,
                   0, L"<p>lamp</p>"},
        ServedCase{"CorruptGzipKeepsChunksBeforeTheError",
                   CompressThenCorrupt(std::string(40000, 'y')), "gzip", 200, -3,
                   std::wstring(32768, L'y')},
        ServedCase{"CorruptGzipFromTheStart", "not gzip at all", "gzip", 200, -3, L""},
        // Its missing facts would pass for facts the page no longer shows.
        ServedCase{"GzipCutShortIsCutShort", FirstHalf(Compress(LongPage, Wrapper::Gzip)), "gzip",
                   200, PageStatus::CutShort, L""},
        ServedCase{"DeflateCutShortIsCutShort", FirstHalf(Compress(LongPage, Wrapper::Zlib)),
                   "deflate", 200, PageStatus::CutShort, L""},
        ServedCase{"GzipWithoutItsTrailerIsCutShort",
                   [] {
                       const std::string whole = Compress("<p>lamp</p>", Wrapper::Gzip);
                       // The gzip trailer is 8 bytes, a checksum and a size. Without it the whole
                       // text can still be inflated, yet the body must count as cut short because
                       // nothing confirms its end.
                       return whole.substr(0, whole.size() - 8);
                   }(),
                   "gzip", 200, PageStatus::CutShort, L""},
        ServedCase{"ZeroByteEndsPlainText", Bytes("ab\0cd"), "", 200, 0, L"ab"},
        ServedCase{"ZeroByteEndsOnlyItsInflatedChunk", Compress(ZeroInFirstChunk, Wrapper::Gzip),
                   "gzip", 200, 0, std::wstring(10, L'a') + std::wstring(100, L'c')},
        ServedCase{"BytesAreLatin1WithoutDeclaration", "caf\xe9", "", 200, 0, L"caf\u00e9"},
        ServedCase{"Utf8DeclaredInLowerCase", "charset=utf-8 caf\xc3\xa9", "", 200, 0,
                   L"charset=utf-8 caf\u00e9"},
        ServedCase{"Utf8DeclaredInUpperCase", "charset=UTF-8 caf\xc3\xa9", "", 200, 0,
                   L"charset=UTF-8 caf\u00e9"},
        // Every common spelling of the declaration counts.
        ServedCase{"Utf8DeclaredInOtherCapitals", "charset=Utf-8 caf\xc3\xa9", "", 200, 0,
                   L"charset=Utf-8 caf\u00e9"},
        ServedCase{"Utf8DeclaredInQuotes", "charset=\"utf-8\" \xc3\xa9", "", 200, 0,
                   L"charset=\"utf-8\" \u00e9"},
        ServedCase{"Utf8DeclaredTheHtml5Way", "<meta charset='UTF8'>\xc3\xa9", "", 200, 0,
                   L"<meta charset='UTF8'>\u00e9"},
        ServedCase{"Utf8DeclaredWithSpaces", "CHARSET = utf-8 \xc3\xa9", "", 200, 0,
                   L"CHARSET = utf-8 \u00e9"},
        ServedCase{"Utf8DeclaredAfterAnotherCharset", "charset=latin1 charset=utf-8 \xc3\xa9", "",
                   200, 0, L"charset=latin1 charset=utf-8 \u00e9"},
        ServedCase{"OtherCharsetIsNotDecoded", "charset=utf-16 charset utf-8 \xc3\xa9", "", 200, 0,
                   L"charset=utf-16 charset utf-8 \u00c3\u00a9"},
        ServedCase{"MalformedUtf8BecomesReplacement", "charset=utf-8 \xc3(", "", 200, 0,
                   L"charset=utf-8 \uFFFD("},
        ServedCase{"InflatedTextIsDecodedAsUtf8", Compress("charset=utf-8 " + Euro, Wrapper::Gzip),
                   "gzip", 200, 0, L"charset=utf-8 \u20ac"}),
    [](const testing::TestParamInfo<ServedCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, ChunkedBodyWithoutLengthIsReadToItsEnd) {
    HttpTestServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t, httplib::DataSink& sink) {
                                                  // Each write goes out as a chunk of its own, and
                                                  // done() sends the closing zero-length chunk. The
                                                  // reader must join the pieces and stop at that last
                                                  // chunk, as no total length is ever announced.
                                                  sink.write("first ", 6);
                                                  sink.write("second", 6);
                                                  sink.done();
                                                  return true;
                                              });
    });
    server.Start();

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), 0);
    EXPECT_EQ(page, L"first second");
}

TEST_F(DownloadTest, BodyEndedByClosingTheConnectionIsReadToItsEnd) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        // With neither a length nor chunked framing, the closed connection is the only mark of the
        // end, so here it means a complete page. CutBodyTest holds the opposite cases, where the
        // framing shows that bytes are lacking.
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n");
        SendAll(connection, std::string(50000, 'z'));
    });

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), 0);
    EXPECT_EQ(page, std::wstring(50000, L'z'));
}

// The response's Content-Type header declares the character set as well as the page can.
class ContentTypeTest : public DownloadTest,
                        public testing::WithParamInterface<std::pair<const char*, const wchar_t*>> {
};

TEST_P(ContentTypeTest, DeclaresUtf8) {
    // The handler captures this string by reference, so it is declared before the server and
    // outlives it.
    const std::string contentType = GetParam().first;
    RawServer server([&](int connection) {
        ReadRequestHead(connection);
        // The body is six bytes, c a f C3 A9 and an exclamation mark, which matches the announced
        // length. Read as UTF-8 it gives five characters, read as ISO-8859-1 six.
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Type: " + contentType +
                                "\r\nContent-Length: 6\r\n\r\ncaf\xc3\xa9!");
    });

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), 0);
    EXPECT_EQ(page, GetParam().second);
}

// The last header names no charset and still gives UTF-8, because the body's bytes are well-formed
// UTF-8. Only the ISO-8859-1 header makes the same bytes come out one character each.
INSTANTIATE_TEST_SUITE_P(Headers, ContentTypeTest,
                         testing::Values(std::pair{"text/html; charset=UTF-8", L"caf\u00e9!"},
                                         std::pair{"text/html;Charset=\"utf-8\"", L"caf\u00e9!"},
                                         std::pair{"text/html; charset=ISO-8859-1",
                                                   L"caf\u00c3\u00a9!"},
                                         std::pair{"text/html", L"caf\u00e9!"}));

// Bodies whose connection closes before they end, as HTTP/1.1 frames them: the download says
// so rather than give part of a page.
struct CutBodyCase {
    const char* name;
    std::string head;
    std::string sent;
};

class CutBodyTest : public DownloadTest, public testing::WithParamInterface<CutBodyCase> {};

TEST_P(CutBodyTest, IsCutShort) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        // GetParam is a static member, so the handler can call it without capturing anything.
        SendAll(connection, GetParam().head + GetParam().sent);
    });

    std::wstring page = L"left over";
    EXPECT_EQ(GetPage(server.Url("/page"), page), PageStatus::CutShort);
    EXPECT_EQ(page, L"");
}

// The first body sends 19 of the 1000 bytes announced. In the second, both chunks are whole, 6 and
// 8 bytes, but the zero-length chunk that must end the body never comes. Chunk sizes are
// hexadecimal, so 400 announces 1024 bytes, of which 19 arrive. The last body has no length, so
// closing the connection would be a valid end; only the unfinished gzip stream shows the loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutBodyTest,
    testing::Values(
        CutBodyCase{"ShorterThanItsLength", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n",
                    "<html><body>partial"},
        CutBodyCase{"ChunksWithoutTheLastChunk",
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                    "6\r\n<html>\r\n8\r\n<body>pa\r\n"},
        CutBodyCase{"InsideAChunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                    "400\r\n<html><body>partial"},
        CutBodyCase{"GzipWithoutLength", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n",
                    FirstHalf(Compress(LongPage, Wrapper::Gzip))}),
    [](const testing::TestParamInfo<CutBodyCase>& info) { return std::string(info.param.name); });

// A server that sends a byte now and then never falls silent for long, but may not hold the
// download for as long as it likes.
TEST_F(DownloadTest, TricklingServerIsCutOffAtTheDeadline) {
    // The server needs about 40 x 200 ms = 8 seconds for its body, well past this one-second
    // deadline. A byte arrives every 200 ms, so a limit on silence alone would not end the
    // download.
    SetDownloadDeadlineForTesting(std::chrono::seconds(1));
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Length: 40\r\n\r\n");
        for (int i = 0; i < 40; ++i) {
            // Once the client has given up, sending to the closed connection fails. MSG_NOSIGNAL
            // turns that into a return value instead of a SIGPIPE, which would end the whole test
            // program, and the early return spares the remaining sleeps.
            if (send(connection, "x", 1, MSG_NOSIGNAL) != 1) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });

    std::wstring page;
    const int status = GetPage(server.Url("/page"), page);
    // The status is held in a variable so that the deadline is long again before anything is
    // checked; the one-second value would otherwise apply to later tests in the same process.
    SetDownloadDeadlineForTesting(std::chrono::seconds(120));
    EXPECT_EQ(status, 8);
    EXPECT_EQ(page, L"");
}

TEST_F(DownloadTest, SendsTheFixedHeaderBlockOverHttp11) {
    std::string head;
    RawServer server([&](int connection) {
        // The head is stored before the reply goes out, so it has been filled by the time GetPage
        // can return 0.
        head = ReadRequestHead(connection);
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok");
    });

    std::wstring page;
    ASSERT_EQ(GetPage(server.Url("/ws/eBayISAPI.dll?ViewItem&item=1"), page), 0);
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());
    // The whole head is compared as one string, so an added header, another order or a different
    // spelling fails the test. The path must also arrive with its query unchanged, and Host must
    // carry the port.
    EXPECT_EQ(head,
              "GET /ws/eBayISAPI.dll?ViewItem&item=1 HTTP/1.1\r\n"
              "Host: " +
                  host +
                  "\r\n"
                  "Accept: text/*\r\n"
                  "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)\r\n"
                  "Accept-Language: en-us\r\n"
                  "Accept-Encoding: gzip,deflate\r\n"
                  "Cache-Control: no-cache\r\n"
                  "Pragma: no-cache\r\n"
                  "\r\n");
}

TEST_F(DownloadTest, RedirectChainIsFollowedAcrossServers) {
    HttpTestServer target;
    target.Routes().Get("/end", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("arrived", "application/octet-stream");
    });
    // The target starts first because its URL, port included, is what the second redirect of the
    // other server points to.
    target.Start();
    HttpTestServer origin;
    origin.Routes().Get("/start", [](const httplib::Request&, httplib::Response& response) {
        // Only the final response's encoding applies to the page.
        response.set_redirect("/middle", 302);
        // This hop is marked as gzip while the final body is plain. If its encoding were carried
        // over, "arrived" would be inflated as gzip and give -3 instead of 0.
        response.set_content(Compress("moved", Wrapper::Gzip), "application/octet-stream");
        response.set_header("Content-Encoding", "gzip");
    });
    const std::wstring end = target.Url("/end");
    origin.Routes().Get("/middle", [&](const httplib::Request&, httplib::Response& response) {
        // Copying wide characters one by one into a narrow string works because the URL is plain
        // ASCII.
        response.set_redirect(std::string(end.begin(), end.end()), 301);
    });
    origin.Start();

    std::wstring page;
    int httpStatus = 0;
    EXPECT_EQ(GetPage(origin.Url("/start"), page, &httpStatus), 0);
    EXPECT_EQ(page, L"arrived");
    // The caller sees the status of the last response, not the 302 or 301 that led to it.
    EXPECT_EQ(httpStatus, 200);
}

// Only http and https are followed; the download tells a refused redirect from a failure.
class RefusedRedirectTest : public DownloadTest, public testing::WithParamInterface<const char*> {};

// The scheme is refused here only after a first request has succeeded, which gives
// RedirectRefused; BadUrlTest passes such a URL directly and gets 2.
TEST_P(RefusedRedirectTest, IsRedirectRefused) {
    HttpTestServer server;
    server.Routes().Get("/start", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect(GetParam(), 302);
    });
    server.Start();

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/start"), page), PageStatus::RedirectRefused);
    EXPECT_EQ(page, L"");
}

INSTANTIATE_TEST_SUITE_P(Schemes, RefusedRedirectTest,
                         testing::Values("ftp://127.0.0.1/file", "file:///etc/passwd",
                                         "gopher://127.0.0.1/"));

// eBay's busy answers say how long to wait; the answer passes it on, counted from its Date.
TEST_F(DownloadTest, BusyAnswerGivesItsRetryAfter) {
    HttpTestServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.status = 429;
        // Both times are fixed, and 13:55:04 less 13:50:04 is 300 seconds. Measuring from Date
        // rather than from the local clock keeps the result the same whenever the test runs.
        response.set_header("Date", "Tue, 14 Apr 2026 13:50:04 GMT");
        response.set_header("Retry-After", "Tue, 14 Apr 2026 13:55:04 GMT");
        response.set_content("slow down", "text/plain");
    });
    server.Start();

    std::wstring page;
    PageAnswer answer;
    // Complete says only that the whole answer arrived; that the server was busy shows in
    // httpStatus.
    EXPECT_EQ(GetPage(server.Url("/page"), page, answer), PageStatus::Complete);
    EXPECT_EQ(answer.httpStatus, 429);
    EXPECT_EQ(answer.retryAfterSeconds, 300);
}

class BadUrlTest : public DownloadTest, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(BadUrlTest, IsRefusedBeforeAnyConnection) {
    std::wstring page = L"left over";
    int httpStatus = -1;
    // No server runs in this test. The -1 set above must become 0, which tells the caller that no
    // HTTP answer was received.
    EXPECT_EQ(GetPage(GetParam(), page, &httpStatus), 2);
    EXPECT_EQ(page, L"");
    EXPECT_EQ(httpStatus, 0);
}

// Besides foreign schemes, the cases cover a URL with no scheme, one with no host, an empty one, a
// space in the path and port 99999, which is above the largest port number, 65535.
INSTANTIATE_TEST_SUITE_P(Cases, BadUrlTest,
                         testing::Values(L"ftp://127.0.0.1/file", L"127.0.0.1/page",
                                         L"file:///etc/passwd", L"http://", L"",
                                         L"http://127.0.0.1/a b", L"http://127.0.0.1:99999/"));

TEST_F(DownloadTest, RefusedConnectionIsAnInternetFailure) {
    std::wstring page;
    int httpStatus = -1;
    const std::string url = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/";
    // The URL itself is valid, so the failure comes from connecting and gives 8 rather than the 2
    // of a bad URL. The HTTP status is still 0, as nothing answered.
    EXPECT_EQ(GetPage(std::wstring(url.begin(), url.end()), page, &httpStatus), 8);
    EXPECT_EQ(page, L"");
    EXPECT_EQ(httpStatus, 0);
}

TEST_F(DownloadTest, HttpsSchemeInCapitalsStartsTls) {
    std::string firstBytes;
    RawServer server([&](int connection) {
        char buffer[3] = {};
        // MSG_WAITALL waits for all three bytes, which might otherwise come in pieces. A failed
        // recv gives -1, and casting that to size_t would ask for an enormous string, so it is
        // stored as empty.
        const ssize_t received = recv(connection, buffer, sizeof buffer, MSG_WAITALL);
        firstBytes.assign(buffer, received > 0 ? static_cast<std::size_t>(received) : 0);
    });
    const std::string url = "HTTPS://127.0.0.1:" + std::to_string(server.Port()) + "/";

    std::wstring page;
    // The handler returns without answering the handshake, so the download must fail; what matters
    // is the bytes it sent first. Byte 0x16 marks a handshake record and 0x03 is the major
    // version, whereas a plain request would begin with the letter G.
    EXPECT_EQ(GetPage(std::wstring(url.begin(), url.end()), page), 8);
    // A TLS handshake record, not a plain GET.
    ASSERT_EQ(firstBytes.size(), 3u);
    EXPECT_EQ(firstBytes[0], '\x16');
    EXPECT_EQ(firstBytes[1], '\x03');
}

struct StallCase {
    const char* name;
    std::string sentBeforeStalling;
};

class StalledServerTest : public DownloadTest, public testing::WithParamInterface<StallCase> {
protected:
    // The short timeout covers the whole life of the fixture. The destructor sets 60 seconds again
    // even when a check in the test fails, so later tests do not inherit one second.
    StalledServerTest() { SetReceiveTimeoutForTesting(std::chrono::seconds(1)); }
    ~StalledServerTest() override { SetReceiveTimeoutForTesting(std::chrono::seconds(60)); }
};

TEST_P(StalledServerTest, EndsAsInternetFailure) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        SendAll(connection, GetParam().sentBeforeStalling);
        // The connection has to stay open and silent. If the handler returned here, the close
        // would end the body: without a length, "partial" would pass for a complete page, and with
        // one the result would be about a cut body, not a timeout.
        WaitForPeerToClose(connection);
    });

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), 8);
    EXPECT_EQ(page, L"");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StalledServerTest,
    testing::Values(StallCase{"BeforeAnswering", ""},
                    StallCase{"InsideTheBody",
                              "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\npartial"},
                    StallCase{"InsideABodyWithoutLength", "HTTP/1.0 200 OK\r\n\r\npartial"}),
    [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, AnnouncedBodyBeyondTheLimitIsRefused) {
    RawServer server([](int connection) {
        ReadRequestHead(connection);
        // Only five bytes follow the announcement, so -4 can come only from the Content-Length
        // value; counting received bytes would never reach the limit.
        SendAll(connection, "HTTP/1.0 200 OK\r\nContent-Length: " +
                                std::to_string(MaxPageBytes + 1) + "\r\n\r\nstart");
    });

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), -4);
    EXPECT_EQ(page, L"");
}

TEST_F(DownloadTest, StreamedBodyBeyondTheLimitIsCutOff) {
    HttpTestServer server;
    server.Routes().Get("/page", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t offset, httplib::DataSink& sink) {
                                                  const std::string piece(1024 * 1024, 'q');
                                                  // httplib calls this provider again and again, with
                                                  // offset as the number of bytes written so far. Each
                                                  // call adds 1 MiB, and the body ends only once
                                                  // offset has passed the limit, so an unlimited
                                                  // reader would get a complete but oversized page.
                                                  // Chunked framing announces no total, so the limit
                                                  // has to be applied while reading.
                                                  if (offset > MaxPageBytes) {
                                                      sink.done();
                                                  } else {
                                                      sink.write(piece.data(), piece.size());
                                                  }
                                                  return true;
                                              });
    });
    server.Start();

    std::wstring page;
    EXPECT_EQ(GetPage(server.Url("/page"), page), -4);
    EXPECT_EQ(page, L"");
}

TEST_F(DownloadTest, ConcurrentDownloadsKeepTheirOwnPages) {
    HttpTestServer server;
    server.Routes().Get(
        R"(/item/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            // The number from the path goes back in the body, so a page that ended up with another
            // download's text can be told apart.
            response.set_content(Compress("item " + request.matches[1].str(), Wrapper::Gzip),
                                 "application/octet-stream");
            response.set_header("Content-Encoding", "gzip");
        });
    server.Start();

    constexpr int Downloads = 6;
    std::wstring pages[Downloads];
    int statuses[Downloads] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < Downloads; ++i) {
        // The index is captured by value because the loop changes it while the threads run; the
        // rest is shared by reference. Each thread writes only its own slot of the two arrays, so
        // no lock is needed.
        threads.emplace_back(
            [&, i] { statuses[i] = GetPage(server.Url("/item/" + std::to_string(i)), pages[i]); });
    }
    // All threads must be joined before the results are read, and before the arrays and the server
    // they refer to go out of scope.
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < Downloads; ++i) {
        EXPECT_EQ(statuses[i], 0);
        EXPECT_EQ(pages[i], L"item " + std::to_wstring(i));
    }
}

}  // namespace
}  // namespace gavelon
