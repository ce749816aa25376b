/*
 * Puts a SampleEbay behind an httplib server and acts out the slow, broken or endless answers it
 * asks for. Both constructors route GET and POST to Handle, which turns the request into a
 * SampleRequest, gets a SampleResponse from the pages, logs it and then sends it in the manner its
 * transfer field names. Handlers run on the library's threads, apart from the listener thread that
 * Start makes. They share m_stopping, guarded by m_mutex, through which Stop wakes those that are
 * waiting.
 */
#include "SampleServer.h"

#include <httplib.h>

#include "AlertReceiver.h"
#include "Misbehaviour.h"

namespace gavelon::sample {

namespace {

// A proxy request names its host in the target; split "http://host/path?query".
SampleRequest ToSampleRequest(const httplib::Request& request) {
    SampleRequest asked{.host = request.get_header_value("Host"),
                        .target = request.target,
                        .method = request.method,
                        .authorization = request.get_header_value("Authorization"),
                        .marketplace = request.get_header_value("X-EBAY-C-MARKETPLACE-ID"),
                        .body = request.body};
    const std::string& target = request.target;
    constexpr std::string_view scheme = "http://";
    if (target.rfind(scheme, 0) == 0) {
        const std::size_t slash = target.find('/', scheme.size());
        if (slash == std::string::npos) {
            asked.host = target.substr(scheme.size());
            asked.target = "/";
        } else {
            asked.host = target.substr(scheme.size(), slash - scheme.size());
            asked.target = target.substr(slash);
        }
    }
    return asked;
}

}  // namespace

// The pages are held by reference, so they must outlive the server.
SampleServer::SampleServer(const SampleEbay& pages, RequestLog log)
    : m_pages(pages), m_log(std::move(log)), m_server(std::make_unique<httplib::Server>()) {
    Route();
}

SampleServer::SampleServer(const SampleEbay& pages, const TestCertificates& certificates,
                           RequestLog log)
    : m_pages(pages),
      m_log(std::move(log)),
      m_scheme("https://"),
      m_server(std::make_unique<httplib::SSLServer>(certificates.CertificateFile().c_str(),
                                                    certificates.KeyFile().c_str())) {
    Route();
}

void SampleServer::Route() {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    m_server->Get(".*", handle);
    m_server->Post(".*", handle);
}

SampleServer::~SampleServer() {
    // The listener must be joined before the members go: destroying a joinable std::thread ends
    // the program.
    Stop();
}

int SampleServer::Start(int port) {
    // Binding happens here, before the thread starts, so that the caller learns the real port or
    // the failure at once.
    m_port = port == 0 ? m_server->bind_to_any_port("127.0.0.1")
                       : (m_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (m_port < 0) {
        return -1;
    }
    m_listener = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the loop runs would be lost, and the join in Stop would wait for ever.
    while (!m_server->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return m_port;
}

void SampleServer::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, so that a waiter cannot miss the notice between testing the flag and
        // going to sleep. The flag is not set back, so a later WaitOut returns false at once.
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server->stop();
    // Makes a second Stop harmless, as when the destructor follows an explicit call, and a Stop
    // without a Start too.
    if (m_listener.joinable()) {
        m_listener.join();
    }
}

std::string SampleServer::ProxyUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

bool SampleServer::WaitOut(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    // wait_for returns the flag's value: false when the time ran out, which makes this true, and
    // true when the server is stopping.
    return !m_stopped.wait_for(lock, delay, [this] { return m_stopping; });
}

void SampleServer::Handle(const httplib::Request& request, httplib::Response& response) {
    // Alerts are taken out first and do not reach the pages.
    if (const std::optional<std::string> received = ReceivedAlert(request)) {
        if (m_log) {
            m_log(*received);
        }
        response.status = 200;
        response.set_content(R"({"id":"sample-ebay","event":"message"})", "application/json");
        return;
    }
    const SampleRequest asked = ToSampleRequest(request);
    const SampleResponse answer = m_pages.Respond(asked);
    // Logged before any waiting, so a held or delayed answer shows in the log as soon as its
    // request comes in.
    if (m_log) {
        m_log(request.method + " " + m_scheme + asked.host + asked.target + " -> " +
              std::to_string(answer.status) + " (" + std::to_string(answer.body.size()) + " bytes" +
              (answer.contentEncoding.empty() ? "" : ", " + answer.contentEncoding) +
              (answer.delay.count() > 0 ? ", after " + std::to_string(answer.delay.count()) + " ms"
                                        : "") +
              ")");
    }
    if (answer.transfer == Transfer::NeverAnswered) {
        // Holds the connection and a server thread until Stop, or for a day at most.
        WaitOut(std::chrono::hours(24));
        response.status = 503;
        return;
    }
    // This delay comes before the status and header lines; bodyDelay, further down, comes between
    // them and the body.
    if (answer.delay.count() > 0 && !WaitOut(answer.delay)) {
        response.status = 503;
        return;
    }
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) {
        response.set_header(name, value);
    }
    if (!answer.contentEncoding.empty()) {
        response.set_header("Content-Encoding", answer.contentEncoding);
    }
    if (!answer.location.empty()) {
        response.set_header("Location", answer.location);
    }
    if (!answer.date.empty()) {
        response.set_header("Date", answer.date);
    }
    if (answer.transfer == Transfer::Streamed) {
        // The library calls the provider again until streamedBytes have gone out, so each call may
        // write just one piece of filler and no large body is held in memory.
        response.set_content_provider(answer.streamedBytes, answer.contentType,
                                      [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                          const std::string_view filler = FillerText();
                                          return sink.write(filler.data(),
                                                            std::min(length, filler.size()));
                                      });
        return;
    }
    if (answer.transfer == Transfer::Chunked) {
        response.set_chunked_content_provider(
            answer.contentType,
            [total = answer.streamedBytes](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                const std::string_view filler = FillerText();
                return sink.write(filler.data(),
                                  std::min<std::uint64_t>(total - offset, filler.size()));
            });
        return;
    }
    if (answer.body.empty()) {
        response.set_content("", answer.contentType);
        return;
    }
    // A content provider with a known length: the body goes out as it is, with Content-Length,
    // and the library does not compress it again. A provider that gives up closes the
    // connection before the announced length is reached.
    auto body = std::make_shared<const std::string>(answer.body);
    // For a body of 1000 bytes, CutInHalf announces 1000 and sends 500, while ShortOfLength
    // announces 2000 and sends 1000. Otherwise the two numbers are equal.
    const std::size_t sent =
        answer.transfer == Transfer::CutInHalf ? body->size() / 2 : body->size();
    const std::size_t announced =
        answer.transfer == Transfer::ShortOfLength ? body->size() + 1000 : body->size();
    // The provider runs after Handle returns, so it shares ownership of the body and copies the
    // other values.
    response.set_content_provider(
        announced, answer.contentType,
        [this, body, sent, bodyDelay = answer.bodyDelay](std::size_t offset, std::size_t length,
                                                         httplib::DataSink& sink) {
            // The header lines are out by the time the body is asked for.
            if (offset == 0 && bodyDelay.count() > 0 && !WaitOut(bodyDelay)) {
                return false;
            }
            // Once offset reaches sent with more still announced, this returns false, and that is
            // what breaks the connection off. A complete body is not asked for beyond its length.
            return offset < sent &&
                   sink.write(body->data() + offset, std::min(length, sent - offset));
        });
}

}  // namespace gavelon::sample
