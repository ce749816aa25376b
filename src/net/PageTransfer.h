#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "net/AuthenticationPrompt.h"

namespace gavelon {

// One GET of one address on a libcurl handle of its own, sent again with credentials after a
// 401. The callbacks point at this object, so it stays where it was made.
class PageTransfer {
public:
    // `receiveTimeout`: the longest silence allowed; `deadline`: the longest one request may
    // take, however steadily a server trickles its bytes.
    PageTransfer(const std::string& address, std::chrono::seconds receiveTimeout,
                 std::chrono::seconds deadline);
    PageTransfer(const PageTransfer&) = delete;
    PageTransfer& operator=(const PageTransfer&) = delete;

    // False when libcurl could not make a handle.
    bool Ready() const { return m_handle != nullptr; }

    // Sends the request, follows redirects and receives the final response's body.
    CURLcode Perform();
    // The next Perform asks `address` again, with the credentials. libcurl keeps its own copy;
    // the caller may wipe `credentials` at once.
    void UseCredentials(const Credentials& credentials, const std::string& address);

    // The address of the last request made: after redirects, the server that answered.
    std::string EffectiveUrl() const;

    long HttpStatus() const;
    // The body was larger than MaxPageBytes; the transfer was cut off.
    bool TooLarge() const { return m_tooLarge; }
    std::string_view Body() const { return m_body; }
    std::string_view ContentEncoding() const { return m_contentEncoding; }
    std::string_view ContentType() const { return m_contentType; }
    // The final response's Date header value; empty when it had none.
    std::string_view DateHeader() const { return m_date; }

private:
    using Clock = std::chrono::steady_clock;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    void ReserveAnnouncedLength();
    CURLcode RunToEnd();

    static constexpr int AbandonCheckMilliseconds = 100;

    struct HandleDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    struct HeaderListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    std::unique_ptr<curl_slist, HeaderListDeleter> m_headers;
    std::unique_ptr<CURL, HandleDeleter> m_handle;
    std::string m_body;
    std::string m_contentEncoding;
    std::string m_contentType;
    std::string m_date;
    bool m_tooLarge = false;
    std::chrono::seconds m_receiveTimeout;
    Clock::time_point m_lastActivity;
};

}  // namespace gavelon
