#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "net/AuthenticationPrompt.h"
#include "net/BodyDecoding.h"
#include "net/PageStatus.h"

namespace gavelon {

// Downloads one http or https page with a GET and returns its text in `page` (emptied first).
// The result is a PageStatus code; `httpStatus`, when given, receives the status of the final
// response (0 when none arrived). Nothing is shared between calls, so several threads may
// download at once.
int GetPage(const std::wstring& url, std::wstring& page, int* httpStatus = nullptr);

// What the final response said about itself besides its body.
struct PageAnswer {
    int httpStatus = 0;                   // 0 when no response arrived
    std::optional<std::int64_t> dateUtc;  // its Date header as a UTC instant, when readable
};

// The same download, reporting the final response's status and Date header.
int GetPage(const std::wstring& url, std::wstring& page, PageAnswer& answer);

// How long a download may go without receiving a byte before it fails with InternetFailure;
// 60 seconds unless a test shortens it.
void SetReceiveTimeoutForTesting(std::chrono::seconds limit);

// The certificate authority file that https downloads trust in place of the system's store,
// for tests with a loopback https server; an empty path goes back to the system's store.
void SetTrustedCaFileForTesting(std::string path);
// How long one download may take in all before it fails with InternetFailure, however steadily
// the server sends; two minutes unless a test shortens it.
void SetDownloadDeadlineForTesting(std::chrono::seconds limit);

}  // namespace gavelon
