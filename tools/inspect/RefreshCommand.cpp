// gavelon-inspect refresh NUMBER [--site INDEX] [--api]: one item refresh as the watch list
// makes it, through the environment's proxy; with --api from eBay's Browse API, with the keys
// of GAVELON_EBAY_CLIENT_ID and GAVELON_EBAY_CLIENT_SECRET.
#include <algorithm>

#include "ApiSession.h"
#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "api/ReadItemFromApi.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"
#include "core/refresh/ItemRefresh.h"

namespace gavelon::inspect {
namespace {

// The answer's fields beside the item's: whether it was read, and how the API answered.
nlohmann::json ReadFromApi(AuctionItem& item, const SiteInfo& site) {
    BrowseApiSession session = EnvironmentApiSession();
    const ApiReadResult result = ReadItemFromApi(item, site, session);
    nlohmann::json fields = {{"ok", result.outcome == ApiOutcome::Read},
                             {"api_outcome", OutcomeName(result.outcome)},
                             {"source", "api"}};
    if (result.ebayDateUtc) {
        fields["ebay_date_utc"] = *result.ebayDateUtc;
    }
    return fields;
}

}  // namespace

int RunRefresh(const CommandWords& words) {
    CommandWords rest;
    std::copy_if(words.begin(), words.end(), std::back_inserter(rest),
                 [](const std::string& word) { return word != "--api"; });
    const bool fromApi = rest.size() != words.size();
    const Arguments arguments(rest, {"site"});
    const std::string& number = arguments.Positional(0, "NUMBER");
    arguments.ExpectAtMost(1);
    if (number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError("NUMBER takes the digits of an eBay item number");
    }
    const auto site = static_cast<std::size_t>(
        arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite));

    AuctionItem item;
    item.eBayItemNumber = FromUtf8(number);
    nlohmann::json result;
    if (fromApi) {
        result = ReadFromApi(item, SiteTable[site]);
    } else {
        result = {{"ok", RefreshItem(item, SiteTable[site]) == RefreshOutcome::Read},
                  {"source", "page"}};
    }
    result.update(ItemToJson(item));
    PrintJson(result);
    return 0;
}

}  // namespace gavelon::inspect
