// Fetches a 4 MiB page, sent gzip-compressed by a loopback server, with `gavelon-inspect get`
// and with `curl --compressed`, each as a whole process, and prints the ratio of their times.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <zlib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <thread>

#include "ChildProcess.h"
#include "core/Utf8.h"

namespace {

using gavelon::bench::RunProgram;

constexpr std::size_t PageBytes = 4 * 1024 * 1024;
constexpr int Fetches = 20;
constexpr double RatioGoal = 1.5;

// The real item page repeated to 4 MiB, so the compression ratio is a real page's.
std::string MakePage() {
    std::ifstream file(GAVELON_FIXTURE_DIR "/us-2011-fixed-price-130496077314.html",
                       std::ios::binary);
    const std::string item{std::istreambuf_iterator<char>(file), {}};
    if (item.empty()) {
        throw std::runtime_error("cannot read the item page fixture");
    }
    std::string page;
    while (page.size() < PageBytes) {
        page += item;
    }
    page.resize(PageBytes);
    return page;
}

std::string Gzip(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

class PageServer {
public:
    explicit PageServer(std::string compressedPage) : m_body(std::move(compressedPage)) {
        m_server.Get("/page", [this](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(m_body, "application/octet-stream");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~PageServer() {
        m_server.stop();
        m_thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/page"; }

private:
    std::string m_body;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// Keeps each benchmark's time per fetch for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            m_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& prefix) const {
        for (const auto& [name, seconds] : m_seconds) {
            if (name.starts_with(prefix)) {
                return seconds;
            }
        }
        throw std::runtime_error("no result for " + prefix);
    }

private:
    std::map<std::string, double> m_seconds;
};

void FetchRepeatedly(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        RunProgram(command);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string page = MakePage();
    const std::string compressed = Gzip(page);
    PageServer server(compressed);
    std::cout << "page: " << page.size() << " bytes, sent as " << compressed.size()
              << " bytes of gzip" << std::endl;

    const std::vector<std::string> inspect = {GAVELON_INSPECT_PATH, "get", server.Url()};
    const std::vector<std::string> curl = {"curl", "--compressed", "-s",
                                           "-o",   "/dev/null",    server.Url()};
    // A fetch that fails would be quick and make the figure meaningless. The page declares
    // UTF-8, so its text is shorter than its bytes.
    const std::string answer = RunProgram(inspect);
    const std::size_t textLength = gavelon::FromUtf8(page).size();
    if (answer.find("\"status\":0") == std::string::npos ||
        answer.find("\"length\":" + std::to_string(textLength)) == std::string::npos) {
        std::cerr << "gavelon-inspect get did not fetch the whole page: " << answer;
        return 1;
    }

    benchmark::RegisterBenchmark("gavelon-inspect get", FetchRepeatedly, inspect)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(Fetches);
    benchmark::RegisterBenchmark("curl --compressed", FetchRepeatedly, curl)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(Fetches);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double ratio =
        reporter.Seconds("gavelon-inspect get") / reporter.Seconds("curl --compressed");
    std::cout << "time ratio gavelon-inspect get / curl --compressed: " << ratio
              << " (goal: at most " << RatioGoal << ")\n";
    return 0;
}
