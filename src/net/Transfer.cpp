/*
 * Runs one HTTP request or one mail on a libcurl easy handle, driven through a multi handle so
 * that it can be given up quickly. The constructor sets the options and registers static callbacks
 * that receive this object; Perform then clears the last run's state and loops until libcurl is
 * done. Meanwhile OnHeader and OnBody collect the response, OnUpload feeds a mail, and OnProgress
 * stops a transfer whose m_lastActivity is too old. Callers check Ready before Perform, and
 * StatusOf turns the outcome into a PageStatus code.
 */
#include "net/Transfer.h"

#include <string.h>

#include <algorithm>
#include <atomic>

#include "net/BodyDecoding.h"
#include "net/CurlGlobal.h"
#include "net/HeaderText.h"
#include "net/LargeText.h"
#include "net/PageStatus.h"
#include "net/TransferAbandon.h"
#include "net/TransferRules.h"
#include "net/TrustedCaFile.h"

namespace gavelon {
namespace {

constexpr long ConnectTimeoutSeconds = 30;
constexpr long MaxRedirects = 20;

// Both limits are read when a Transfer is made, so a change reaches only later ones. They are
// atomic because transfers may be made on several threads.
std::atomic<std::chrono::seconds::rep> receiveTimeoutSeconds{60};
// A server that trickles bytes never falls silent, but may hold a transfer no longer than this.
std::atomic<std::chrono::seconds::rep> deadlineSeconds{120};

// Null means either no lines or no memory, so a caller that cares compares it with its input. A
// failed append leaves the old list intact, which is why it is freed here.
curl_slist* MakeHeaderList(std::span<const std::string> lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (longer == nullptr) {
            curl_slist_free_all(list);
            return nullptr;
        }
        list = longer;
    }
    return list;
}

}  // namespace

void SetReceiveTimeoutForTesting(std::chrono::seconds limit) {
    receiveTimeoutSeconds.store(limit.count());
}

void SetDownloadDeadlineForTesting(std::chrono::seconds limit) {
    deadlineSeconds.store(limit.count());
}

// explicit_bzero is used because a compiler may drop a plain memset on memory that is about to be
// freed.
void Transfer::WipingHeaderListDeleter::operator()(curl_slist* list) const {
    for (curl_slist* line = list; line != nullptr; line = line->next) {
        explicit_bzero(line->data, strlen(line->data));
    }
    curl_slist_free_all(list);
}

Transfer::Transfer(const TransferRequest& request)
    : m_maxBodyBytes(std::min(request.maxBodyBytes, MaxPageBytes)),
      m_receiveTimeout(receiveTimeoutSeconds.load()),
      m_onStatusLine(request.onStatusLine) {
    EnsureCurlInitialised();
    m_headers.reset(MakeHeaderList(request.headerLines));
    // An early return leaves m_handle null, which is what Ready reports. A null list counts as a
    // failure only when there were lines to put in it.
    if (!m_headers && !request.headerLines.empty()) {
        return;
    }
    m_handle.reset(curl_easy_init());
    CURL* handle = m_handle.get();
    if (handle == nullptr) {
        return;
    }
    // A string_view need not end in a zero byte, which libcurl expects. libcurl copies string
    // options, so this local may end with the constructor.
    const std::string address(request.address);
    curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
    if (request.mail != nullptr) {
        SetUpMail(request);
    } else {
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    }
    // Without these options a redirect is itself the final response. With them, one redirect
    // beyond MaxRedirects fails the transfer, which StatusOf reports as InternetFailure.
    if (request.followRedirects) {
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    }
    // HTTP/1.1 frames every body (a length or chunks), so a body cut short is told from a
    // whole one; HTTP/1.0 ends a body by closing, which a broken connection does as well.
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // libcurl keeps only the pointer, so the list must outlive the handle: m_headers is declared
    // before m_handle and therefore destroyed after it.
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, m_headers.get());
    if (request.rawBody) {
        curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    } else {
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    }
    if (request.method == "POST" && request.mail == nullptr) {
        // The size must be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
        // without a size it would stop at the first zero byte.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, std::string(request.body).c_str());
    }
    // With Basic as the only method, libcurl sends the credentials in the first HTTP request
    // without waiting for a 401. For a mail they are the SMTP login.
    if (request.basicAuth != nullptr) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    }
    // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with
    // several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(deadlineSeconds.load()));
    // Refuses a body whose announced length is over the limit before it is received. OnBody
    // catches one that announces no length or outgrows the limit while being inflated.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, this);
    // libcurl calls the progress function only with NOPROGRESS off; without this line the silence
    // limit would not be enforced.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    ApplyTrustedCaFile(handle);
}

