#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "SampleMoments.h"

// What the sample eBay answers, independent of any socket: the server and in-process tests
// share it.
namespace gavelon::sample {

class SampleBrowseApi;

struct SampleRequest {
    std::string host;    // as asked, with or without ":80"
    std::string target;  // path and query
    // What the API paths look at:
    std::string method = "GET";
    std::string authorization{};  // the Authorization header
    std::string marketplace{};    // the X-EBAY-C-MARKETPLACE-ID header
    std::string body{};
};

// How an answer goes over the connection.
enum class Transfer {
    Whole,          // the body with its Content-Length
    CutInHalf,      // Content-Length of the whole body; the connection closes halfway through
    ShortOfLength,  // Content-Length 1000 bytes more than the body, which is sent whole
    NeverAnswered,  // nothing at all, until the server stops
    Streamed,       // `streamedBytes` of filler page text, made as it is sent
    Chunked,        // the same in chunks, without Content-Length
};

struct SampleResponse {
    int status = 200;
    std::string body{};
    std::string contentType = "text/html; charset=utf-8";
    std::string contentEncoding{};           // "gzip" when the body is compressed
    std::chrono::milliseconds delay{0};      // before the answer starts
    std::chrono::milliseconds bodyDelay{0};  // after the header lines, before the body
    std::string location{};                  // the Location header of a redirect
    std::string date{};                      // the Date header; none when empty
    Transfer transfer = Transfer::Whole;
    std::uint64_t streamedBytes = 0;
    std::vector<std::pair<std::string, std::string>> headers{};  // further header lines
};

class SampleEbay {
public:
    // End times are counted from `startTime`, a UTC instant.
    explicit SampleEbay(std::int64_t startTime);
    ~SampleEbay();

    SampleResponse Respond(const SampleRequest& request) const;

    // Answers `host` and `target` (exactly as asked, host without port) with `response` from now
    // on, in place of the built-in page.
    void SetPage(const std::string& host, const std::string& target, SampleResponse response);

    // Every answer from now on starts `delay` later than it would, as from a slow network.
    void DelayEveryAnswer(std::chrono::milliseconds delay);

    std::int64_t StartTime() const { return m_moments.StartTime(); }
    // The server's clock and the pace of rising bids, to be set before serving.
    SampleMoments& Moments() { return m_moments; }

    // From now on the old address of an item in today's layout redirects, as eBay does, to
    // its https page: https://www.DOMAIN.localhost:PORT/itm/NUMBER, which libcurl reaches on
    // this computer without any name lookup. An https SampleServer on `port` answers it.
    void RedirectTodayItemsToHttps(int port);
    // From now on the item pages name their photo at `origin` (as "http://127.0.0.1:PORT"),
    // /images/NUMBER.png, which this sample eBay serves on any host.
    void NamePhotosAt(std::string origin);

    // eBay's Browse API for the same items, to be told how to answer.
    SampleBrowseApi& Api() const { return *m_api; }

private:
    SampleResponse BuiltInResponse(const std::string& host, const std::string& target) const;
    SampleResponse ItemResponse(std::size_t site, const std::string& number) const;

    // The site's search result page for the target's words and filters, sorted ending soonest.
    SampleResponse SearchResponse(std::size_t site, const std::string& target) const;
    SampleResponse TodayHttpsResponse(const std::string& host, const std::string& target) const;
    // The page naming the item's photo, when photos are named.
    std::string WithPhoto(std::string page, std::string_view number) const;

    SampleMoments m_moments;
    std::atomic<int> m_httpsPort{0};
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, SampleResponse> m_fixedPages;
    std::chrono::milliseconds m_extraDelay{0};
    std::string m_photoOrigin;
    std::unique_ptr<SampleBrowseApi> m_api;
};

}  // namespace gavelon::sample
