#pragma once

#include <functional>
#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon {

// How a search went.
enum class SearchOutcome {
    Found,        // the matches were read (there may be none)
    Unreachable,  // eBay could not be reached
    Unreadable,   // eBay answered with what is not a search result
};

struct FoundMatches {
    SearchOutcome Outcome = SearchOutcome::Unreachable;
    std::vector<SearchMatch> Matches{};
    // Where they came from: eBay's API or its search pages.
    SampleSource Source = SampleSource::Unknown;
};

// Runs one search, on a worker thread.
using AuctionSearcher = std::function<FoundMatches(const SearchQuery&)>;

}  // namespace gavelon
