/*
 * Words the state of a row from two facts: when the item was last read and how its last refresh
 * ended. StandingOf picks what the time cell stands for, while DescribeHealth builds the warning
 * mark and tooltip with the help of FailureReason and EbayTimeText.
 */
#include "core/RowHealth.h"

#include "base/TimeZones.h"

namespace gavelon {

bool IsNeverRead(const AuctionItem& item) {
    return item.LastReadTime == 0 && item.ItemName.empty() && item.TimeInSeconds == 0;
}

RowStanding StandingOf(bool neverRead, std::optional<RefreshOutcome> outcome) {
    // Comes first: an item eBay no longer shows has this standing even if it was never read.
    if (outcome == RefreshOutcome::NoLongerShown) {
        return RowStanding::NoLongerShown;
    }
    return neverRead ? RowStanding::NeverRead : RowStanding::Facts;
}

std::wstring FailureReason(RefreshOutcome outcome) {
    switch (outcome) {
        case RefreshOutcome::Read:
            return {};
        case RefreshOutcome::Unreachable:
            return L"eBay could not be reached";
        case RefreshOutcome::NoLongerShown:
            return L"eBay no longer shows this item";
        case RefreshOutcome::Unreadable:
            return L"the page could not be read";
    }
    // Reached only by a number outside the enum.
    return {};
}

std::wstring EbayTimeText(std::int64_t time) {
    return PacificTimeText(time);
}

RowHealth DescribeHealth(std::int64_t lastRead, std::optional<RefreshOutcome> outcome) {
    RowHealth health;
    const std::wstring readText =
        lastRead > 0 ? L"Last read " + EbayTimeText(lastRead) + L"." : L"";
    if (!outcome || *outcome == RefreshOutcome::Read) {
        health.Tip = readText;
        return health;
    }
    // A failure after an earlier read adds that read's time on a second line, telling how old the
    // facts shown are.
    health.Failed = true;
    const std::wstring reason = FailureReason(*outcome);
    if (lastRead > 0) {
        health.Tip = L"The last refresh failed: " + reason + L".\n" + readText;
    } else {
        health.Tip = L"Not read yet: " + reason + L".";
    }
    return health;
}

}  // namespace gavelon
