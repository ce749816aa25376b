#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "SampleEbay.h"
#include "TestCertificates.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace gavelon::sample {

// Serves a SampleEbay over HTTP on 127.0.0.1 as a proxy: requests come with absolute URLs
// ("GET http://cgi.ebay.com/ws/...") and are answered for the host they name; plain requests
// are answered for their Host header.
class SampleServer {
public:
    // Called once per request with a line such as "GET http://cgi.ebay.com/... -> 200 (5123
    // bytes)"; it may run on several server threads at once.
    using RequestLog = std::function<void(const std::string& line)>;

    explicit SampleServer(const SampleEbay& pages, RequestLog log = nullptr);
    // The same over https with the given certificate, for plain (not proxy) requests.
    SampleServer(const SampleEbay& pages, const TestCertificates& certificates,
                 RequestLog log = nullptr);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // Listens on 127.0.0.1:`port` (0 = a free port) on a thread of its own; the port, or -1
    // when it cannot listen.
    int Start(int port = 0);
    // Ends answers that are still waiting out a delay, and stops listening.
    void Stop();

    // "http://127.0.0.1:PORT", for http_proxy.
    std::string ProxyUrl() const;

private:
    void Route();
    void Handle(const httplib::Request& request, httplib::Response& response);
    // False when the server stops during the wait.
    bool WaitOut(std::chrono::milliseconds delay);

    const SampleEbay& m_pages;
    RequestLog m_log;
    std::string m_scheme = "http://";
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_listener;
    int m_port = -1;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
};

}  // namespace gavelon::sample
