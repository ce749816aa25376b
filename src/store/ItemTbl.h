#pragma once

#include <string>

#include "base/AuctionItem.h"
#include "store/SQLiteTbl.h"

namespace gavelon {

// The "Item" table: one row per watched auction. Texts are written as UTF-8; a stored text
// that is not UTF-8 is read as Windows-1252 (FromStoredText).
class CItemTbl : public SQLiteTbl {
public:
    CItemTbl();

    const char* GetTableName() const override { return "Item"; }
    int GetFieldCount() const override { return 19; }
    bool Open(const std::string& path) override { return OpenAndQuery(path); }

    // Overwrites all bound members; call AddNew or Edit before and Update after.
    void ItemToRow(const AuctionItem& item);
    AuctionItem RowToItem() const;

    int ItemID = 0;
    std::string eBayItemNumber;
    std::string ItemName;
    double CurrentBid = 0.0;
    int ReserveMet = 0;
    double BuyItNowPrice = 0.0;
    int NumberOfBids = 0;
    std::string AuctionEndTime;
    std::string CurrencyUnit;
    std::string Domain;
    std::string SellerReputation;
    int Quantity = 0;
    double Shipping = 0.0;
    std::string Seller;
    int PayPalRequired = 0;
    int TimeInSeconds = 0;
    int LastReadTime = 0;
    int LastOutcome = 0;
    // How the listing ended (AuctionResult). Added later: older files gain it as 0.
    int Result = 0;
};

}  // namespace gavelon
