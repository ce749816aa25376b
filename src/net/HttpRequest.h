#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/AuthenticationPrompt.h"
#include "net/BodyDecoding.h"

namespace gavelon {

// One request to a web service (eBay's API) on the same rules as the pages (TransferRules.h):
// abandoned at close, two minutes in all, 60 seconds without a byte. Redirects are not
// followed and no prompt is asked.
struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url{};
    std::vector<std::string> headers{};      // whole lines: "Name: value"
    std::string body{};                      // sent with a POST
    std::optional<Credentials> basicAuth{};  // sent as HTTP Basic
    // A longer body is refused with PageStatus::OutOfMemory; at most MaxPageBytes.
    std::size_t maxBodyBytes = MaxPageBytes;
    // As TransferRequest's.
    std::function<void()> onStatusLine{};
};

struct HttpAnswer {
    int status = 0;      // a PageStatus code; Complete when a whole response arrived
    int httpStatus = 0;  // 0 when none arrived
    std::string body{};  // the bytes as sent, after gzip/deflate decoding; UTF-8 for JSON
    std::optional<std::int64_t> dateUtc{};  // the response's Date header, when readable
    // libcurl's words for a transfer that failed; empty when a whole response arrived.
    std::string failure{};
};

// Nothing is shared between calls, so several threads may send at once. Neither the request
// nor the answer is written anywhere.
HttpAnswer SendRequest(const HttpRequest& request);

}  // namespace gavelon
