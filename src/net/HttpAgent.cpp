#include "net/HttpAgent.h"

#include <string.h>

#include "base/Utf8.h"
#include "net/HttpDate.h"
#include "net/HttpUrl.h"
#include "net/Transfer.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

// The whole request header block. Sent as it stands, libcurl adds no Accept of its own; the
// body comes as sent and DecodeBody inflates it.
// clang-format off
const std::string PageHeaderLines[] = {
    "Accept: text/*",
    "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)",
    "Accept-Language: en-us",
    "Accept-Encoding: gzip,deflate",
    "Cache-Control: no-cache",
    "Pragma: no-cache",
};
// clang-format on

// Overwrites the credentials before their memory is given back.
void Wipe(Credentials& credentials) {
    for (std::string* text : {&credentials.user, &credentials.password}) {
        explicit_bzero(text->data(), text->size());
        text->clear();
    }
}

// Sends the request again as long as the server answers 401 and the prompt gives
// credentials. False when the prompt is missing or cancelled.
bool Authenticate(Transfer& transfer, CURLcode& result) {
    while (result == CURLE_OK && transfer.HttpStatus() == 401 && !TransfersAbandoned()) {
        const auto prompt = CurrentAuthenticationPrompt();
        if (!prompt) {
            return false;
        }
        // After a redirect the server that asks is not the one first addressed.
        const std::string asking = transfer.EffectiveUrl();
        std::optional<Credentials> credentials = prompt->Ask(FromUtf8(asking));
        if (!credentials) {
            return false;
        }
        transfer.UseCredentials(*credentials, asking);
        Wipe(*credentials);
        result = transfer.Perform();
    }
    return true;
}

int Download(const std::wstring& url, std::wstring& page, PageAnswer& answer,
             const std::function<void()>& onStatusLine) {
    const auto address = CheckedHttpUrl(url);
    if (!address) {
        return PageStatus::BadUrl;
    }
    if (TransfersAbandoned()) {
        return PageStatus::InternetFailure;
    }
    Transfer transfer({.address = *address,
                       .headerLines = PageHeaderLines,
                       .followRedirects = true,
                       .rawBody = true,
                       .onStatusLine = onStatusLine});
    if (!transfer.Ready()) {
        return PageStatus::InternetFailure;
    }
    CURLcode result = transfer.Perform();
    const bool authorised = Authenticate(transfer, result);
    answer.httpStatus = static_cast<int>(transfer.HttpStatus());
    answer.dateUtc = ReadHttpDate(transfer.DateHeader());
    answer.retryAfterSeconds = ReadRetryAfter(transfer.RetryAfterHeader(), answer.dateUtc);
    if (!authorised) {
        return PageStatus::Unauthorized;
    }
    if (const int status = transfer.StatusOf(result); status != PageStatus::Complete) {
        return status;
    }
    return DecodeBody(transfer.Body(), transfer.ContentEncoding(), page, transfer.ContentType());
}

}  // namespace

int GetPage(const std::wstring& url, std::wstring& page, int* httpStatus) {
    PageAnswer answer;
    const int status = GetPage(url, page, answer);
    if (httpStatus != nullptr) {
        *httpStatus = answer.httpStatus;
    }
    return status;
}

int GetPage(const std::wstring& url, std::wstring& page, PageAnswer& answer,
            const std::function<void()>& onStatusLine) {
    page.clear();
    answer = PageAnswer{};
    return Download(url, page, answer, onStatusLine);
}

}  // namespace gavelon
