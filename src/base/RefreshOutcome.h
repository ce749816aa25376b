#pragma once

#include <optional>

namespace gavelon {

// How one reading of an item's facts ended.
enum class RefreshOutcome {
    Read,           // the facts were read
    Unreachable,    // no answer, or an error answer: eBay could not be reached
    NoLongerShown,  // eBay says the item is invalid or removed
    Unreadable,     // an answer came, but it was no whole page of this item
    // eBay answered 429, or 503 with a Retry-After: it asked to be asked again later.
    AskedToWait,
    AddressRefused,   // eBay refused the page's address (400, 403 and other client errors)
    RedirectRefused,  // eBay sent the read on to an address that is not a web page
    AccessRefused,    // eBay asked for a name and password, and none was given
};

// The outcome as the Item table keeps it: 0 for none recorded (rows stored before outcomes
// were kept, and items never refreshed).
constexpr int OutcomeCode(RefreshOutcome outcome) {
    return static_cast<int>(outcome) + 1;
}

constexpr std::optional<RefreshOutcome> OutcomeFromCode(int code) {
    if (code < OutcomeCode(RefreshOutcome::Read) ||
        code > OutcomeCode(RefreshOutcome::AccessRefused)) {
        return std::nullopt;
    }
    return static_cast<RefreshOutcome>(code - 1);
}

}  // namespace gavelon
