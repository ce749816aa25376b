/*
 * Works out how a listing ended from the facts read, and which result to keep when a new read does
 * not settle it. DecideResult prefers a result already given and otherwise infers one from end
 * time, bids, reserve and quantity. KeptResult builds on it and falls back to the earlier result
 * only when nothing shows the listing still running.
 */
#include "core/list/ListingResult.h"

namespace gavelon {

AuctionResult DecideResult(const AuctionItem& item, std::int64_t now) {
    const auto given = static_cast<AuctionResult>(item.Result);
    if (given == AuctionResult::Sold || given == AuctionResult::NotSold ||
        given == AuctionResult::Bought) {
        return given;
    }
    // Nothing is inferred without an end time or before it; at the very second of the end the
    // listing counts as over.
    if (item.TimeInSeconds <= 0 || now < item.TimeInSeconds) {
        return AuctionResult::Unknown;
    }
    if (item.NumberOfBids > 0) {
        // Only a ReserveMet of exactly 0 prevents the sale; any other value counts as sold.
        return item.ReserveMet == 0 ? AuctionResult::NotSold : AuctionResult::Sold;
    }
    // A negative count is treated as not known, so it must not pass for "no bids" below.
    if (item.NumberOfBids < 0) {
        return AuctionResult::Unknown;
    }
    // No bids: a fixed-price listing with nothing left was bought out.
    if (item.BuyItNowPrice > 0.0 && item.Quantity == 0) {
        return AuctionResult::Bought;
    }
    return AuctionResult::NotSold;
}

int KeptResult(const AuctionItem& read, int keptBefore, std::int64_t now) {
    const AuctionResult decided = DecideResult(read, now);
    if (decided != AuctionResult::Unknown) {
        return static_cast<int>(decided);
    }
    // A result kept from a read on a wrong clock must not outlive the listing's own word.
    const bool runs = read.ListingActive || (read.TimeInSeconds > 0 && now < read.TimeInSeconds);
    // With Sold kept before, a read whose end is still ahead resets it to Unknown, while an
    // inactive one without an end time leaves Sold in place.
    return runs ? static_cast<int>(AuctionResult::Unknown) : keptBefore;
}

std::optional<std::wstring_view> ResultText(int result) {
    switch (static_cast<AuctionResult>(result)) {
        case AuctionResult::Sold:
            return L"Sold";
        case AuctionResult::NotSold:
            return L"Not sold";
        case AuctionResult::Bought:
            return L"Bought";
        case AuctionResult::Unknown:
            break;
    }
    return std::nullopt;
}

}  // namespace gavelon
