/*
 * Carries the settings of one run from the command line to the server, with defaults that hold
 * when no option is given.
 */
#pragma once

#include <optional>

#include "BrowseApi.h"
#include "SampleMoments.h"

namespace gavelon::sample {

struct SampleOptions {
    int port = 0;  // 0: any free port
    // None has no word on the command line; it is what remains when --api-answer is absent.
    ApiFault apiFault = ApiFault::None;
    bool https = false;
    bool timePageNeverAnswers = false;
    int bidRiseSeconds = DefaultBidRiseSeconds;
    // Empty means that no quota was asked for. That differs from 0, which the parser accepts as a
    // quota.
    std::optional<int> apiQuota;
};

// The code words, ranges and default are written out here by hand. Change them together with
// FaultOf, the limits in ParseSampleOptions and DefaultBidRiseSeconds.
inline constexpr const char* SampleUsage =
    "usage: sample-ebay [--port PORT] [--api-answer 401|403|404|429|500|never] [--https]\n"
    "                   [--time-page-never-answers] [--bid-rises-every SECONDS]\n"
    "                   [--api-quota CALLS]\n"
    "  --port PORT                0 or none: any free port\n"
    "  --api-answer CODE          every Browse API answer is this refusal (403: the item "
    "reads only; never: none answered)\n"
    "  --https                    today's items redirect to https pages under a test "
    "certificate\n"
    "  --time-page-never-answers  the official time page reads the request and never answers\n"
    "  --bid-rises-every SECONDS  how often rising bids gain 1.00 and a bid (1 to 3600; "
    "default 5)\n"
    "  --api-quota CALLS          the Browse API answers 429 after this many calls, and "
    "getRateLimits reports them spent, until restarted\n";

// nullopt on a word it does not know or a value out of range.
std::optional<SampleOptions> ParseSampleOptions(int argc, char** argv);

}  // namespace gavelon::sample
