#pragma once

namespace gavelon {

// How one reading of an item's facts ended.
enum class RefreshOutcome {
    Read,           // the facts were read
    Unreachable,    // no answer, or an error answer: eBay could not be reached
    NoLongerShown,  // eBay says the item is invalid or removed
    Unreadable,     // an answer came, but it was no page of this item
};

}  // namespace gavelon
