// sample-ebay: a stand-in for eBay's servers on this computer. Point the program at it with
// http_proxy=http://127.0.0.1:PORT and it answers the item pages, the official time page and a
// few item numbers that behave in set ways. With --https, items in today's layout redirect to
// their https pages, served under a test certificate made at start.
#include <pthread.h>
#include <signal.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleEbay.h"
#include "SampleItems.h"
#include "SampleOptions.h"
#include "SampleServer.h"
#include "TestCertificates.h"
#include "WallClock.h"
#include "base/EbayTimePage.h"
#include "base/SiteTable.h"
#include "base/SystemClock.h"
#include "base/Utf8.h"

namespace {

using namespace gavelon::sample;

// The first matching rule gives an item its text, so the order matters: a rising bid hides the way
// the item is served, and special serving hides its layout and end time. `endsAfter` is in seconds
// from the start, so 600 reads "ends 10 minutes after the start".
std::string Describe(const SampleItem& item, int bidRiseSeconds) {
    if (item.bidRises) {
        const std::string rising =
            "bid rises by 1.00 with one more bid every " + std::to_string(bidRiseSeconds) + " s";
        return item.endsAfter < 3600 ? rising + ", ends " + std::to_string(item.endsAfter / 60) +
                                           " minutes after the start with bids: sold"
                                     : rising;
    }
    // Without a default case, compilers can warn when a new Serving value has no text here. Normal
    // leaves the switch, so that the item is described by its layout and end instead.
    switch (item.serving) {
        case Serving::Slow:
            return "answers after 5 seconds";
        case Serving::Gzip:
            return "gzip-compressed page";
        case Serving::NotFound:
            return "HTTP 404";
        case Serving::Invalid:
            return "invalid item";
        case Serving::Removed:
            return "removed item";
        case Serving::ClosedMidBody:
            return "connection closed halfway through the page";
        case Serving::ShortBody:
            return "Content-Length 1000 bytes longer than the page";
        case Serving::RedirectLoop:
            return "redirects to itself for ever";
        case Serving::NeverAnswers:
            return "never answers";
        case Serving::Huge:
            return "200 MB page";
        case Serving::HugeUnannounced:
            return "200 MB page in chunks, without Content-Length";
        case Serving::GzipBomb:
            return "gzip body inflating to 8 GiB";
        case Serving::InvalidUtf8:
            return "name with bytes that are not UTF-8";
        case Serving::BinaryNoise:
            return "1 MiB of random bytes";
        case Serving::Normal:
            break;
    }
    // Must come before the end-time tests below: an ended auction has a negative `endsAfter`,
    // which would also pass the test for less than an hour.
    if (item.layout == Layout::Today) {
        return item.endsAfter < 0   ? "today's layout, ended auction"
               : item.bidCents >= 0 ? "today's layout, auction with bids and Buy It Now"
                                    : "today's layout, fixed price with free shipping";
    }
    if (item.endsIn2037) {
        return "ends in 2037";
    }
    if (item.endsAfter < 3600) {
        return "ends a few minutes after the start (alert)";
    }
    if (item.reserve == Reserve::NotMet) {
        return "reserve not met";
    }
    if (item.purchases) {
        return "purchases listing";
    }
    return item.layout == Layout::Current ? "current layout" : "classic layout";
}

// The host names of the items' https pages, which the test certificate must name.
std::vector<std::string> HttpsHostNames() {
    std::vector<std::string> names;
    for (const gavelon::SiteInfo& site : gavelon::SiteTable) {
        names.push_back("www." + gavelon::ToUtf8(site.Domain) + ".localhost");
    }
    return names;
}

}  // namespace

