#pragma once

#include <cstdint>
#include <string>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"
#include "store/SQLiteTbl.h"

namespace gavelon {

// The "Item" table: one row per watched auction, its facts and the user's choices. Texts are
// written as UTF-8; a stored text that is not UTF-8 is read as Windows-1252 (FromStoredText).
class CItemTbl : public SQLiteTbl {
public:
    CItemTbl();

    const char* GetTableName() const override { return "Item"; }
    int GetFieldCount() const override { return 24; }
    bool Open(const std::string& path) override { return OpenAndQuery(path); }

    // Overwrites the facts' members; call AddNew or Edit before and Update after. Editing
    // keeps the choices the row has.
    void ItemToRow(const AuctionItem& item);
    AuctionItem RowToItem() const;
    // The same for the choices' members, keeping the facts.
    void ChoicesToRow(const ItemChoices& choices);
    ItemChoices RowToChoices() const;

    ItemId ItemID = 0;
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
    std::int64_t TimeInSeconds = 0;
    std::int64_t LastReadTime = 0;
    int LastOutcome = 0;
    // How the listing ended (AuctionResult). Added later: older files gain it as 0.
    int Result = 0;
    // The user's choices (ItemChoices), written only by the user. Added later: older files
    // gain them empty.
    std::string Note;
    double MyMax = 0.0;
    int GroupID = 0;
    int NoAlerts = 0;
    // Where the item's photo is (AuctionItem::PhotoAddress), a fact after the choices. Added
    // later: older files gain it empty.
    std::string PhotoAddress;
};

}  // namespace gavelon
