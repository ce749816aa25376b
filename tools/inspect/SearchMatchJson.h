#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "base/AuctionSearch.h"

namespace gavelon::inspect {

// {"item", "name", "bid", "currency", "bids", "end", "seller", "auction", "source"}: the end as
// an ISO 8601 UTC instant; a bid, count or end not shown is null.
nlohmann::json SearchMatchToJson(const SearchMatch& match);

// The matches as a JSON array, in their order.
nlohmann::json SearchMatchesToJson(const std::vector<SearchMatch>& matches);

}  // namespace gavelon::inspect
