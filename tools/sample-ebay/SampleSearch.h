#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleMoments.h"

// The sample items a search finds, for the search answers of the API and of the pages.
namespace gavelon::sample {

struct SampleSearch {
    std::string words;            // every word must be in the item's name, in any case
    Language language = English;  // of the names searched
    std::optional<std::int64_t> maxCents;
    bool auctionsOnly = false;
    std::optional<std::int64_t> endsBy;  // a UTC instant
    bool sold = false;                   // a search of completed listings (LH_Sold=1)
};

// The matching items with their facts at the moments' now, the soonest end first.
std::vector<SampleItem> FindSampleMatches(const SampleMoments& moments, const SampleSearch& search);

// Each word of `asked` is somewhere in `name`, in any case: "uhr" finds the Taschenuhr.
bool NameHasEveryWord(std::string_view name, const std::string& asked);

// "12.50" (at most two decimals) in cents; nullopt for anything else.
std::optional<std::int64_t> CentsOf(std::string_view text);

// The value of `name` in the query of `target`, its %XX escapes and '+' decoded; nullopt when
// the query does not name it.
std::optional<std::string> QueryValue(std::string_view target, std::string_view name);

}  // namespace gavelon::sample
