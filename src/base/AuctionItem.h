#pragma once

#include <string>

namespace gavelon {

// One watched auction. Members are named and ordered as the columns of the Item table.
// Amounts and counts use -1 for "the page does not show it".
struct AuctionItem {
    int ItemID = 0;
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
    int TimeInSeconds = 0;
    // When the facts were last read, in eBay's time; 0 when they never were.
    int LastReadTime = 0;
    // OutcomeCode of the last refresh; 0 when none is recorded.
    int LastOutcome = 0;

    bool operator==(const AuctionItem&) const = default;
};

}  // namespace gavelon
