#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace gavelon::testing_support {

// An HTTP server on 127.0.0.1 with a port of the system's choosing, serving on its own thread
// until it is destroyed. Routes are added before Start.
class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    httplib::Server& Routes() { return m_server; }
    void Start();
    std::wstring Url(std::string_view path) const;

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// A bare TCP server on 127.0.0.1 for exchanges a regular HTTP server will not make: each
// accepted connection is handed to `serve` in turn and closed afterwards.
class RawServer {
public:
    using Serve = std::function<void(int connection)>;

    explicit RawServer(Serve serve);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int Port() const { return m_port; }
    std::wstring Url(std::string_view path) const;

private:
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
};

// Reads a request up to and including its blank line (or until the peer closes).
std::string ReadRequestHead(int connection);
void SendAll(int connection, std::string_view bytes);
// Blocks until the peer closes the connection.
void WaitForPeerToClose(int connection);

// A port on 127.0.0.1 where nothing listens.
int UnusedPort();

}  // namespace gavelon::testing_support
