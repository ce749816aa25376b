#pragma once

namespace gavelon {

// How one exchange with eBay's API ended.
enum class ApiOutcome {
    Read,          // the item's facts were read
    Unavailable,   // eBay unreachable or failing (5xx): try again next cycle
    Spent,         // the day's calls or tokens are spent (429): the pages serve until the reset
    ItemUnknown,   // eBay does not know the item: as an invalid item page
    Unreadable,    // an answer that does not say what it should
    Refused,       // eBay refused this one read (403, or a fresh token refused): the page serves
    KeysRejected,  // eBay's token service refused the application keys: go on with the pages
};

}  // namespace gavelon
