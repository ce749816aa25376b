#pragma once

#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

namespace gavelon {

// Read the auction facts other than name and end time (bid, currency, reserve, Buy It Now,
// bids, seller, reputation, PayPal, quantity, shipping) from an item page; item.eBayItemNumber
// must be set. A fact whose markers are missing gets its missing value; the others are still
// read.

// eBay's classic layout. False, with the item untouched, when the page says "invalid item".
bool ParseDetailsClassic(const LoweredPage& page, AuctionItem& item);
// Whether the page holds what every classic item page holds: the current bid's cell or the
// seller's feedback link.
bool HoldsClassicItemMarkers(const LoweredPage& page);

// The current layout ("vi-is-" classes, "v4-" ids). False, with the item untouched, when the
// page says the item has been removed or is no longer available.
bool ParseDetailsCurrent(const LoweredPage& page, AuctionItem& item);
// Whether the page holds what every current item page holds: its "v4-" ids.
bool HoldsCurrentItemMarkers(const LoweredPage& page);

}  // namespace gavelon
