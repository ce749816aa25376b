/*
 * Provides the servers and socket helpers that the network tests talk to on 127.0.0.1. Both
 * servers take a free port in their constructor, so their addresses are known at once, and both
 * serve on a background thread that their destructor ends and joins. HttpTestServer waits for
 * Start so that routes can be added, while RawServer accepts connections as soon as it is built
 * and hands each to a callback, which uses the free functions to read and write raw bytes.
 */
#include "LoopbackServers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace gavelon::testing_support {
namespace {

constexpr const char* LoopbackHost = "127.0.0.1";

// The path is appended as it is, so it must bring its own leading slash.
std::wstring LoopbackUrl(int port, std::string_view path) {
    const std::string url =
        "http://" + std::string(LoopbackHost) + ":" + std::to_string(port) + std::string(path);
    return std::wstring(url.begin(), url.end());
}

// A socket bound to 127.0.0.1 on a port of the system's choosing; returns its port.
int BindLoopback(int socketFd) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // Port 0 lets the system choose a port; getsockname then overwrites the address with the one
    // really taken, which is why the port is read from it afterwards.
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot bind a loopback socket");
    }
    return ntohs(address.sin_port);
}

}  // namespace

HttpTestServer::HttpTestServer() {
    m_port = m_server.bind_to_any_port(LoopbackHost);
    if (m_port <= 0) {
        throw std::runtime_error("cannot bind the test server");
    }
}

HttpTestServer::~HttpTestServer() {
    m_server.stop();
    // False when Start was never called, and then there is nothing to join.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void HttpTestServer::Start() {
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
}

std::wstring HttpTestServer::Url(std::string_view path) const {
    return LoopbackUrl(m_port, path);
}

RawServer::RawServer(Serve serve) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    m_port = BindLoopback(m_listener);
    if (listen(m_listener, 8) != 0) {
        throw std::runtime_error("cannot listen on a loopback socket");
    }
    // Started last, as the loop uses m_listener from its first step. Connections are served one at
    // a time, so a callback that does not return holds up the next connection and the destructor
    // too.
    m_thread = std::thread([this, serve = std::move(serve)] {
        for (;;) {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0) {
                return;  // the listener was shut down
            }
            serve(connection);
            close(connection);
        }
    });
}

RawServer::~RawServer() {
    // The shutdown wakes the thread out of accept. The descriptor is closed only after the join,
    // or its number could be reused while the thread still accepts on it.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

std::wstring RawServer::Url(std::string_view path) const {
    return LoopbackUrl(m_port, path);
}

std::string ReadRequestHead(int connection) {
    std::string head;
    char c = 0;
    // Reads single bytes so that nothing after the blank line is taken from the connection.
    while (head.find("\r\n\r\n") == std::string::npos && recv(connection, &c, 1, 0) == 1) {
        head += c;
    }
    return head;
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take only part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL
        // turns a write to a closed connection into an error instead of a signal that would end
        // the test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

void WaitForPeerToClose(int connection) {
    char buffer[256];
    while (recv(connection, buffer, sizeof buffer, 0) > 0) {
    }
}

int UnusedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const int port = BindLoopback(probe);
    // The port was bound but never listened on, and is free again after this, so a connection to
    // it is refused.
    close(probe);
    return port;
}

}  // namespace gavelon::testing_support
