#pragma once

#include <cstdint>
#include <string>

#include "base/ItemId.h"
#include "store/SQLiteTbl.h"

namespace gavelon {

// The "History" table: the facts each read found, one row per change. A read that changes
// nothing moves its row's SeenUntil instead of adding one. Times are UTC instants on eBay's
// clock, in seconds since 1970.
class CHistoryTbl : public SQLiteTbl {
public:
    CHistoryTbl();

    const char* GetTableName() const override { return "History"; }
    int GetFieldCount() const override { return 13; }

    // Opens the table in the existing file at `path`, adding it (with its index, and the
    // trigger that deletes an item's rows with the item) to a file that has none. Lists no
    // rows until a filter is set.
    bool OpenInFile(const std::string& path);

    int HistoryID = 0;
    ItemId ItemID = 0;
    std::int64_t ReadTime = 0;
    std::int64_t SeenUntil = 0;
    // How the facts were read (SampleSource); 0 when not known.
    int Source = 0;
    double CurrentBid = 0.0;
    std::string CurrencyUnit;
    int NumberOfBids = 0;
    double BuyItNowPrice = 0.0;
    double Shipping = 0.0;
    int ReserveMet = -1;
    int Quantity = 0;
    // 1 for the first read after the end; files from before the column read 0 in every row.
    int Final = 0;
};

}  // namespace gavelon
