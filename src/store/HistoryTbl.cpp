#include "store/HistoryTbl.h"

#include <filesystem>

#include "store/TableFilters.h"

namespace gavelon {

CHistoryTbl::CHistoryTbl() {
    DefineField(0, "HistoryID", FieldKey, &HistoryID);
    DefineField(1, "ItemID", FieldInteger, &ItemID);
    DefineField(2, "ReadTime", FieldInteger, &ReadTime);
    DefineField(3, "SeenUntil", FieldInteger, &SeenUntil);
    DefineField(4, "Source", FieldInteger, &Source);
    DefineField(5, "CurrentBid", FieldDouble, &CurrentBid);
    DefineField(6, "CurrencyUnit", FieldText, &CurrencyUnit);
    DefineField(7, "NumberOfBids", FieldInteger, &NumberOfBids);
    DefineField(8, "BuyItNowPrice", FieldDouble, &BuyItNowPrice);
    DefineField(9, "Shipping", FieldDouble, &Shipping);
    DefineField(10, "ReserveMet", FieldInteger, &ReserveMet);
    DefineField(11, "Quantity", FieldInteger, &Quantity);
    DefineField(12, "Final", FieldInteger, &Final);
}

bool CHistoryTbl::OpenInFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    // The table may hold years of reads: nothing is listed until an item is asked for.
    SetFilter(ItemIdFilter(0));
    if (!Create(path)) {
        Close();
        return false;
    }
    Execute("CREATE INDEX IF NOT EXISTS [HistoryItemID] ON [History] ([ItemID])");
    // Deleting items deletes their rows inside the same statement, and so the same transaction.
    Execute(
        "CREATE TRIGGER IF NOT EXISTS [ItemDeletesHistory] AFTER DELETE ON [Item] "
        "BEGIN DELETE FROM [History] WHERE [ItemID] = OLD.[ItemID]; END");
    return true;
}

}  // namespace gavelon
