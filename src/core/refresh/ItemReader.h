#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "api/ApiKeys.h"
#include "api/BrowseApiSession.h"
#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"
#include "core/budget/ApiBudget.h"

namespace gavelon {

// The application's way to eBay's Browse API: the session of its keys and the day's calls.
struct ApiAccess {
    std::shared_ptr<BrowseApiSession> Session;  // none without keys
    std::shared_ptr<ApiBudget> Budget;
};

// Where an item's facts come from. With developer keys, eBay's Browse API serves the reads
// that matter (an item's last hour, its final read after the end, and any read whose page
// failed) as long as the day's calls allow; the item pages serve the rest. Reads run on worker
// threads while the window may change the keys, so every member may be called from any thread.
class ItemReader {
public:
    // Items within this many seconds of their end are read from the API.
    static constexpr std::int64_t VitalSeconds = 3600;

    // `nowUtc`: eBay's current time, a UTC instant in seconds.
    explicit ItemReader(std::function<std::int64_t()> nowUtc);

    // Empty keys, or a GAVELON_EBAY_API that would carry the secret in the clear: the pages
    // only. New keys start a new count of the day's calls.
    void SetKeys(const ApiKeys& keys);
    RefreshOutcome Read(AuctionItem& item, const SiteInfo& site);
    // True once after eBay turned the keys away; the pages go on meanwhile.
    bool TakeKeysRejectedNotice();
    // The day's calls while keys are set and eBay has not turned them away.
    std::optional<ApiBudgetFigures> BudgetFigures();
    ApiAccess Access();

private:
    // The API's outcome as the read's, or nullopt when the page is to serve it.
    std::optional<RefreshOutcome> ReadFromApi(AuctionItem& item, const SiteInfo& site,
                                              const ApiAccess& access, ApiUse use);

    const std::function<std::int64_t()> m_nowUtc;
    std::mutex m_mutex;
    ApiAccess m_access;
};

// Whether the API is to serve the item's read: in its last hour, or its final read (the first
// since its end).
bool ApiServes(const AuctionItem& item, std::int64_t nowUtc);

// Asks eBay for the day's figures when they are due (at first, then every half hour), on the
// caller's thread.
void LearnBudgetWhenDue(const ApiAccess& access);

}  // namespace gavelon
