#include "net/HttpAgent.h"

#include <string.h>

#include <atomic>

#include "base/Utf8.h"
#include "net/HttpDate.h"
#include "net/HttpUrl.h"
#include "net/PageTransfer.h"
#include "net/TransferAbandon.h"

namespace gavelon {
namespace {

std::atomic<std::chrono::seconds::rep> receiveTimeoutSeconds{60};
// A server that trickles bytes never falls silent, but may hold a read no longer than this.
std::atomic<std::chrono::seconds::rep> deadlineSeconds{120};

// Overwrites the credentials before their memory is given back.
void Wipe(Credentials& credentials) {
    for (std::string* text : {&credentials.user, &credentials.password}) {
        explicit_bzero(text->data(), text->size());
        text->clear();
    }
}

// Sends the request again as long as the server answers 401 and the prompt gives
// credentials. False when the prompt is missing or cancelled.
bool Authenticate(PageTransfer& transfer, CURLcode& result) {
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

int Download(const std::wstring& url, std::wstring& page, PageAnswer& answer) {
    const auto address = CheckedHttpUrl(url);
    if (!address) {
        return PageStatus::BadUrl;
    }
    if (TransfersAbandoned()) {
        return PageStatus::InternetFailure;
    }
    PageTransfer transfer(*address, std::chrono::seconds(receiveTimeoutSeconds.load()),
                          std::chrono::seconds(deadlineSeconds.load()));
    if (!transfer.Ready()) {
        return PageStatus::InternetFailure;
    }
    CURLcode result = transfer.Perform();
    const bool authorised = Authenticate(transfer, result);
    answer.httpStatus = static_cast<int>(transfer.HttpStatus());
    answer.dateUtc = ReadHttpDate(transfer.DateHeader());
    if (!authorised) {
        return PageStatus::Unauthorized;
    }
    if (transfer.TooLarge() || result == CURLE_FILESIZE_EXCEEDED) {
        return PageStatus::OutOfMemory;
    }
    if (result != CURLE_OK) {
        return PageStatus::InternetFailure;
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

int GetPage(const std::wstring& url, std::wstring& page, PageAnswer& answer) {
    page.clear();
    answer = PageAnswer{};
    return Download(url, page, answer);
}

void SetReceiveTimeoutForTesting(std::chrono::seconds limit) {
    receiveTimeoutSeconds.store(limit.count());
}

void SetDownloadDeadlineForTesting(std::chrono::seconds limit) {
    deadlineSeconds.store(limit.count());
}

}  // namespace gavelon
