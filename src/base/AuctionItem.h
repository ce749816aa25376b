#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ItemId.h"

namespace gavelon {

// How a listing ended. The numbers are stored.
enum class AuctionResult {
    Unknown = 0,
    // An auction with bids, its reserve met or none.
    Sold = 1,
    // An auction without bids, or with its reserve not met.
    NotSold = 2,
    // A fixed-price listing that sold out or ended with sales.
    Bought = 3,
};

// How a read got its facts. The numbers are stored with the history.
enum class SampleSource {
    Unknown = 0,
    Page = 1,
    Api = 2,
};

// One watched auction. Members up to Result are named and ordered as the columns of the Item
// table.
// Amounts and counts use -1 for "the page does not show it".
struct AuctionItem {
    ItemId ItemID = 0;
    std::wstring eBayItemNumber;
    std::wstring ItemName;
    double CurrentBid = 0.0;
    int ReserveMet = -1;
    double BuyItNowPrice = 0.0;
    int NumberOfBids = 0;
    std::wstring AuctionEndTime;
    std::wstring CurrencyUnit;
    std::wstring Domain;
    std::wstring SellerReputation;
    int Quantity = 0;
    double Shipping = 0.0;
    std::wstring Seller;
    int PayPalRequired = 0;
    // The end, a UTC instant in seconds since 1970.
    std::int64_t TimeInSeconds = 0;
    // When the facts were last read, a UTC instant on eBay's clock; 0 when they never were.
    std::int64_t LastReadTime = 0;
    // OutcomeCode of the last refresh; 0 when none is recorded.
    int LastOutcome = 0;
    // How the listing ended (AuctionResult); 0 while it runs or when it is not known.
    int Result = 0;
    // Where the item's photo is (UsablePhotoAddress); empty when no read named one. The Item
    // table keeps it in a column after the user's choices.
    std::wstring PhotoAddress;
    // How the last read got these facts; the history keeps it, the Item table does not.
    SampleSource ReadSource = SampleSource::Unknown;
    // The last read's page said in so many words that the listing runs; not stored.
    bool ListingActive = false;
    // After a read that eBay asked to wait (RefreshOutcome::AskedToWait): the seconds it asked
    // for, from its answer; 0 when it named none. Neither table keeps it.
    std::int64_t WaitSeconds = 0;

    bool operator==(const AuctionItem&) const = default;
};

// eBay's titles hold at most 80 characters. A name read from a page or an answer is cut to this
// length, so that a huge one cannot swell the list, its file and its window.
inline constexpr std::size_t LongestItemName = 400;

inline std::wstring CutToLongestName(std::wstring name) {
    if (name.size() > LongestItemName) {
        name.resize(LongestItemName);
    }
    return name;
}

}  // namespace gavelon
