/*
 * Finds what a search's items sold for at the least cost in pages. Ask tries the stored answer
 * first, then takes a page from the budget, reads it, works out the figures and stores them for
 * later calls. AskForItem and AskLater are ways into Ask, by an item's name and from a window.
 * ReadSoldSearchPage does the reading unless the constructor is given another reader.
 */
#include "core/sold/SoldPrices.h"

#include "base/SearchPageAddress.h"
#include "base/Utf8.h"
#include "core/sold/SoldFiguresText.h"
#include "core/sold/TellingWords.h"
#include "net/HttpAgent.h"
#include "net/PageStatus.h"
#include "parse/SearchPage.h"
#include "store/SoldPriceTbl.h"

namespace gavelon {

FoundMatches ReadSoldSearchPage(const SearchQuery& query, std::int64_t nowUtc) {
    std::wstring page;
    int httpStatus = 0;
    const int status = GetPage(SoldSearchPageAddress(query), page, &httpStatus);
    // A transfer can complete and still bring an HTTP error page, so both statuses are tested.
    // Such a page counts as Unreachable; Unreadable is left to bodies that arrived damaged or did
    // not fit in memory.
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
    return {.Outcome = SearchOutcome::Found,
            .Matches = std::move(reading.Matches),
            .Source = SampleSource::Page};
}

// m_nowUtc takes a copy because the budget needs the same clock; the move comes last, as m_budget
// is declared after m_nowUtc.
SoldPrices::SoldPrices(SoldPriceTbl& table, std::function<std::int64_t()> nowUtc, PageReader read)
    : m_table(table), m_nowUtc(nowUtc), m_read(std::move(read)), m_budget(std::move(nowUtc)) {}

// Age is not checked here, so callers test ReadAt with Fresh. A stored text that can't be read
// counts as none, and Ask then reads the page again.
std::optional<SoldPriceAnswer> SoldPrices::Kept(std::size_t site, const std::wstring& words,
                                                bool auctionsOnly) {
    const auto stored = m_table.Find({static_cast<int>(site), ToUtf8(words), auctionsOnly});
    const auto figures = stored ? ReadSoldFigures(stored->figures) : std::nullopt;
    if (!figures) {
        return std::nullopt;
    }
    return SoldPriceAnswer{.Outcome = SoldAnswerOutcome::Kept,
                           .Words = words,
                           .Statistics = *figures,
                           .Listings = stored->listings,
                           .ReadAt = stored->readAt};
}

SoldPriceAnswer SoldPrices::Ask(std::size_t site, const std::wstring& words, bool auctionsOnly) {
    const SoldPriceTbl::Key key{static_cast<int>(site), ToUtf8(words), auctionsOnly};
    const std::int64_t now = m_nowUtc();
    // An answer read at 1000 serves up to 87399; at 87400 its age reaches FreshFor, 86400 seconds,
    // and the page is asked again.
    if (auto kept = Kept(site, words, auctionsOnly); kept && Fresh(kept->ReadAt, now)) {
        return std::move(*kept);
    }
    SoldPriceAnswer answer{.Words = words};
    // Comes after the stored answer, so a fresh one costs no page. A page taken here stays spent
    // even if the read below fails.
    if (!m_budget.TryTake()) {
        answer.Outcome = SoldAnswerOutcome::Waiting;
        answer.RetryAt = m_budget.NextAllowedAt();
        return answer;
    }
    const FoundMatches found =
        m_read({.Keywords = words, .Site = site, .AuctionsOnly = auctionsOnly}, now);
    // Returns before Put, so a failed read leaves an older stored answer in place.
    if (found.Outcome != SearchOutcome::Found) {
        answer.Outcome = found.Outcome == SearchOutcome::Unreadable
                             ? SoldAnswerOutcome::Unreadable
                             : SoldAnswerOutcome::Unreachable;
        return answer;
    }
    answer.Outcome = SoldAnswerOutcome::Read;
    answer.Statistics = SoldStatisticsOf(found.Matches);
    answer.ReadAt = now;
    answer.Listings = EndedListingsOf(found.Matches);
    // A search that found nothing is stored as well, which keeps it from using another page until
    // the answer is stale.
    m_table.Put(key, {SoldFiguresText(answer.Statistics), now, answer.Listings});
    return answer;
}

SoldPriceAnswer SoldPrices::AskForItem(std::size_t site, const std::wstring& itemName,
                                       bool auctionsOnly) {
    return Ask(site, TellingWords(itemName), auctionsOnly);
}

void SoldPrices::AskLater(std::size_t site, const std::wstring& itemName, bool auctionsOnly,
                          const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                          std::function<void(const SoldPriceAnswer&)> answered) {
    // Everything is captured by value, as the work may run after AskLater has returned. The worker
    // itself calls through `this`; the flag covers only the posted callback.
    runInBackground([this, alive = m_alive, site, itemName, auctionsOnly, post = postToWindow,
                     answered = std::move(answered)] {
        SoldPriceAnswer answer = AskForItem(site, itemName, auctionsOnly);
        post([alive, answered, answer = std::move(answer)] {
            if (*alive) {
                answered(answer);
            }
        });
    });
}

}  // namespace gavelon
