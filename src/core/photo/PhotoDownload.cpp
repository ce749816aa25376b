/*
 * Refuses an unfit address before any request goes out, then passes on only a complete answer with
 * a 2xx status and a body: an empty 204 gives nullopt.
 */
#include "core/photo/PhotoDownload.h"

#include "net/HttpRequest.h"
#include "net/HttpUrl.h"
#include "net/PageStatus.h"

namespace gavelon {

std::optional<std::string> FetchPhoto(const std::string& address) {
    if (!CarriesSecretsSafely(address)) {
        return std::nullopt;
    }
    HttpAnswer answer = SendRequest({.url = address, .maxBodyBytes = MaxPhotoBytes});
    if (answer.status != PageStatus::Complete || answer.httpStatus < 200 ||
        answer.httpStatus >= 300 || answer.body.empty()) {
        return std::nullopt;
    }
    return std::move(answer.body);
}

}  // namespace gavelon
