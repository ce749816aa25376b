#include "net/HttpRequest.h"

#include <curl/curl.h>
#include <string.h>

#include <memory>
#include <string_view>

#include "base/Utf8.h"
#include "net/BodyDecoding.h"
#include "net/CurlGlobal.h"
#include "net/HttpDate.h"
#include "net/HttpUrl.h"
#include "net/PageStatus.h"

#include "net/HeaderText.h"

namespace gavelon {
namespace {

constexpr long ConnectTimeoutSeconds = 30;
constexpr long SilenceLimitSeconds = 60;

struct HandleDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// The lines may hold a token: they are overwritten before their memory is given back.
struct WipingHeaderListDeleter {
    void operator()(curl_slist* list) const {
        for (curl_slist* line = list; line != nullptr; line = line->next) {
            explicit_bzero(line->data, strlen(line->data));
        }
        curl_slist_free_all(list);
    }
};

struct Received {
    std::string body;
    std::optional<std::int64_t> dateUtc;
    bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& received = *static_cast<Received*>(target);
    const std::size_t length = size * count;
    if (length > MaxPageBytes - received.body.size()) {
        received.tooLarge = true;
        return 0;  // libcurl stops the transfer
    }
    received.body.append(data, length);
    return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& received = *static_cast<Received*>(target);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    if (line.starts_with("HTTP/")) {
        // A status line starts the next response (after a 100 Continue): only the last counts.
        received.body.clear();
        received.dateUtc.reset();
    } else if (StartsWithIgnoringCase(line, "date:")) {
        received.dateUtc = ReadHttpDate(TrimBlanks(line.substr(5)));
    }
    return length;
}

}  // namespace

HttpAnswer SendRequest(const HttpRequest& request) {
    HttpAnswer answer;
    const auto address = CheckedHttpUrl(FromUtf8(request.url));
    if (!address) {
        answer.status = PageStatus::BadUrl;
        return answer;
    }
    EnsureCurlInitialised();
    const std::unique_ptr<CURL, HandleDeleter> handle(curl_easy_init());
    std::unique_ptr<curl_slist, WipingHeaderListDeleter> headers;
    bool listMade = handle != nullptr;
    for (const std::string& line : request.headers) {
        curl_slist* longer = curl_slist_append(headers.get(), line.c_str());
        if (longer == nullptr) {
            listMade = false;
            break;
        }
        headers.release();
        headers.reset(longer);
    }
    if (!listMade) {
        answer.status = PageStatus::InternetFailure;
        return answer;
    }
    CURL* h = handle.get();
    Received received;
    curl_easy_setopt(h, CURLOPT_URL, address->c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxPageBytes));
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &received);
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.basicAuth) {
        curl_easy_setopt(h, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
    }
    const CURLcode result = curl_easy_perform(h);
    long httpStatus = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &httpStatus);
    answer.httpStatus = static_cast<int>(httpStatus);
    answer.dateUtc = received.dateUtc;
    if (received.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        answer.status = PageStatus::OutOfMemory;
    } else if (result == CURLE_BAD_CONTENT_ENCODING) {
        answer.status = PageStatus::CorruptBody;
    } else if (result != CURLE_OK) {
        answer.status = PageStatus::InternetFailure;
    } else {
        answer.status = PageStatus::Complete;
        answer.body = std::move(received.body);
    }
    return answer;
}

}  // namespace gavelon
