#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "parse/MarkerSearch.h"

namespace gavelon {

// Removes every CR LF pair, then every remaining LF, then every tab. A lone CR stays.
void CleanPage(std::wstring& page);

enum class PageLayout { Classic, Current, Today };

// The layout of a cleaned item page, on every site: today's wherever its markers are;
// otherwise current when the page holds id="v4- (in any case) and classic when not.
PageLayout ChooseLayout(const LoweredPage& cleanedPage);

// Reads the facts of a cleaned item page with the reader for its layout, and the photo it
// names (ReadPhotoAddress). False for an empty page or when the reader rejects the page.
bool ReadItemDetails(const LoweredPage& cleanedPage, AuctionItem& item);

// Whether a page closes its document (</html>, in any case). A page cut short on the way
// (its connection closed early, with no length to tell) does not; its missing facts would
// pass for facts the page no longer shows.
bool ClosesItsDocument(std::wstring_view page);

// Whether a cleaned page is a whole item page: it closes its document and holds the markers
// every item page of its layout holds (ChooseLayout). Another site's page (a captive portal's,
// a proxy's) holds none, whatever address or number it echoes.
bool IsWholeItemPage(const LoweredPage& cleanedPage);

}  // namespace gavelon
