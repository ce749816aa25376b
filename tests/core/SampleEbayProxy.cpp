/*
 * Serves the sample eBay locally, routes this process's plain http requests to it through the
 * environment, and keeps each request's address for tests to look up.
 */
#include "SampleEbayProxy.h"

#include <cstdlib>
#include <stdexcept>

namespace gavelon {

namespace {

// "GET http://host/target -> 200 (...)" -> "host/target"
std::string AskedAddress(const std::string& line) {
    const std::size_t start = line.find("http://") + 7;
    return line.substr(start, line.find(' ', start) - start);
}

}  // namespace

SampleEbayProxy::SampleEbayProxy(std::int64_t startTime)
    : m_pages(startTime), m_server(m_pages, [this](const std::string& line) {
          const std::lock_guard lock(m_mutex);
          m_requests.push_back(AskedAddress(line));
      }) {
    if (m_server.Start() < 0) {
        throw std::runtime_error("the sample eBay cannot listen on 127.0.0.1");
    }
    setenv("http_proxy", m_server.ProxyUrl().c_str(), 1);
    // A host listed here would bypass the proxy and go unrecorded.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

SampleEbayProxy::~SampleEbayProxy() {
    m_server.Stop();
    unsetenv("http_proxy");
}

std::vector<std::string> SampleEbayProxy::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

}  // namespace gavelon