// Returns 2 for bad options, 1 when a server or the certificate cannot be set up, and 0 after a
// stop by signal. The pages are set up first, then the plain server starts, then the https one if
// asked for; the main thread then only waits for a signal.
int main(int argc, char** argv) {
    const auto options = ParseSampleOptions(argc, argv);
    if (!options) {
        std::cerr << SampleUsage;
        return 2;
    }
    // The signals are taken by sigwait below, so every thread started from here must block them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it has to be set before a server starts one. A blocked
    // signal stays pending, so a SIGTERM that comes during the setup is not lost but ends the wait
    // below at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // The pages get their starting time once, here, and the options are applied before any server
    // can answer a request from them.
    SampleEbay pages(gavelon::SystemUtcNow());
    pages.Api().SetFault(options->apiFault);
    pages.Api().SetQuota(options->apiQuota);
    pages.Moments().SetBidRiseSeconds(options->bidRiseSeconds);
    if (options->timePageNeverAnswers) {
        pages.SetPage(gavelon::ToUtf8(gavelon::EbayTimePageHost),
                      gavelon::ToUtf8(gavelon::EbayTimePagePathAndQuery),
                      {.transfer = Transfer::NeverAnswered});
    }
    // Shared by the log callbacks of both servers and by this thread, so that lines do not mix. It
    // is declared before the servers because their callbacks hold a reference to it, and locals
    // are destroyed in reverse order.
    std::mutex outputMutex;
    SampleServer server(pages, [&outputMutex](const std::string& line) {
        const std::lock_guard lock(outputMutex);
        std::cout << line << std::endl;
    });
    // Gives the port that is listening, or a negative number on failure. The messages below print
    // this result and not the option.
    const int listening = server.Start(options->port);
    if (listening < 0) {
        std::cerr << "sample-ebay: cannot listen on 127.0.0.1:" << options->port << '\n';
        return 1;
    }
    // The item pages name their photos on this server, which a program reaches over plain
    // http only because it is on the same computer.
    pages.NamePhotosAt(server.ProxyUrl());
    // With --https, today's items move to https pages under a certificate made for this run.
    std::unique_ptr<TestCertificates> certificates;
    // Declared after the certificates, so it is destroyed before them and their temporary folder
    // stays until the https server is gone.
    std::unique_ptr<SampleServer> httpsServer;
    if (options->https) {
        // The constructor throws when openssl is missing or fails. Catching it here turns that
        // into a message and exit code 1 instead of a terminated program.
        try {
            certificates = std::make_unique<TestCertificates>(HttpsHostNames());
        } catch (const std::exception& error) {
            std::cerr << "sample-ebay: " << error.what() << '\n';
            return 1;
        }
        httpsServer = std::make_unique<SampleServer>(pages, *certificates,
                                                     [&outputMutex](const std::string& line) {
                                                         const std::lock_guard lock(outputMutex);
                                                         std::cout << line << std::endl;
                                                     });
        // No port is passed, so the number is known only once the server has started. That is why
        // the redirect is set afterwards, when there is a server for it to lead to.
        const int httpsPort = httpsServer->Start();
        if (httpsPort < 0) {
            std::cerr << "sample-ebay: cannot listen for https on 127.0.0.1\n";
            return 1;
        }
        pages.RedirectTodayItemsToHttps(httpsPort);
        // Held to the end of this if block, and released before the next block locks the same
        // mutex, which a thread must not lock twice.
        const std::lock_guard lock(outputMutex);
        std::cout << "today's items redirect to https://www.DOMAIN.localhost:" << httpsPort
                  << "/itm/NUMBER\ntrust its test authority: " << certificates->CaFile() << "\n";
    }
    {
        // The braces around this block release the lock before the wait for a signal. Held any
        // longer, it would stop every server thread at its first log line.
        const std::lock_guard lock(outputMutex);
        std::cout << "sample-ebay listening on 127.0.0.1:" << listening << "\n"
                  << "use it with: http_proxy=" << server.ProxyUrl() << "\n"
                  << "Browse API: GAVELON_EBAY_API=" << server.ProxyUrl()
                  << " GAVELON_EBAY_CLIENT_ID=" << SampleClientId
                  << " GAVELON_EBAY_CLIENT_SECRET=<the made-up secret in BrowseApi.h>\n"
                  << "alerts: ntfy at " << server.ProxyUrl() << "/ntfy/TOPIC, a webhook at "
                  << server.ProxyUrl() << "/webhook\n"
                  << "item numbers:\n";
        for (const SampleItem& item : SampleItems()) {
            std::cout << "  " << item.number << "  " << Describe(item, options->bidRiseSeconds)
                      << '\n';
        }
        // The lines above end in '\n', which does not flush by itself. Without this, a reader on a
        // pipe might not see the port and the item numbers while the program waits.
        std::cout << std::flush;
    }
    int signal = 0;
    // Blocks until one of the two signals arrives and takes it without running a handler, so the
    // shutdown below is ordinary code on the main thread and may lock, print and join.
    sigwait(&stopSignals, &signal);
    // Both servers are stopped while the pages, the mutex and the certificates they use still
    // exist.
    server.Stop();
    if (httpsServer) {
        httpsServer->Stop();
    }
    std::cout << "sample-ebay stopped" << std::endl;
    return 0;
}
