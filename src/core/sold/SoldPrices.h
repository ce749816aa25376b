#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/AuctionSearch.h"
#include "core/refresh/RefreshEngine.h"
#include "core/searches/FoundMatches.h"
#include "core/sold/SoldPageBudget.h"
#include "core/sold/SoldStatistics.h"

namespace gavelon {

class SoldPriceTbl;

// The matches of the site's sold-items search page (SoldSearchPageAddress), on the calling
// thread; no filter is applied, as every card there has ended.
FoundMatches ReadSoldSearchPage(const SearchQuery& query, std::int64_t nowUtc);

enum class SoldAnswerOutcome {
    Read,         // eBay's page was read now
    Kept,         // a stored answer younger than SoldPrices::FreshFor
    Waiting,      // not asked: the budget of pages allows the next at RetryAt
    Unreachable,  // eBay could not be reached, or refused
    Unreadable,   // eBay answered with what is not a search result
};

struct SoldPriceAnswer {
    SoldAnswerOutcome Outcome = SoldAnswerOutcome::Unreachable;
    std::wstring Words{};  // what was searched
    SoldStatistics Statistics{};
    // Read, Kept: the ended listings the figures come from; none for an answer kept before
    // listings were.
    std::vector<SoldListing> Listings{};
    std::int64_t ReadAt = 0;   // Read, Kept: when eBay's page was read
    std::int64_t RetryAt = 0;  // Waiting: when a page may be asked
};

// What an item sells for, from the sold-items search of its site: an answer is kept in the
// list's database and used for FreshFor before the page is asked again, and pages are asked
// within a SoldPageBudget. Ask runs on a worker; AskLater takes a window's runners. It must
// outlive the workers that run its questions.
class SoldPrices {
public:
    static constexpr std::int64_t FreshFor = 24 * 3600;
    using PageReader = std::function<FoundMatches(const SearchQuery&, std::int64_t nowUtc)>;

    // `table` open on the list's file; `read` the page reader (tests give their own).
    SoldPrices(SoldPriceTbl& table, std::function<std::int64_t()> nowUtc,
               PageReader read = ReadSoldSearchPage);
    ~SoldPrices() { *m_alive = false; }
    SoldPrices(const SoldPrices&) = delete;
    SoldPrices& operator=(const SoldPrices&) = delete;

    // The statistics of the search for `words` on `site` (an index into SiteTable).
    SoldPriceAnswer Ask(std::size_t site, const std::wstring& words, bool auctionsOnly);
    // The stored answer of the search, fresh or not, without asking eBay; nullopt when none is
    // kept.
    std::optional<SoldPriceAnswer> Kept(std::size_t site, const std::wstring& words,
                                        bool auctionsOnly);
    // Whether a kept answer read at `readAt` still serves at `now`. One from the future (the
    // clock set back) is as stale as a day-old one.
    static bool Fresh(std::int64_t readAt, std::int64_t now) {
        return now - readAt >= 0 && now - readAt < FreshFor;
    }
    // The same for an item's name, cut to its telling words (TellingWords).
    SoldPriceAnswer AskForItem(std::size_t site, const std::wstring& itemName, bool auctionsOnly);

    // AskForItem on a worker; `answered` runs on the window's thread, unless this object is
    // gone by then.
    void AskLater(std::size_t site, const std::wstring& itemName, bool auctionsOnly,
                  const BackgroundRunner& runInBackground, const WindowPoster& postToWindow,
                  std::function<void(const SoldPriceAnswer&)> answered);

private:
    SoldPriceTbl& m_table;
    const std::function<std::int64_t()> m_nowUtc;
    const PageReader m_read;
    SoldPageBudget m_budget;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace gavelon
