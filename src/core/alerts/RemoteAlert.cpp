/*
 * Copies what an alert says out of an item, and turns alerts into stored text and back. The copy
 * lets a worker send long after the item has changed. ReasonWord's words tie the functions
 * together: they go into the stored text, AlertFromStoredText looks them up, and AlertKey uses
 * them as keys, so a changed word no longer matches what is on file.
 */
#include "core/alerts/RemoteAlert.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "base/Utf8.h"
#include "core/list/ListingResult.h"

namespace gavelon {

RemoteAlert MakeRemoteAlert(const AuctionItem& item, const std::wstring& itemUrl, AlertCause cause,
                            int leadMinutes, std::int64_t now) {
    // A negative bid count and an end already past become 0. leadMinutes is 0 for other causes,
    // whatever the caller gave.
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
    // Result 0 leaves the text empty; a number ResultText has no words for becomes "Ended".
    if (item.Result != 0) {
        alert.result = ToUtf8(ResultText(item.Result).value_or(L"Ended"));
    }
    return alert;
}

// With 270 seconds left it counts as urgent, so ntfy gets priority "5". itemId keeps its default.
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

namespace {

// AlertFromStoredText looks only here: a cause left out could be stored but not read back.
constexpr std::array Causes{AlertCause::Lead, AlertCause::AboveMyMax, AlertCause::ReserveMet,
                            AlertCause::Ended};

}  // namespace

// Each name must match one read in AlertFromStoredText, which rejects the alert if one is missing.
// `test` is not stored.
std::string StoredAlertText(const RemoteAlert& alert) {
    const nlohmann::json stored = {
        {"itemId", alert.itemId},
        {"itemNumber", alert.itemNumber},
        {"name", alert.name},
        {"site", alert.site},
        {"bid", alert.bid},
        {"currency", alert.currency},
        {"bids", alert.bids},
        {"endUtc", alert.endUtc},
        {"secondsLeft", alert.secondsLeft},
        {"reason", ReasonWord(alert.cause)},
        {"leadMinutes", alert.leadMinutes},
        {"result", alert.result},
        {"url", alert.url},
        {"raisedAt", alert.raisedAt},
    };
    // The name comes from a page: bytes that are not UTF-8 must not stop it being kept.
    return stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<RemoteAlert> AlertFromStoredText(std::string_view text) {
    // With exceptions off, text that is not JSON gives a discarded value, which is no object.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (!stored.is_object()) {
        return std::nullopt;
    }
    // at throws on a missing name and get on a wrong type, such as text for a number; either loses
    // the whole alert rather than giving half of one.
    try {
        RemoteAlert alert{
            .itemId = stored.at("itemId").get<std::int64_t>(),
            .itemNumber = stored.at("itemNumber").get<std::string>(),
            .name = stored.at("name").get<std::string>(),
            .site = stored.at("site").get<std::string>(),
            .bid = stored.at("bid").get<double>(),
            .currency = stored.at("currency").get<std::string>(),
            .bids = stored.at("bids").get<int>(),
            .endUtc = stored.at("endUtc").get<std::int64_t>(),
            .secondsLeft = stored.at("secondsLeft").get<std::int64_t>(),
            .leadMinutes = stored.at("leadMinutes").get<int>(),
            .result = stored.at("result").get<std::string>(),
            .url = stored.at("url").get<std::string>(),
            .raisedAt = stored.at("raisedAt").get<std::int64_t>(),
        };
        const std::string reason = stored.at("reason").get<std::string>();
        // ReasonWord is applied to each cause until one gives the stored word.
        const auto cause = std::ranges::find(Causes, reason, ReasonWord);
        if (cause == Causes.end()) {
            return std::nullopt;
        }
        alert.cause = *cause;
        return alert;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Each lead has its own key, such as "lead:15", so a nearer one can follow; other causes have one
// per item. AlertedLead reads the number back from after the colon.
std::string AlertKey(const RemoteAlert& alert) {
    if (alert.cause == AlertCause::Lead) {
        return "lead:" + std::to_string(alert.leadMinutes);
    }
    return ReasonWord(alert.cause);
}

}  // namespace gavelon
