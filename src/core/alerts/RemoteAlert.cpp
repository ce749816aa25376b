#include "core/alerts/RemoteAlert.h"

#include <algorithm>

#include "base/Utf8.h"
#include "core/list/ListingResult.h"

namespace gavelon {

RemoteAlert MakeRemoteAlert(const AuctionItem& item, const std::wstring& itemUrl, AlertCause cause,
                            int leadMinutes, std::int64_t now) {
    RemoteAlert alert{
        .itemId = item.ItemID,
        .itemNumber = ToUtf8(item.eBayItemNumber),
        .name = ToUtf8(item.ItemName),
        .site = ToUtf8(item.Domain),
        .bid = item.CurrentBid,
        .currency = ToUtf8(item.CurrencyUnit),
        .bids = std::max(item.NumberOfBids, 0),
        .endUtc = item.TimeInSeconds,
        .secondsLeft = std::max<std::int64_t>(item.TimeInSeconds - now, 0),
        .cause = cause,
        .leadMinutes = cause == AlertCause::Lead ? leadMinutes : 0,
        .url = ToUtf8(itemUrl),
        .raisedAt = now,
    };
    if (item.Result != 0) {
        alert.result = ToUtf8(ResultText(item.Result).value_or(L"Ended"));
    }
    return alert;
}

RemoteAlert MakeTestAlert(std::int64_t now) {
    return {
        .itemNumber = "100000000000",
        .name = "Test alert from Gavelon",
        .site = "ebay.com",
        .bid = 12.5,
        .currency = "USD",
        .bids = 3,
        .endUtc = now + 4 * 60 + 30,
        .secondsLeft = 4 * 60 + 30,
        .cause = AlertCause::Lead,
        .leadMinutes = 5,
        .url = "https://www.ebay.com/itm/100000000000",
        .raisedAt = now,
        .test = true,
    };
}

std::string ReasonWord(AlertCause cause) {
    switch (cause) {
        case AlertCause::AboveMyMax:
            return "overMyMax";
        case AlertCause::ReserveMet:
            return "reserveMet";
        case AlertCause::Ended:
            return "ended";
        case AlertCause::Lead:
            break;
    }
    return "lead";
}

std::string AlertKey(const RemoteAlert& alert) {
    if (alert.cause == AlertCause::Lead) {
        return "lead:" + std::to_string(alert.leadMinutes);
    }
    return ReasonWord(alert.cause);
}

}  // namespace gavelon
