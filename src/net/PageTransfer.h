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
    PageTransfer(const std::string& address, std::chrono::seconds receiveTimeout);
    PageTransfer(const PageTransfer&) = delete;
    PageTransfer& operator=(const PageTransfer&) = delete;

    // False when libcurl could not make a handle.
    bool Ready() const { return m_handle != nullptr; }

    // Sends the request, follows redirects and receives the final response's body.
    CURLcode Perform();
    // libcurl keeps its own copy; the caller may wipe `credentials` at once.
    void UseCredentials(const Credentials& credentials);

    long HttpStatus() const;
    // The body was larger than MaxPageBytes; the transfer was cut off.
    bool TooLarge() const { return m_tooLarge; }
    std::string_view Body() const { return m_body; }
    std::string_view ContentEncoding() const { return m_contentEncoding; }
    std::string_view ContentType() const { return m_contentType; }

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
    bool m_tooLarge = false;
    std::chrono::seconds m_receiveTimeout;
    Clock::time_point m_lastActivity;
};

}  // namespace gavelon
