#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/AuctionItem.h"
#include "core/list/WatchListPorts.h"

namespace gavelon {

// One alert as the channels send it away from the desk: the item's facts when it was raised,
// all text in UTF-8. The name comes from a page: every channel treats it as untrusted text.
struct RemoteAlert {
    std::int64_t itemId = 0;
    std::string itemNumber{};
    std::string name{};
    std::string site{};  // the site's domain, "ebay.de"
    double bid = 0.0;
    std::string currency{};
    int bids = 0;
    std::int64_t endUtc = 0;
    std::int64_t secondsLeft = 0;
    AlertCause cause = AlertCause::Lead;
    int leadMinutes = 0;        // for a lead
    std::string result{};       // once ended: "Sold", "Not sold", …
    std::string url{};          // the item's own page
    std::int64_t raisedAt = 0;  // UTC seconds: a mail's Date
    bool test = false;          // a test alert from the settings or gavelon-inspect
};

// The alert for `item` at `now` (UTC seconds on eBay's clock).
RemoteAlert MakeRemoteAlert(const AuctionItem& item, const std::wstring& itemUrl, AlertCause cause,
                            int leadMinutes, std::int64_t now);

// The made-up item of a test alert, a lead of five minutes.
RemoteAlert MakeTestAlert(std::int64_t now);

// The key an alert is sent once under, per channel: "lead:5", "overMyMax", "reserveMet",
// "ended". Stored; also the webhook's `reason` without the lead.
std::string AlertKey(const RemoteAlert& alert);
std::string ReasonWord(AlertCause cause);

// The alert as kept while it waits to be sent (JSON), and read back; nullopt for a text that
// is not one.
std::string StoredAlertText(const RemoteAlert& alert);
std::optional<RemoteAlert> AlertFromStoredText(std::string_view text);

}  // namespace gavelon
