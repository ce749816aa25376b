#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/AuthenticationPrompt.h"
#include "net/BodyDecoding.h"
#include "net/PageStatus.h"
#include "net/TransferRules.h"

namespace gavelon {

// Downloads one http or https page with a GET, following redirects and asking the
// authentication prompt after a 401, and returns its text in `page` (emptied first).
// The result is a PageStatus code; `httpStatus`, when given, receives the status of the final
// response (0 when none arrived). Nothing is shared between calls, so several threads may
// download at once.
int GetPage(const std::wstring& url, std::wstring& page, int* httpStatus = nullptr);

// What the final response said about itself besides its body.
struct PageAnswer {
    int httpStatus = 0;                   // 0 when no response arrived
    std::optional<std::int64_t> dateUtc;  // its Date header as a UTC instant, when readable
    // How long its Retry-After asked to wait, in seconds from its arrival (ReadRetryAfter);
    // nullopt without one.
    std::optional<std::int64_t> retryAfterSeconds;
};

// The same download, reporting the final response's status and Date header; `onStatusLine` as
// TransferRequest's.
int GetPage(const std::wstring& url, std::wstring& page, PageAnswer& answer,
            const std::function<void()>& onStatusLine = {});

}  // namespace gavelon
