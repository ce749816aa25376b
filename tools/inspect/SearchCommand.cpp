// gavelon-inspect search WORDS --site INDEX [--max-price P] [--ending-within HOURS] [--all]
// [--api]: one search as the program runs it, through the environment's proxy from eBay's
// search result page, or with --api from the Browse API with the keys of the environment.
#include <algorithm>
#include <iostream>

#include "ApiSession.h"
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "SearchMatchJson.h"
#include "base/PlainText.h"
#include "base/SiteTable.h"
#include "base/SystemClock.h"
#include "base/Utf8.h"
#include "core/searches/AuctionFinder.h"

namespace gavelon::inspect {
namespace {

// An absent option gives 0.0, so the query holds a plain number either way. Text that is no number
// and amounts below zero end in a UsageError.
double MaxPrice(const std::optional<std::string>& text) {
    if (!text) {
        return 0.0;
    }
    const std::optional<double> price = ReadPlainNumber(*text);
    if (!price || *price < 0) {
        throw UsageError("--max-price takes an amount such as 12.50");
    }
    return *price;
}

}  // namespace

// Returns 0 when a search was read, even if it matched nothing, and 1 with a message on standard
// error when it was not.
int RunSearch(const CommandWords& words) {
    CommandWords rest;
    // The two flags carry no value, so Arguments gets the words without them; whether they were
    // given is looked up in the original words.
    std::copy_if(words.begin(), words.end(), std::back_inserter(rest),
                 [](const std::string& word) { return word != "--api" && word != "--all"; });
    const bool fromApi = std::ranges::find(words, "--api") != words.end();
    const Arguments arguments(rest, {"site", "max-price", "ending-within"});
    const std::string& keywords = arguments.Positional(0, "WORDS");
    arguments.ExpectAtMost(1);
    // Auctions alone are the default, and --all lifts that. The hours may run from 0 to 8760,
    // which is 24 * 365, and are 0 when not given.
    const SearchQuery query{
        .Keywords = FromUtf8(keywords),
        .Site = static_cast<std::size_t>(
            arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite)),
        .MaxPrice = MaxPrice(arguments.Option("max-price")),
        .EndingWithinHours =
            static_cast<int>(arguments.IntegerOption("ending-within", 0, 24 * 365).value_or(0)),
        .AuctionsOnly = std::ranges::find(words, "--all") == words.end()};
    const std::int64_t now = SystemUtcNow();

    FoundMatches found;
    if (fromApi) {
        BrowseApiSession session = EnvironmentApiSession();
        // Starts as a failure, so only an outcome of Read written by the search lets the command
        // go on.
        ApiOutcome outcome = ApiOutcome::Unavailable;
        found = FindAuctionsThroughApi(query, now, session, outcome);
        // Checked ahead of the search outcome, so that a refusal by the API is reported under its
        // own name and not by the general messages below.
        if (outcome != ApiOutcome::Read) {
            std::cerr << "gavelon-inspect search: eBay's API answered: " << OutcomeName(outcome)
                      << "\n";
            return 1;
        }
    } else {
        found = FindAuctionsOnPage(query, now);
    }
    // Both sources meet here. Unreachable has its own message; any other outcome but Found is told
    // as an unreadable answer.
    if (found.Outcome != SearchOutcome::Found) {
        std::cerr << "gavelon-inspect search: "
                  << (found.Outcome == SearchOutcome::Unreachable
                          ? "eBay could not be reached"
                          : "eBay's answer is not a search result page that can be read")
                  << "\n";
        return 1;
    }
    PrintJson(SearchMatchesToJson(found.Matches));
    return 0;
}

}  // namespace gavelon::inspect
