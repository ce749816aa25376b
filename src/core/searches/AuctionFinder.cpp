/*
 * Runs one auction search against eBay's API or its search result page and filters the matches.
 * FindAuctions tries the API first through FindWithinBudget, which answers nullopt whenever the
 * page should serve instead: no session, no budget left or a failed call. Both sources end in
 * ApplySearchFilters and return the same FoundMatches, marked with where it came from.
 */
#include "core/searches/AuctionFinder.h"

#include "api/SearchFromApi.h"
#include "base/SearchFilters.h"
#include "base/SearchPageAddress.h"
#include "net/HttpAgent.h"
#include "net/PageStatus.h"
#include "parse/SearchPage.h"

namespace gavelon {
namespace {

// The API's matches, or nullopt when the page is to serve the search.
std::optional<FoundMatches> FindWithinBudget(const SearchQuery& query, std::int64_t nowUtc,
                                             const ApiAccess& access) {
    if (!access.Session) {
        return std::nullopt;
    }
    // Comes before TrySpend, so that the decision rests on the budget as last learned.
    LearnBudgetWhenDue(access);
    // The call is charged before it is made and is not given back here when it fails.
    if (!access.Budget->TrySpend(ApiUse::Helpful)) {
        return std::nullopt;
    }
    ApiOutcome outcome = ApiOutcome::Unavailable;
    FoundMatches found = FindAuctionsThroughApi(query, nowUtc, *access.Session, outcome);
    // eBay says the calls are used up although the budget still allowed this one, so the budget is
    // corrected for later searches.
    if (outcome == ApiOutcome::Spent) {
        access.Budget->MarkSpent();
    }
    // The failure is dropped here, so the user sees the page's outcome instead. A call that was
    // read but matched nothing is still an answer, and the page is not asked.
    if (outcome != ApiOutcome::Read) {
        return std::nullopt;
    }
    return found;
}

}  // namespace

FoundMatches FindAuctionsOnPage(const SearchQuery& query, std::int64_t nowUtc) {
    std::wstring page;
    int httpStatus = 0;
    const int status = GetPage(SearchPageAddress(query), page, &httpStatus);
    // A body that arrived but could not be decoded or held counts as unreadable; other failures
    // count as unreachable, including a complete page with an HTTP error status.
    if (status != PageStatus::Complete || httpStatus >= PageStatus::FirstHttpErrorStatus) {
        return {.Outcome = status == PageStatus::CorruptBody || status == PageStatus::OutOfMemory
                               ? SearchOutcome::Unreadable
                               : SearchOutcome::Unreachable,
                .Source = SampleSource::Page};
    }
    SearchPageReading reading = ReadSearchPage(page, query.Site, nowUtc);
    if (!reading.Readable) {
        return {.Outcome = SearchOutcome::Unreadable, .Source = SampleSource::Page};
    }
    ApplySearchFilters(reading.Matches, query, nowUtc);
    return {.Outcome = SearchOutcome::Found,
            .Matches = std::move(reading.Matches),
            .Source = SampleSource::Page};
}

FoundMatches FindAuctionsThroughApi(const SearchQuery& query, std::int64_t nowUtc,
                                    BrowseApiSession& session, ApiOutcome& outcome) {
    ApiSearchResult result = SearchFromApi(query, nowUtc, session);
    // Set before the early return, so the caller learns the precise answer even where the result
    // has only Unreachable or Unreadable.
    outcome = result.outcome;
    if (outcome != ApiOutcome::Read) {
        return {.Outcome = outcome == ApiOutcome::Unreadable ? SearchOutcome::Unreadable
                                                             : SearchOutcome::Unreachable,
                .Source = SampleSource::Api};
    }
    // eBay applied the latest end itself; the published summaries do not always carry it.
    SearchQuery rest = query;
    // Zero lifts the limit in this copy only; a match without an end time could otherwise be
    // filtered out. The other filters still apply.
    rest.EndingWithinHours = 0;
    ApplySearchFilters(result.matches, rest, nowUtc);
    return {.Outcome = SearchOutcome::Found,
            .Matches = std::move(result.matches),
            .Source = SampleSource::Api};
}

FoundMatches FindAuctions(const SearchQuery& query, std::int64_t nowUtc, const ApiAccess& access) {
    if (auto found = FindWithinBudget(query, nowUtc, access)) {
        return std::move(*found);
    }
    return FindAuctionsOnPage(query, nowUtc);
}

}  // namespace gavelon
