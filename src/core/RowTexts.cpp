/*
 * Turns an item's facts into the texts of its row, with a number beside each amount or count that
 * is shown. Negative values stand for facts not known: they give "N/A" and no sort value. The text
 * columns are copied as they are.
 */
#include "core/RowTexts.h"

#include "parse/Text.h"

namespace gavelon {
namespace {

constexpr wchar_t NotShown[] = L"N/A";

// "%s%.2f": the currency unit right before the amount.
std::wstring Money(const std::wstring& currency, double amount) {
    return currency + FormatAmount(amount);
}

RowCell AmountCell(const std::wstring& currency, double amount) {
    // Zero counts as a known amount: 0 is shown as money, and only a negative one becomes "N/A".
    // With the unit "$", 12.5 gives the text "$12.50" and the sort value 12.5.
    if (amount >= 0) {
        return {Money(currency, amount), amount};
    }
    return {NotShown, std::nullopt};
}

RowCell BidCountCell(int count) {
    if (count >= 0) {
        return {std::to_wstring(count), count};
    }
    return {NotShown, std::nullopt};
}

RowCell ShippingCell(const std::wstring& currency, double shipping) {
    if (shipping > 0) {
        return {Money(currency, shipping), shipping};
    }
    if (shipping == 0) {
        // Free shipping keeps 0.0 as its sort value, which places it by number among the paid
        // amounts although its text is a word.
        return {L"FREE", 0.0};
    }
    return {NotShown, std::nullopt};
}

std::wstring ReserveText(int reserveMet) {
    switch (reserveMet) {
        case 0:
            return L"No";
        case 1:
            return L"Yes";
        // Any value other than 0 and 1, negative ones included, reads as no reserve.
        default:
            return L"No Reserve";
    }
}

}  // namespace

std::array<RowCell, TimeLeftColumn> MakeRowCells(const AuctionItem& item) {
    // TimeLeftColumn is the array's size, so each column index used below must be smaller than it.
    // Cells given only a Text keep an empty SortValue.
    std::array<RowCell, TimeLeftColumn> cells;
    cells[ItemNumberColumn].Text = item.eBayItemNumber;
    cells[ItemNameColumn].Text = item.ItemName;
    cells[EndTimeColumn].Text = item.AuctionEndTime;
    cells[CurrencyColumn].Text = item.CurrencyUnit;
    cells[BidColumn] = AmountCell(item.CurrencyUnit, item.CurrentBid);
    cells[NumberOfBidsColumn] = BidCountCell(item.NumberOfBids);
    cells[ReserveMetColumn].Text = ReserveText(item.ReserveMet);
    cells[BuyItNowColumn] = AmountCell(item.CurrencyUnit, item.BuyItNowPrice);
    cells[ShippingColumn] = ShippingCell(item.CurrencyUnit, item.Shipping);
    cells[SellerColumn].Text = item.Seller;
    cells[SellerReputationColumn].Text = item.SellerReputation;
    return cells;
}

}  // namespace gavelon
