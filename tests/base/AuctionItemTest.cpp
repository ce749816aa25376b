/*
 * Checks the values a newly built AuctionItem holds before anything is read into it.
 */
#include "base/AuctionItem.h"

#include <gtest/gtest.h>

namespace gavelon {
namespace {

TEST(AuctionItem, StartsWithReserveUnknownAndEverythingElseEmpty) {
    const AuctionItem item;
    // Minus one marks the reserve as unknown, which keeps it distinct from the 0 the other numbers
    // start with.
    EXPECT_EQ(item.ReserveMet, -1);
    EXPECT_EQ(item.ItemID, 0);
    EXPECT_EQ(item.CurrentBid, 0.0);
    EXPECT_EQ(item.BuyItNowPrice, 0.0);
    EXPECT_EQ(item.NumberOfBids, 0);
    EXPECT_EQ(item.Quantity, 0);
    EXPECT_EQ(item.Shipping, 0.0);
    EXPECT_EQ(item.PayPalRequired, 0);
    EXPECT_EQ(item.TimeInSeconds, 0);
    for (const std::wstring* text :
         {&item.eBayItemNumber, &item.ItemName, &item.AuctionEndTime, &item.CurrencyUnit,
          &item.Domain, &item.SellerReputation, &item.Seller}) {
        EXPECT_TRUE(text->empty());
    }
}

}  // namespace
}  // namespace gavelon
