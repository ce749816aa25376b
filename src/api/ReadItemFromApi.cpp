#include "api/ReadItemFromApi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "api/BrowseItem.h"
#include "api/TokenExchange.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

constexpr const char* ItemPath = "/buy/browse/v1/item/get_item_by_legacy_id?legacy_item_id=";

// eBay's errorIds for a legacy item id it does not have or that is not a valid id.
constexpr std::int64_t UnknownItemErrors[] = {11001, 11003, 11006};
// The item cannot be shown for the moment (the seller is revising it).
constexpr std::int64_t ItemBusyError = 11004;

bool IsItemNumber(const std::wstring& number) {
    return !number.empty() && std::all_of(number.begin(), number.end(),
                                          [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// The outcome of a 400 or 404 by the errors it lists.
ApiOutcome ClientErrorOutcome(const HttpAnswer& answer) {
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    const auto errors = body.is_object() ? body.find("errors") : body.end();
    if (errors != body.end() && errors->is_array()) {
        for (const auto& error : *errors) {
            const auto id = error.is_object() ? error.find("errorId") : error.end();
            if (id == error.end() || !id->is_number_integer()) {
                continue;
            }
            if (id->get<std::int64_t>() == ItemBusyError) {
                return ApiOutcome::Unavailable;
            }
            if (std::ranges::find(UnknownItemErrors, id->get<std::int64_t>()) !=
                std::end(UnknownItemErrors)) {
                return ApiOutcome::ItemUnknown;
            }
        }
    }
    return answer.httpStatus == 404 ? ApiOutcome::ItemUnknown : ApiOutcome::Unreadable;
}

}  // namespace

ApiReadResult ReadItemFromApi(AuctionItem& item, const SiteInfo& site, BrowseApiSession& session) {
    if (!IsItemNumber(item.eBayItemNumber)) {
        return {.outcome = ApiOutcome::ItemUnknown};
    }
    const std::string address = session.BaseAddress() + ItemPath + ToUtf8(item.eBayItemNumber);
    const TokenExchange exchange = GetWithToken(
        session, address,
        {"X-EBAY-C-MARKETPLACE-ID: " + ToUtf8(site.MarketplaceId), "Accept: application/json"});
    ApiReadResult result{.ebayDateUtc = exchange.ebayDateUtc};
    const HttpAnswer& answer = exchange.answer;
    if (exchange.failed) {
        result.outcome = *exchange.failed;
    } else if (answer.status == 0 && answer.httpStatus == 200) {
        // The end is told as the item's site tells times.
        AuctionItem read = item;
        read.Domain = site.Domain;
        result.outcome = ApiOutcome::Unreadable;
        if (ApplyBrowseItem(answer.body, read)) {
            item = std::move(read);
            result.outcome = ApiOutcome::Read;
        }
    } else if (answer.status == 0 &&
               (answer.httpStatus == 400 || answer.httpStatus == 404 || answer.httpStatus == 410)) {
        result.outcome = ClientErrorOutcome(answer);
    } else if (answer.status == 0 && answer.httpStatus == 403) {
        // Only the token service speaks for the keys; a refusal here is this item's alone.
        result.outcome = ApiOutcome::Refused;
    } else {
        result.outcome = FailedAnswerOutcome(answer, ApiOutcome::Unreadable);
    }
    return result;
}

}  // namespace gavelon
