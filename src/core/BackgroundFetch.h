#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/HttpAgent.h"

namespace gavelon {

// One download handed to a worker thread. The worker writes only Page and the two statuses;
// the waiting thread reads them after the worker has ended.
struct PageRequest {
    std::wstring Url;
    std::wstring Page;
    int Status = 0;                       // the HTTP agent's status code
    int HttpStatus = 0;                   // the final response's HTTP status; 0 when none arrived
    std::optional<std::int64_t> DateUtc;  // the final response's Date header, UTC
};

// The worker's work: one GetPage of the request's Url into its Page. A download that runs out
// of memory ends as a failed one with an empty Page.
void PageRequestThreadProc(PageRequest& request);

// Downloads `url` on a worker thread while the calling thread waits in slices of at most
// 10 ms and runs PumpMessages between them, so its window stays responsive without spinning a
// core. The wait ends only with the download, which the HTTP agent's time-outs bound.
// `httpStatus`, when given, receives the final response's HTTP status (0 when none).
std::wstring FetchPageInBackground(const std::wstring& url, int* httpStatus = nullptr);

// The same, reporting the final response's status and Date header in `answer`.
std::wstring FetchPageInBackground(const std::wstring& url, PageAnswer& answer);

}  // namespace gavelon
