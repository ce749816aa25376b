#pragma once

#include <memory>
#include <mutex>

#include "api/ApiKeys.h"
#include "api/BrowseApiSession.h"
#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"

namespace gavelon {

// Where an item's facts come from: eBay's Browse API while developer keys are set and eBay
// takes them, the item's pages otherwise. Reads run on worker threads while the window may
// change the keys, so every member may be called from any thread.
class ItemReader {
public:
    // Empty keys, or a GAVELON_EBAY_API that would carry the secret in the clear: the pages
    // only.
    void SetKeys(const ApiKeys& keys);
    RefreshOutcome Read(AuctionItem& item, const SiteInfo& site);
    // True once after eBay turned the keys away; the pages go on meanwhile.
    bool TakeKeysRejectedNotice();

private:
    std::shared_ptr<BrowseApiSession> Session();

    std::mutex m_mutex;
    std::shared_ptr<BrowseApiSession> m_session;  // none without keys
};

}  // namespace gavelon
