/*
 * Turns the program's items, sample sources and times into values for JSON and prints the finished
 * answer. Wide strings pass through Text on the way, since the JSON library works with UTF-8. The
 * commands build their answer from these pieces and hand it to PrintJson as the last step.
 */
#include "Json.h"

#include <ctime>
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
        {"photo", Text(item.PhotoAddress)},
    };
}

const char* SourceText(SampleSource source) {
    switch (source) {
        case SampleSource::Page:
            return "page";
        case SampleSource::Api:
            return "api";
        case SampleSource::Unknown:
            break;
    }
    // Unknown and any value outside the enumeration, such as one cast from a stored number, both
    // end here.
    return "unknown";
}

std::string UtcText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    char text[32] = {};
    // A year too large for the tm structure makes gmtime_r return null, and strftime returns 0
    // when the text does not fit; both give an empty string. For 0 seconds the text is
    // 1970-01-01T00:00:00Z, 20 characters, well within the buffer.
    if (gmtime_r(&time, &utc) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) {
        return {};
    }
    return text;
}

void PrintJson(const nlohmann::json& object) {
    // Without an indent, dump puts the whole object on one line. It throws on a string that is not
    // valid UTF-8.
    std::cout << object.dump() << '\n';
}

}  // namespace gavelon::inspect
