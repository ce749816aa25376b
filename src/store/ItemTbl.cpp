/*
 * Ties the Item table's columns to members and carries an auction between those members and the
 * program's own structures. The members are one row's buffer: ItemToRow and ChoicesToRow each fill
 * their own part of it, and RowToItem and RowToChoices read the parts back. None of the four
 * touches the database, so what they fill stays in memory until the row is written.
 */
#include "store/ItemTbl.h"

#include "base/Utf8.h"
#include "store/StoredText.h"

namespace gavelon {

CItemTbl::CItemTbl() {
    // Positions run from 0 to 23 and go with GetFieldCount, 24: a further column would take 24 and
    // raise the count to 25. The members are bound by address, so each one's type has to suit its
    // field kind.
    DefineField(0, "ItemID", FieldKey, &ItemID);
    DefineField(1, "eBayItemNumber", FieldText, &eBayItemNumber);
    DefineField(2, "ItemName", FieldText, &ItemName);
    DefineField(3, "CurrentBid", FieldDouble, &CurrentBid);
    DefineField(4, "ReserveMet", FieldInteger, &ReserveMet);
    DefineField(5, "BuyItNowPrice", FieldDouble, &BuyItNowPrice);
    DefineField(6, "NumberOfBids", FieldInteger, &NumberOfBids);
    DefineField(7, "AuctionEndTime", FieldText, &AuctionEndTime);
    DefineField(8, "CurrencyUnit", FieldText, &CurrencyUnit);
    DefineField(9, "Domain", FieldText, &Domain);
    DefineField(10, "SellerReputation", FieldText, &SellerReputation);
    DefineField(11, "Quantity", FieldInteger, &Quantity);
    DefineField(12, "Shipping", FieldDouble, &Shipping);
    DefineField(13, "Seller", FieldText, &Seller);
    DefineField(14, "PayPalRequired", FieldInteger, &PayPalRequired);
    DefineField(15, "TimeInSeconds", FieldInteger, &TimeInSeconds);
    DefineField(16, "LastReadTime", FieldInteger, &LastReadTime);
    DefineField(17, "LastOutcome", FieldInteger, &LastOutcome);
    DefineField(18, "Result", FieldInteger, &Result);
    DefineField(19, "Note", FieldText, &Note);
    DefineField(20, "MyMax", FieldDouble, &MyMax);
    DefineField(21, "GroupID", FieldInteger, &GroupID);
    DefineField(22, "NoAlerts", FieldInteger, &NoAlerts);
    DefineField(23, "PhotoAddress", FieldText, &PhotoAddress);
}

// A fact has to be copied both here and in RowToItem, or it is lost between saving and loading.
// The key is overwritten with the rest, so the item must carry the id meant for this row.
void CItemTbl::ItemToRow(const AuctionItem& item) {
    ItemID = item.ItemID;
    eBayItemNumber = ToUtf8(item.eBayItemNumber);
    ItemName = ToUtf8(item.ItemName);
    CurrentBid = item.CurrentBid;
    ReserveMet = item.ReserveMet;
    BuyItNowPrice = item.BuyItNowPrice;
    NumberOfBids = item.NumberOfBids;
    AuctionEndTime = ToUtf8(item.AuctionEndTime);
    CurrencyUnit = ToUtf8(item.CurrencyUnit);
    Domain = ToUtf8(item.Domain);
    SellerReputation = ToUtf8(item.SellerReputation);
    Quantity = item.Quantity;
    Shipping = item.Shipping;
    Seller = ToUtf8(item.Seller);
    PayPalRequired = item.PayPalRequired;
    TimeInSeconds = item.TimeInSeconds;
    LastReadTime = item.LastReadTime;
    LastOutcome = item.LastOutcome;
    Result = item.Result;
    PhotoAddress = ToUtf8(item.PhotoAddress);
}

AuctionItem CItemTbl::RowToItem() const {
    AuctionItem item;
    item.ItemID = ItemID;
    // Old text changes its encoding once it is saved again: a lone byte E9 is not UTF-8, so it is
    // read as é, and ItemToRow then writes it as C3 A9.
    item.eBayItemNumber = FromStoredText(eBayItemNumber);
    item.ItemName = FromStoredText(ItemName);
    item.CurrentBid = CurrentBid;
    item.ReserveMet = ReserveMet;
    item.BuyItNowPrice = BuyItNowPrice;
    item.NumberOfBids = NumberOfBids;
    item.AuctionEndTime = FromStoredText(AuctionEndTime);
    item.CurrencyUnit = FromStoredText(CurrencyUnit);
    item.Domain = FromStoredText(Domain);
    item.SellerReputation = FromStoredText(SellerReputation);
    item.Quantity = Quantity;
    item.Shipping = Shipping;
    item.Seller = FromStoredText(Seller);
    item.PayPalRequired = PayPalRequired;
    item.TimeInSeconds = TimeInSeconds;
    item.LastReadTime = LastReadTime;
    item.LastOutcome = LastOutcome;
    item.Result = Result;
    item.PhotoAddress = FromStoredText(PhotoAddress);
    return item;
}

void CItemTbl::ChoicesToRow(const ItemChoices& choices) {
    Note = ToUtf8(choices.Note);
    MyMax = choices.MyMax;
    // 0 stands for no group: the trigger made in CItemGroupTbl sets it when a group is deleted.
    GroupID = choices.GroupID;
    NoAlerts = choices.NoAlerts ? 1 : 0;
}

// A NoAlerts other than 0 reads as true, and ChoicesToRow writes true as 1, so a stored 2 would
// come back as 1 after a load and a save.
ItemChoices CItemTbl::RowToChoices() const {
    return {
        .Note = FromStoredText(Note),
        .MyMax = MyMax,
        .GroupID = GroupID,
        .NoAlerts = NoAlerts != 0,
    };
}

}  // namespace gavelon