// A mail keeps the same limits as a page: the deadline, the silence allowed, the proxy and
// the certificates.
void Transfer::SetUpMail(const TransferRequest& request) {
    CURL* handle = m_handle.get();
    // As with the headers, libcurl does not copy this list, so a member keeps it for the handle's
    // lifetime.
    m_recipients.reset(MakeHeaderList(request.mail->to));
    const std::string from(request.mail->from);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, m_recipients.get());
    if (request.mail->requireTls) {
        curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    // The message is read only during Perform, when the request may be gone, so the transfer keeps
    // its own copy.
    m_upload.assign(request.body);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(m_upload.size()));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &Transfer::OnUpload);
    curl_easy_setopt(handle, CURLOPT_READDATA, this);
}

// Hands over the next piece of the message. With room for 65,536 bytes, a message of 100,000 goes
// out as 65,536 and then 34,464; a further call gives 0, which means the end.
std::size_t Transfer::OnUpload(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length =
        std::min(size * count, transfer.m_upload.size() - transfer.m_uploaded);
    std::copy_n(transfer.m_upload.data() + transfer.m_uploaded, length, data);
    transfer.m_uploaded += length;
    transfer.m_lastActivity = Clock::now();
    return length;
}

// Used before each run and at each status line, so that nothing from a redirect or a 401 mixes
// into the response that follows.
void Transfer::ClearResponse() {
    m_body.clear();
    m_contentEncoding.clear();
    m_contentType.clear();
    m_date.clear();
    m_retryAfter.clear();
}

CURLcode Transfer::Perform() {
    ClearResponse();
    m_tooLarge = false;
    m_uploaded = 0;
    // Without a fresh start time, OnProgress would measure the silence from an earlier run, or
    // from the clock's zero, and could stop the transfer at once.
    m_lastActivity = Clock::now();
    return RunToEnd();
}

// curl_easy_perform looks at a silent connection only once a second, so an abandoned
// download could keep the closing program that long; this loop looks every
// AbandonCheckMilliseconds.
CURLcode Transfer::RunToEnd() {
    const std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), m_handle.get()) != CURLM_OK) {
        return CURLE_OUT_OF_MEMORY;
    }
    // Stays the answer if the multi handle fails before the transfer has a result of its own.
    CURLcode result = CURLE_FAILED_INIT;
    int running = 1;
    CURLMcode status = CURLM_OK;
    while (status == CURLM_OK) {
        status = curl_multi_perform(multi.get(), &running);
        if (status != CURLM_OK || running == 0) {
            break;
        }
        if (TransfersAbandoned()) {
            result = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        // Waits for network activity, but no longer than the interval, so the abandon check above
        // comes round even on a silent connection.
        status = curl_multi_poll(multi.get(), nullptr, 0, AbandonCheckMilliseconds, nullptr);
    }
    int queued = 0;
    // The transfer's own result comes only through this queue. After an abandoned loop there is
    // normally no such message, and the aborted code stands.
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE) {
            result = message->data.result;
        }
    }
    // The handle must leave the multi handle before that is destroyed, and the next Perform adds
    // it to a new one.
    curl_multi_remove_handle(multi.get(), m_handle.get());
    return result;
}

