#include "api/ReadItemFromApi.h"

#include <string.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "api/BrowseItem.h"
#include "base/Utf8.h"
#include "net/HttpRequest.h"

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

HttpAnswer AskForItem(const std::string& address, const std::string& token, const SiteInfo& site) {
    HttpRequest request{.url = address,
                        .headers = {"Authorization: Bearer " + token,
                                    "X-EBAY-C-MARKETPLACE-ID: " + ToUtf8(site.MarketplaceId),
                                    "Accept: application/json"}};
    HttpAnswer answer = SendRequest(request);
    explicit_bzero(request.headers.front().data(), request.headers.front().size());
    return answer;
}

}  // namespace

ApiReadResult ReadItemFromApi(AuctionItem& item, const SiteInfo& site, BrowseApiSession& session) {
    if (!IsItemNumber(item.eBayItemNumber)) {
        return {.outcome = ApiOutcome::ItemUnknown};
    }
    const std::string address = session.BaseAddress() + ItemPath + ToUtf8(item.eBayItemNumber);
    ApiReadResult result;
    HttpAnswer answer;
    // The second round only after a refused token, with a freshly fetched one.
    for (int round = 0; round < 2; ++round) {
        BrowseApiSession::TokenResult token = session.Token();
        if (token.dateUtc) {
            result.ebayDateUtc = token.dateUtc;
        }
        if (!token.token) {
            result.outcome = token.outcome;
            return result;
        }
        answer = AskForItem(address, *token.token, site);
        if (answer.dateUtc) {
            result.ebayDateUtc = answer.dateUtc;
        }
        if (answer.status != 0 || answer.httpStatus != 401) {
            break;
        }
        session.Forget(*token.token);
        if (round == 1) {
            result.outcome = ApiOutcome::Refused;
            return result;
        }
    }
    if (answer.status != 0 || answer.httpStatus == 429 || answer.httpStatus >= 500) {
        result.outcome = ApiOutcome::Unavailable;
    } else if (answer.httpStatus == 200) {
        result.outcome =
            ApplyBrowseItem(answer.body, item) ? ApiOutcome::Read : ApiOutcome::Unreadable;
    } else if (answer.httpStatus == 400 || answer.httpStatus == 404 || answer.httpStatus == 410) {
        result.outcome = ClientErrorOutcome(answer);
    } else if (answer.httpStatus == 403) {
        // Only the token service speaks for the keys; a refusal here is this item's alone.
        result.outcome = ApiOutcome::Refused;
    } else {
        result.outcome = ApiOutcome::Unreadable;
    }
    return result;
}

}  // namespace gavelon
