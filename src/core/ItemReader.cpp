/*
 * Chooses for each read between the Browse API session and the item's pages. SetKeys replaces the
 * session, and Read takes its own reference to it, so a read under way finishes with the session
 * it started with.
 */
#include "core/ItemReader.h"

#include "api/ReadItemFromApi.h"
#include "core/ItemRefresh.h"

namespace gavelon {

void ItemReader::SetKeys(const ApiKeys& keys) {
    const auto address = BrowseApiBaseAddress();
    // The session is built before the lock is taken, so readers wait only for the pointer to
    // change hands. A null session sends later reads to the pages.
    auto session =
        keys.Empty() || !address ? nullptr : std::make_shared<BrowseApiSession>(keys, *address);
    const std::lock_guard lock(m_mutex);
    m_session = std::move(session);
}

std::shared_ptr<BrowseApiSession> ItemReader::Session() {
    const std::lock_guard lock(m_mutex);
    return m_session;
}

RefreshOutcome ItemReader::Read(AuctionItem& item, const SiteInfo& site) {
    if (const auto session = Session()) {
        // Only refused requests and rejected keys leave the switch for the pages; the other
        // outcomes return here, without a second download.
        switch (ReadItemFromApi(item, site, *session).outcome) {
            case ApiOutcome::Read:
                item.ReadSource = SampleSource::Api;
                return RefreshOutcome::Read;
            // Rate limits and server failures pass: the facts stay until the next cycle.
            case ApiOutcome::Unavailable:
                return RefreshOutcome::Unreachable;
            case ApiOutcome::ItemUnknown:
                return RefreshOutcome::NoLongerShown;
            case ApiOutcome::Unreadable:
                return RefreshOutcome::Unreadable;
            case ApiOutcome::Refused:
            case ApiOutcome::KeysRejected:
                break;  // the pages still work
        }
    }
    const RefreshOutcome outcome = RefreshItem(item, site);
    // ReadSource changes only after a successful read, so a failed one leaves the source noted
    // before.
    if (outcome == RefreshOutcome::Read) {
        item.ReadSource = SampleSource::Page;
    }
    return outcome;
}

bool ItemReader::TakeKeysRejectedNotice() {
    const auto session = Session();
    return session && session->TakeRejectionNotice();
}

}  // namespace gavelon
