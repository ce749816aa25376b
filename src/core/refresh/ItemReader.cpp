/*
 * Decides for each read whether the API or the item's page answers it. Read copies the current
 * session and budget, tries the API first for items ApiServes picks, then the page, and turns to
 * the API after a failed page only if it was not tried before. ReadFromApi asks the budget before
 * each item call. The mutex covers just the swap and the copy of the pair, so no download holds
 * it.
 */
#include "core/refresh/ItemReader.h"

#include "api/RateLimits.h"
#include "api/ReadItemFromApi.h"
#include "core/refresh/ItemRefresh.h"

namespace gavelon {

ItemReader::ItemReader(std::function<std::int64_t()> nowUtc) : m_nowUtc(std::move(nowUtc)) {}

void ItemReader::SetKeys(const ApiKeys& keys) {
    const auto address = BrowseApiBaseAddress();
    ApiAccess access;
    // Both pointers are set together or stay null together, which is why testing Session is enough
    // before using Budget.
    if (!keys.Empty() && address) {
        access.Session = std::make_shared<BrowseApiSession>(keys, *address);
        access.Budget = std::make_shared<ApiBudget>(m_nowUtc);
    }
    // Reads under way hold their own copies, so they finish with the old session and budget.
    const std::lock_guard lock(m_mutex);
    m_access = std::move(access);
}

ApiAccess ItemReader::Access() {
    const std::lock_guard lock(m_mutex);
    return m_access;
}

bool ApiServes(const AuctionItem& item, std::int64_t nowUtc) {
    // Without a known end time, neither the last hour nor a final read can be told.
    if (item.TimeInSeconds <= 0) {
        return false;
    }
    if (item.TimeInSeconds > nowUtc) {
        // The bound is inclusive: with the end at 10000, a read at 6400 (3600 left) is served, one
        // at 6399 is not.
        return item.TimeInSeconds - nowUtc <= ItemReader::VitalSeconds;
    }
    // An item long ended is read in every cycle: only its first read after the end is final.
    return item.LastReadTime < item.TimeInSeconds;
}

void LearnBudgetWhenDue(const ApiAccess& access) {
    if (!access.Session || !access.Budget->ClaimFiguresAsk()) {
        return;
    }
    const RateLimitsResult figures = ReadRateLimits(*access.Session);
    // Any other failure leaves the budget as it was.
    if (figures.quota) {
        access.Budget->Learn(*figures.quota);
    } else if (figures.outcome == ApiOutcome::Spent) {
        access.Budget->MarkSpent();
    }
}

std::optional<RefreshOutcome> ItemReader::ReadFromApi(AuctionItem& item, const SiteInfo& site,
                                                      const ApiAccess& access, ApiUse use) {
    // The call is claimed before it is made, and a read that fails does not hand it back here.
    if (!access.Budget->TrySpend(use)) {
        return std::nullopt;
    }
    switch (ReadItemFromApi(item, site, *access.Session).outcome) {
        case ApiOutcome::Read:
            item.ReadSource = SampleSource::Api;
            return RefreshOutcome::Read;
        case ApiOutcome::ItemUnknown:
            // This is an answer, not a failure: Read returns it without trying the page.
            return RefreshOutcome::NoLongerShown;
        case ApiOutcome::Spent:
            access.Budget->MarkSpent();
            return std::nullopt;
        // eBay failing, a refused read or refused keys: the page still works.
        case ApiOutcome::Unavailable:
        case ApiOutcome::Unreadable:
        case ApiOutcome::Refused:
        case ApiOutcome::KeysRejected:
            return std::nullopt;
    }
    return std::nullopt;
}

RefreshOutcome ItemReader::Read(AuctionItem& item, const SiteInfo& site) {
    // One copy serves the whole read, so the session and budget match even if SetKeys runs
    // meanwhile.
    const ApiAccess access = Access();
    bool apiAsked = false;
    if (access.Session) {
        LearnBudgetWhenDue(access);
        if (ApiServes(item, m_nowUtc())) {
            // Set even if the budget then refuses the call, so a failed page does not lead to a
            // second try.
            apiAsked = true;
            if (const auto outcome = ReadFromApi(item, site, access, ApiUse::Vital)) {
                return *outcome;
            }
        }
    }
    const RefreshOutcome outcome = RefreshItem(item, site);
    if (outcome == RefreshOutcome::Read) {
        item.ReadSource = SampleSource::Page;
        return outcome;
    }
    if (access.Session && !apiAsked) {
        if (const auto fromApi = ReadFromApi(item, site, access, ApiUse::Helpful)) {
            return *fromApi;
        }
    }
    // When the API could not help either, the caller gets the page's failure.
    return outcome;
}

bool ItemReader::TakeKeysRejectedNotice() {
    const auto session = Access().Session;
    return session && session->TakeRejectionNotice();
}

std::optional<ApiBudgetFigures> ItemReader::BudgetFigures() {
    const ApiAccess access = Access();
    if (!access.Session || access.Session->KeysRejected()) {
        return std::nullopt;
    }
    return access.Budget->Figures();
}

}  // namespace gavelon
