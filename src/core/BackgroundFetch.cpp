/*
 * Downloads a page on a worker thread while the caller keeps handling its window messages. The
 * request lives on the caller's stack; a promise signals that the worker has filled it, and only
 * then are its fields read.
 */
#include "core/BackgroundFetch.h"

#include <chrono>
#include <future>
#include <new>
#include <thread>

#include "core/MessagePump.h"
#include "net/HttpAgent.h"

namespace gavelon {

namespace {

constexpr std::chrono::milliseconds WaitSlice{10};

}  // namespace

// An exception leaving a thread's function would end the program, so running out of memory becomes
// a status here.
void PageRequestThreadProc(PageRequest& request) {
    try {
        PageAnswer answer;
        request.Status = GetPage(request.Url, request.Page, answer);
        request.HttpStatus = answer.httpStatus;
        request.DateUtc = answer.dateUtc;
    } catch (const std::bad_alloc&) {
        request.Page.clear();
        request.Status = PageStatus::OutOfMemory;
    }
}

std::wstring FetchPageInBackground(const std::wstring& url, int* httpStatus) {
    PageAnswer answer;
    std::wstring page = FetchPageInBackground(url, answer);
    if (httpStatus != nullptr) {
        *httpStatus = answer.httpStatus;
    }
    return page;
}

std::wstring FetchPageInBackground(const std::wstring& url, PageAnswer& answer) {
    PageRequest request;
    request.Url = url;
    std::promise<void> finished;
    const std::future<void> done = finished.get_future();
    // The signal comes after the last write to `request`, so the waiting thread sees all of its
    // fields complete.
    std::thread worker([&request, &finished] {
        PageRequestThreadProc(request);
        finished.set_value();
    });
    // The worker writes into `request` on this stack: even when a dispatched handler throws,
    // the download has to end before this frame goes.
    struct JoinOnExit {
        std::thread& thread;
        ~JoinOnExit() { thread.join(); }
    } joinOnExit{worker};
    while (done.wait_for(WaitSlice) != std::future_status::ready) {
        PumpMessages();
    }
    answer.httpStatus = request.HttpStatus;
    answer.dateUtc = request.DateUtc;
    // The move is spelled out because a member of a local is not moved by itself on return.
    return std::move(request.Page);
}

}  // namespace gavelon