void Transfer::UseCredentials(const Credentials& credentials, const std::string& address) {
    // Straight to the server that asked: by the first address libcurl would not hand them on
    // across the redirect, and that server never asked for them.
    curl_easy_setopt(m_handle.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(m_handle.get(), CURLOPT_USERNAME, credentials.user.c_str());
    curl_easy_setopt(m_handle.get(), CURLOPT_PASSWORD, credentials.password.c_str());
    // libcurl picks the method from what the server offers, so it may first ask without
    // credentials and meet another 401 inside the same Perform.
    curl_easy_setopt(m_handle.get(), CURLOPT_HTTPAUTH, CURLAUTH_ANY);
}

// The flag is tested first because OnBody's refusal reaches here as a write error, which would
// otherwise count as InternetFailure. An HTTP error such as 404 still gives Complete; callers look
// at HttpStatus for that.
int Transfer::StatusOf(CURLcode result) const {
    if (m_tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return PageStatus::OutOfMemory;
    }
    if (result == CURLE_BAD_CONTENT_ENCODING) {
        return PageStatus::CorruptBody;
    }
    if (result == CURLE_PARTIAL_FILE) {
        return PageStatus::CutShort;
    }
    // The first address was checked before the transfer: only a redirect leads elsewhere.
    if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        return PageStatus::RedirectRefused;
    }
    return result == CURLE_OK ? PageStatus::Complete : PageStatus::InternetFailure;
}

std::string Transfer::EffectiveUrl() const {
    const char* url = nullptr;
    curl_easy_getinfo(m_handle.get(), CURLINFO_EFFECTIVE_URL, &url);
    return url != nullptr ? url : "";
}

long Transfer::HttpStatus() const {
    long status = 0;
    curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    transfer.m_lastActivity = Clock::now();
    // Subtracting cannot wrap, since the body never exceeds the limit. With a limit of 1,000 and
    // 900 held, 100 more bytes fit and 101 are refused.
    if (length > transfer.m_maxBodyBytes - transfer.m_body.size()) {
        transfer.m_tooLarge = true;
        return 0;  // libcurl stops the transfer
    }
    if (transfer.m_body.empty()) {
        transfer.ReserveAnnouncedLength();
    }
    transfer.m_body.append(data, length);
    return length;
}

void Transfer::ReserveAnnouncedLength() {
    curl_off_t announced = -1;
    curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // The length is -1 when the server gave none. It counts bytes as sent, so an inflated body may
    // still outgrow the room reserved.
    if (announced > 0) {
        ReserveLargeText(m_body, std::min(static_cast<std::size_t>(announced), m_maxBodyBytes));
    }
}

// libcurl passes one whole header line per call, and a repeated header replaces the earlier value.
// Returning anything but the full length would stop the transfer.
std::size_t Transfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    transfer.m_lastActivity = Clock::now();
    constexpr std::string_view ContentEncoding = "content-encoding:";
    constexpr std::string_view ContentType = "content-type:";
    constexpr std::string_view Date = "date:";
    constexpr std::string_view RetryAfter = "retry-after:";
    if (line.starts_with("HTTP/")) {
        // A status line starts the next response (after a redirect or a 100 Continue): only
        // the last one counts.
        transfer.ClearResponse();
        if (transfer.m_onStatusLine) {
            transfer.m_onStatusLine();
        }
    } else if (StartsWithIgnoringCase(line, Date)) {
        const std::string_view value = TrimBlanks(line.substr(Date.size()));
        transfer.m_date.assign(value.begin(), value.end());
    } else if (StartsWithIgnoringCase(line, RetryAfter)) {
        const std::string_view value = TrimBlanks(line.substr(RetryAfter.size()));
        transfer.m_retryAfter.assign(value.begin(), value.end());
    } else if (StartsWithIgnoringCase(line, ContentEncoding)) {
        const std::string_view value = TrimBlanks(line.substr(ContentEncoding.size()));
        transfer.m_contentEncoding.assign(value.begin(), value.end());
    } else if (StartsWithIgnoringCase(line, ContentType)) {
        const std::string_view value = TrimBlanks(line.substr(ContentType.size()));
        transfer.m_contentType.assign(value.begin(), value.end());
    }
    return length;
}

int Transfer::OnConnected(void* self, char*, char*, int, int) {
    // The silence allowed starts again once the connection stands.
    static_cast<Transfer*>(self)->m_lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

// A nonzero return makes libcurl abort the transfer. With a limit of 60 seconds, 59 seconds of
// silence go on and 60 end it.
int Transfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<const Transfer*>(self);
    if (TransfersAbandoned()) {
        return 1;
    }
    return Clock::now() - transfer.m_lastActivity >= transfer.m_receiveTimeout ? 1 : 0;
}

}  // namespace gavelon
