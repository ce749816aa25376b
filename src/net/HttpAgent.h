#pragma once

#include <chrono>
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

// How long a download may go without receiving a byte before it fails with InternetFailure;
// 60 seconds unless a test shortens it.
void SetReceiveTimeoutForTesting(std::chrono::seconds limit);

// How long one download may take in all before it fails with InternetFailure, however steadily
// the server sends; two minutes unless a test shortens it.
void SetDownloadDeadlineForTesting(std::chrono::seconds limit);

}  // namespace gavelon
