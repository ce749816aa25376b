/*
 * Sends one web service request and gathers the outcome in an HttpAnswer. The address is checked
 * first, then whether transfers have been abandoned, and only then is a Transfer set up and
 * performed. Each early return leaves the HTTP status at 0 and the body empty.
 */
#include "net/HttpRequest.h"

#include "base/Utf8.h"
#include "net/HttpDate.h"
#include "net/HttpUrl.h"
#include "net/PageStatus.h"
#include "net/Transfer.h"
#include "net/TransferAbandon.h"

namespace gavelon {

HttpAnswer SendRequest(const HttpRequest& request) {
    HttpAnswer answer;
    const auto address = CheckedHttpUrl(FromUtf8(request.url));
    if (!address) {
        answer.status = PageStatus::BadUrl;
        return answer;
    }
    if (TransfersAbandoned()) {
        answer.status = PageStatus::InternetFailure;
        return answer;
    }
    Transfer transfer({.address = *address,
                       .method = request.method,
                       .headerLines = request.headers,
                       .body = request.body,
                       .basicAuth = request.basicAuth ? &*request.basicAuth : nullptr,
                       .maxBodyBytes = request.maxBodyBytes,
                       .onStatusLine = request.onStatusLine});
    if (!transfer.Ready()) {
        answer.status = PageStatus::InternetFailure;
        return answer;
    }
    const CURLcode result = transfer.Perform();
    // The status and date are read before the result is judged, so a transfer that fails after its
    // headers arrived can still report them. The body is handed over only when complete.
    answer.httpStatus = static_cast<int>(transfer.HttpStatus());
    answer.dateUtc = ReadHttpDate(transfer.DateHeader());
    answer.status = transfer.StatusOf(result);
    if (answer.status == PageStatus::Complete) {
        answer.body = transfer.TakeBody();
    } else {
        answer.failure = curl_easy_strerror(result);
    }
    return answer;
}

}  // namespace gavelon
