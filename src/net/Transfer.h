#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/AuthenticationPrompt.h"
#include "net/BodyDecoding.h"

namespace gavelon {

// The envelope of a mail handed to an SMTP server; the message is the request's body.
struct MailEnvelope {
    std::string_view from;
    std::span<const std::string> to;
    // STARTTLS on an smtp:// address, refused when the server does not offer it.
    bool requireTls = false;
};

// What one caller asks of a transfer. The rules in TransferRules.h apply to every one alike.
// The transfer copies what it needs when it is made; these need not outlive that.
struct TransferRequest {
    std::string_view address;                    // a checked http or https address
    std::string_view method = "GET";             // "GET" or "POST"; ignored for a mail
    std::span<const std::string> headerLines{};  // whole lines, sent as they stand
    std::string_view body{};                     // sent with a POST
    const Credentials* basicAuth = nullptr;      // sent as HTTP Basic
    bool followRedirects = false;
    // The body exactly as sent, compressed or not, for a caller that inflates it itself;
    // otherwise libcurl asks for gzip or deflate and inflates the body.
    bool rawBody = false;
    // Sends the body as a mail to an smtp:// or smtps:// address in place of an HTTP request.
    const MailEnvelope* mail = nullptr;
    // A longer body is refused (TooLarge); at most MaxPageBytes.
    std::size_t maxBodyBytes = MaxPageBytes;
    // Called on the transfer's thread as each response's status line arrives (the last call is
    // the final response's): a caller that keeps time reads its own clock then, at the moment
    // the response's Date and contents speak of, however long the body takes after it.
    std::function<void()> onStatusLine{};
};

// One request on a libcurl handle of its own. The callbacks point at this object, so it stays
// where it was made.
class Transfer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Transfer(const TransferRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // False when libcurl could not make a handle.
    bool Ready() const { return m_handle != nullptr; }

    // Sends the request and receives the final response's body, within the time limits, and
    // gives up within AbandonCheckMilliseconds once transfers are abandoned.
    CURLcode Perform();
    // The PageStatus code of a Perform's result.
    int StatusOf(CURLcode result) const;

    // The next Perform asks `address` again, with the credentials. libcurl keeps its own copy;
    // the caller may wipe `credentials` at once.
    void UseCredentials(const Credentials& credentials, const std::string& address);

    // The address of the last request made: after redirects, the server that answered.
    std::string EffectiveUrl() const;

    // The final HTTP status, or the SMTP server's last reply code for a mail.
    long HttpStatus() const;
    // The body was larger than the request's maxBodyBytes; the transfer was cut off.
    bool TooLarge() const { return m_tooLarge; }
    std::string_view Body() const { return m_body; }
    std::string TakeBody() { return std::move(m_body); }
    std::string_view ContentEncoding() const { return m_contentEncoding; }
    std::string_view ContentType() const { return m_contentType; }
    // The final response's Date header value; empty when it had none.
    std::string_view DateHeader() const { return m_date; }
    // The final response's Retry-After header value; empty when it had none.
    std::string_view RetryAfterHeader() const { return m_retryAfter; }
    static constexpr int AbandonCheckMilliseconds = 100;

private:
    static std::size_t OnUpload(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int OnConnected(void* self, char*, char*, int, int);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    void ReserveAnnouncedLength();
    void ClearResponse();
    void SetUpMail(const TransferRequest& request);
    CURLcode RunToEnd();

    struct HandleDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };
    // The lines may hold a token: they are overwritten before their memory is given back.
    struct WipingHeaderListDeleter {
        void operator()(curl_slist* list) const;
    };

    std::unique_ptr<curl_slist, WipingHeaderListDeleter> m_headers;
    std::unique_ptr<curl_slist, WipingHeaderListDeleter> m_recipients;
    std::string m_upload;
    std::size_t m_uploaded = 0;
    std::unique_ptr<CURL, HandleDeleter> m_handle;
    std::string m_body;
    std::string m_contentEncoding;
    std::string m_contentType;
    std::string m_date;
    std::string m_retryAfter;
    bool m_tooLarge = false;
    std::size_t m_maxBodyBytes = MaxPageBytes;
    std::chrono::seconds m_receiveTimeout;
    Clock::time_point m_lastActivity;
    std::function<void()> m_onStatusLine;
};

}  // namespace gavelon
