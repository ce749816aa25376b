#include "net/HttpAgent.h"

#include <string.h>

#include <atomic>

#include "base/Utf8.h"
#include "net/HttpUrl.h"
#include "net/PageTransfer.h"

namespace gavelon {
namespace {

std::atomic<std::chrono::seconds::rep> receiveTimeoutSeconds{60};
// An "Add to List" waits on the window's thread: no server may hold a page longer than this.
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
    while (result == CURLE_OK && transfer.HttpStatus() == 401) {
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

int Download(const std::wstring& url, std::wstring& page, int& httpStatus) {
    const auto address = CheckedHttpUrl(url);
    if (!address) {
        return PageStatus::BadUrl;
    }
    PageTransfer transfer(*address, std::chrono::seconds(receiveTimeoutSeconds.load()),
                          std::chrono::seconds(deadlineSeconds.load()));
    if (!transfer.Ready()) {
        return PageStatus::InternetFailure;
    }
    CURLcode result = transfer.Perform();
    const bool authorised = Authenticate(transfer, result);
    httpStatus = static_cast<int>(transfer.HttpStatus());
    if (!authorised) {
        return PageStatus::Unauthorized;
    }
    if (transfer.TooLarge() || result == CURLE_FILESIZE_EXCEEDED) {
        return PageStatus::OutOfMemory;
    }
    if (result != CURLE_OK) {
        return PageStatus::InternetFailure;
    }
    return DecodeBody(transfer.Body(), transfer.ContentEncoding(), page);
}

}  // namespace

int GetPage(const std::wstring& url, std::wstring& page, int* httpStatus) {
    page.clear();
    int finalStatus = 0;
    const int status = Download(url, page, finalStatus);
    if (httpStatus != nullptr) {
        *httpStatus = finalStatus;
    }
    return status;
}

void SetReceiveTimeoutForTesting(std::chrono::seconds limit) {
    receiveTimeoutSeconds.store(limit.count());
}

void SetDownloadDeadlineForTesting(std::chrono::seconds limit) {
    deadlineSeconds.store(limit.count());
}

}  // namespace gavelon
