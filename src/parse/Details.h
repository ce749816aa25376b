#pragma once

#include <string_view>

#include "base/AuctionItem.h"

namespace gavelon {

// Read the auction facts other than name and end time (bid, currency, reserve, Buy It Now,
// bids, seller, reputation, PayPal, quantity, shipping) from an item page. `loweredPage` is the
// page lowered for A to Z; item.eBayItemNumber must be set. A fact whose markers are missing
// gets its missing value; the others are still read.

// eBay's classic layout. False, with the item untouched, when the page says "invalid item".
bool ParseDetailsClassic(std::wstring_view page, std::wstring_view loweredPage, AuctionItem& item);

// The current layout ("vi-is-" classes, "v4-" ids). False, with the item untouched, when the
// page says the item has been removed or is no longer available.
bool ParseDetailsCurrent(std::wstring_view page, std::wstring_view loweredPage, AuctionItem& item);

}  // namespace gavelon
