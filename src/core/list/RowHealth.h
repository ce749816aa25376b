#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/AuctionItem.h"
#include "base/RefreshOutcome.h"
#include "base/SiteTable.h"

namespace gavelon {

inline constexpr std::wstring_view NoFactText = L"\u2014";

// What a row's "Time Left" cell stands for besides a count-down.
enum class RowStanding : std::int64_t {
    Facts = 0,      // facts were read (or kept from before read times were stored)
    NeverRead,      // nothing was ever read: no facts, no count-down, no alert
    NoLongerShown,  // eBay says the item is invalid or removed: not an ended auction
};

// An item without a read time and without facts: rows stored before read times were kept
// carry their facts and count as read.
bool IsNeverRead(const AuctionItem& item);

// The standing of an item whose last refresh ended with `outcome` (none recorded: nullopt).
RowStanding StandingOf(bool neverRead, std::optional<RefreshOutcome> outcome);

// An instant as this computer's clock shows it, hours and minutes: "14:05"; empty when the
// zone cannot tell.
std::wstring LocalHoursAndMinutes(std::int64_t time);

// The reason of a failed refresh in plain words; empty for a read. `heldUntil`: the instant
// before which eBay asked not to be asked again, 0 when it named none.
std::wstring FailureReason(RefreshOutcome outcome, std::int64_t heldUntil = 0);

// An instant as the site of row `site` of SiteTable writes times, in its zone: "Apr-14-26
// 14:02:10 PDT" in the United States.
std::wstring EbayTimeText(std::int64_t time, std::size_t site = UnitedStatesSite);

}  // namespace gavelon
