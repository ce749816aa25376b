#pragma once

#include <string>

#include "base/AuctionSearch.h"

namespace gavelon {

// The address of the site's search result page for the query, sorted ending soonest:
// "http://www.DOMAIN/sch/i.html?_nkw=WORDS[&LH_Auction=1][&_udhi=MAX]&_sop=1". The words are
// escaped as eBay escapes values in its own links, so no character of theirs can add a
// parameter or end the query. http, as item pages are addressed: the proxy of a test sees it.
std::wstring SearchPageAddress(const SearchQuery& query);

// The address of the site's search for the query's listings that ended with a sale, the
// latest end first: "http://www.DOMAIN/sch/i.html?_nkw=WORDS&LH_Sold=1&LH_Complete=1
// [&LH_Auction=1][&_udhi=MAX]&_sop=13", escaped as SearchPageAddress escapes it.
std::wstring SoldSearchPageAddress(const SearchQuery& query);

}  // namespace gavelon
