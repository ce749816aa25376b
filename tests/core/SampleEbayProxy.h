#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "SampleEbay.h"
#include "SampleServer.h"

namespace gavelon {

// The sample eBay served on 127.0.0.1 and set as this process's http_proxy for as long as the
// object lives.
class SampleEbayProxy {
public:
    // 2026-12-16 18:00 UTC: where the sample eBay's clock starts unless a test says otherwise.
    static constexpr std::int64_t DefaultStartTime = 1'797'444'000;

    explicit SampleEbayProxy(std::int64_t startTime = DefaultStartTime);
    ~SampleEbayProxy();

    sample::SampleEbay& Pages() { return m_pages; }
    std::int64_t StartTime() const { return m_pages.StartTime(); }
    // "http://127.0.0.1:PORT": where the sample eBay answers plain requests too.
    std::string Origin() const { return m_server.ProxyUrl(); }
    // "host/path?query" of every request so far, in the order they arrived.
    std::vector<std::string> Requests() const;

private:
    sample::SampleEbay m_pages;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    sample::SampleServer m_server;
};

}  // namespace gavelon
