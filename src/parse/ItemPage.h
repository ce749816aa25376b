#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

namespace gavelon {

// Removes every CR LF pair, then every remaining LF, then every tab. A lone CR stays.
void CleanPage(std::wstring& page);

// Reads the facts of a cleaned item page with the reader for its layout, on every site: the
// current reader when the page holds id="v4- (in any case), the classic one when not. False
// for an empty page or when the reader rejects the page.
bool ReadItemDetails(const LoweredPage& cleanedPage, AuctionItem& item);

}  // namespace gavelon
