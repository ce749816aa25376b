#pragma once

#include <cstdint>
#include <optional>

#include "api/ApiOutcome.h"
#include "api/BrowseApiSession.h"
#include "base/AuctionItem.h"
#include "base/SiteTable.h"

namespace gavelon {

struct ApiReadResult {
    ApiOutcome outcome = ApiOutcome::Unavailable;
    // eBay's time from the Date header of the last answer, as a UTC instant, when it came.
    std::optional<std::int64_t> ebayDateUtc{};
};

// Reads the item's facts from eBay's Browse API (get_item_by_legacy_id on the site's
// marketplace). `item` needs eBayItemNumber and keeps every fact unless the outcome is Read.
// A refused token (401) is fetched again once. Only the token service's refusal rejects the
// keys; a refusal of the read itself is Refused, for this read alone.
ApiReadResult ReadItemFromApi(AuctionItem& item, const SiteInfo& site, BrowseApiSession& session);

}  // namespace gavelon
