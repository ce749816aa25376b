#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/AuctionItem.h"

namespace gavelon {

// How the listing ended, by the facts of a read made at `now` (eBay's clock): the page's own
// word when it gave one, else judged from the bids, the reserve and what is left to buy.
// Unknown while the listing runs, and when the facts do not tell.
AuctionResult DecideResult(const AuctionItem& item, std::int64_t now);

// What a read at `now` leaves as the item's result: a result once kept is not lost to a later
// read that cannot tell, but a read whose end lies ahead or whose page says the listing is
// active clears it.
int KeptResult(const AuctionItem& read, int keptBefore, std::int64_t now);

// "Sold", "Not sold" or "Bought"; nothing for Unknown or a number no result has.
std::optional<std::wstring_view> ResultText(int result);

}  // namespace gavelon
