#include "Json.h"

#include <iostream>

#include "base/Utf8.h"

namespace gavelon::inspect {

std::string Text(std::wstring_view text) {
    return ToUtf8(text);
}

nlohmann::json ItemToJson(const AuctionItem& item) {
    return {
        {"ItemID", item.ItemID},
        {"eBayItemNumber", Text(item.eBayItemNumber)},
        {"ItemName", Text(item.ItemName)},
        {"CurrentBid", item.CurrentBid},
        {"ReserveMet", item.ReserveMet},
        {"BuyItNowPrice", item.BuyItNowPrice},
        {"NumberOfBids", item.NumberOfBids},
        {"AuctionEndTime", Text(item.AuctionEndTime)},
        {"CurrencyUnit", Text(item.CurrencyUnit)},
        {"Domain", Text(item.Domain)},
        {"SellerReputation", Text(item.SellerReputation)},
        {"Quantity", item.Quantity},
        {"Shipping", item.Shipping},
        {"Seller", Text(item.Seller)},
        {"PayPalRequired", item.PayPalRequired},
        {"TimeInSeconds", item.TimeInSeconds},
        {"LastReadTime", item.LastReadTime},
        {"LastOutcome", item.LastOutcome},
        {"Result", item.Result},
    };
}

void PrintJson(const nlohmann::json& object) {
    std::cout << object.dump() << '\n';
}

}  // namespace gavelon::inspect
