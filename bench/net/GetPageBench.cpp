// Fetches a 4 MiB page, sent gzip-compressed by a loopback server, with `gavelon-inspect get`
// and with `curl --compressed`, each as a whole process, and prints the ratio of their times.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "SmokeRun.h"
#include "base/Utf8.h"

namespace {

using gavelon::bench::RunProgram;

constexpr std::size_t PageBytes = 4 * 1024 * 1024;
// 25 fetches by each program, or one in a smoke run.
const int Fetches = gavelon::SmokeIterations(25);
constexpr double RatioGoal = 1.5;

// The real item page repeated to 4 MiB, so the compression ratio is a real page's.
std::string MakePage() {
    std::ifstream file(GAVELON_FIXTURE_DIR "/us-2011-fixed-price-130496077314.html",
                       std::ios::binary);
    const std::string item{std::istreambuf_iterator<char>(file), {}};
    // An empty item would also keep the loop below from ever ending, as the page would not grow.
    if (item.empty()) {
        throw std::runtime_error("cannot read the item page fixture");
    }
    std::string page;
    while (page.size() < PageBytes) {
        page += item;
    }
    // Cuts the last copy short, so the page is exactly PageBytes long.
    page.resize(PageBytes);
    return page;
}

std::string Gzip(const std::string& data) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own,
    // to match the Content-Encoding the server sends.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single deflate call with Z_FINISH complete the stream; the
    // string is then cut to the bytes written.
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
        // The body was compressed beforehand, so the fetch times hold no compression work. The
        // handler runs on the server's threads and only reads m_body, which stays unchanged after
        // construction.
        m_server.Get("/page", [this](const httplib::Request&, httplib::Response& response) {
            response.set_header("Content-Encoding", "gzip");
            response.set_content(m_body, "application/octet-stream");
        });
        // Binding here, before the thread starts, means the port is known and Url is right as soon
        // as the constructor returns.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~PageServer() {
        // Stopping comes first, because it ends the listening call the thread is in; join would
        // otherwise wait forever.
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

// Takes a copy to sort, and needs at least one value. Of 25 values it returns the 13th smallest;
// of an even count, the upper of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Wall time of the whole process, from its start to its exit. A command that fails throws, so it
// never counts as a quick fetch.
double SecondsToRun(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    RunProgram(command);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two programs take turns, so that both meet the same load from other processes on the
// machine; the medians shrug off the odd slow start.
void FetchInTurns(benchmark::State& state, const std::vector<std::string>& inspect,
                  const std::vector<std::string>& curl) {
    std::vector<double> inspectSeconds;
    std::vector<double> curlSeconds;
    for (auto _ : state) {
        inspectSeconds.push_back(SecondsToRun(inspect));
        curlSeconds.push_back(SecondsToRun(curl));
    }
    const double inspectMedian = Median(inspectSeconds);
    const double curlMedian = Median(curlSeconds);
    state.counters["inspect_ms"] = inspectMedian * 1000;
    state.counters["curl_ms"] = curlMedian * 1000;
    // Medians of 60 ms and 50 ms give 1.2, within the goal.
    state.counters["ratio"] = inspectMedian / curlMedian;
    std::cout << "median time ratio gavelon-inspect get / curl --compressed: "
              << inspectMedian / curlMedian << " (goal: at most " << RatioGoal << ")\n";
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
    // Counted in wide characters after decoding, the measure the tool's reported length is
    // compared with.
    const std::size_t textLength = gavelon::FromUtf8(page).size();
    if (answer.find("\"status\":0") == std::string::npos ||
        answer.find("\"length\":" + std::to_string(textLength)) == std::string::npos) {
        std::cerr << "gavelon-inspect get did not fetch the whole page: " << answer;
        return 1;
    }

    // Registered at run time because the commands hold the port, known only once the server is
    // bound. Real time is used since the work happens in child processes, whose CPU time is not
    // this process's. The fixed count sets how many pairs of fetches the medians rest on; the time
    // reported per iteration covers both programs together.
    benchmark::RegisterBenchmark("gavelon-inspect get, then curl --compressed", FetchInTurns,
                                 inspect, curl)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(Fetches);
    gavelon::ErrorNoting<benchmark::ConsoleReporter> reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.ExitStatus();
}
