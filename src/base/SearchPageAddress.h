#pragma once

#include <string>

#include "base/AuctionSearch.h"

namespace gavelon {

// The address of the site's search result page for the query, sorted ending soonest:
// "http://www.DOMAIN/sch/i.html?_nkw=WORDS[&LH_Auction=1][&_udhi=MAX]&_sop=1". The words are
// escaped as eBay escapes values in its own links, so no character of theirs can add a
// parameter or end the query. http, as item pages are addressed: the proxy of a test sees it.
std::wstring SearchPageAddress(const SearchQuery& query);

}  // namespace gavelon
