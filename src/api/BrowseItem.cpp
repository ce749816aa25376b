/*
 * Turns the JSON text of one item answer into the fields of an AuctionItem. ApplyBrowseItem parses
 * the text, checks which item it names, and lets the price, seller, quantity and photo steps write
 * into a copy that replaces the caller's item only at the end. Named fields are looked up through
 * Member, so an absent field and one of the wrong JSON type end in the same fallback. The steps
 * share nothing but the parsed answer and that copy.
 */
#include "api/BrowseItem.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "api/IsoInstant.h"
#include "base/PhotoAddress.h"
#include "base/PlainText.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

using nlohmann::json;

// A member of the expected type, else nothing: a field of another type counts as missing.
const json* Member(const json& object, const char* name, json::value_t type) {
    // ApplySeller passes a null value for a missing parent, which ends here as a missing field.
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        return nullptr;
    }
    // The parser stores a whole number without a minus sign as unsigned, so a bidCount of 3 would
    // count as missing without the second test. A number written as 3.0 is a float and does not
    // fit.
    const bool fits = found->type() == type || (type == json::value_t::number_integer &&
                                                found->type() == json::value_t::number_unsigned);
    return fits ? &*found : nullptr;
}

std::optional<std::string> Text(const json& object, const char* name) {
    const json* value = Member(object, name, json::value_t::string);
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

// The value is not checked for range here; ApplyPrices and ApplyQuantity do that before they
// narrow it to int.
std::optional<std::int64_t> Integer(const json& object, const char* name) {
    const json* value = Member(object, name, json::value_t::number_integer);
    return value ? std::optional(value->get<std::int64_t>()) : std::nullopt;
}

// The pointer leads into the parsed answer and is good only as long as that lives.
const json* FirstOf(const json& object, const char* arrayName) {
    const json* array = Member(object, arrayName, json::value_t::array);
    return array && !array->empty() ? &array->front() : nullptr;
}

struct Amount {
    double value = 0.0;
    std::optional<std::string> currency;
};

// A ConvertedAmount: its value is decimal text with a full stop ("45.50").
std::optional<Amount> ReadAmount(const json* amount) {
    // Null is accepted so that callers can pass the result of Object straight in.
    if (amount == nullptr) {
        return std::nullopt;
    }
    const auto text = Text(*amount, "value");
    if (!text) {
        return std::nullopt;
    }
    const std::optional<double> value = ReadPlainNumber(*text);
    // A negative amount is refused because -1.0 marks a missing price in the item.
    if (!value || *value < 0) {
        return std::nullopt;
    }
    return Amount{.value = *value, .currency = Text(*amount, "currency")};
}

const json* Object(const json& object, const char* name) {
    return Member(object, name, json::value_t::object);
}

bool HasBuyingOption(const json* options, std::string_view option) {
    if (options == nullptr) {
        return false;
    }
    for (const json& entry : *options) {
        // The type test must come first: get_ref throws when the entry is not a string.
        if (entry.is_string() && entry.get_ref<const std::string&>() == option) {
            return true;
        }
    }
    return false;
}

// Example: both buying options, a bid of "12.50" and a price of "30.00" give CurrentBid 12.5 and
// BuyItNowPrice 30. With AUCTION as the only option, the price is ignored and BuyItNowPrice is -1.
void ApplyPrices(const json& answer, AuctionItem& item) {
    const json* options = Member(answer, "buyingOptions", json::value_t::array);
    const auto bid = ReadAmount(Object(answer, "currentBidPrice"));
    const auto price = ReadAmount(Object(answer, "price"));
    const bool auction = HasBuyingOption(options, "AUCTION");
    // Without buying options, a price beside no current bid can only be a fixed price.
    const bool fixedPrice = options ? HasBuyingOption(options, "FIXED_PRICE") : !bid.has_value();

    item.CurrentBid = bid ? bid->value : -1.0;
    if (bid && bid->currency) {
        item.CurrencyUnit = FromUtf8(*bid->currency);
    }
    item.BuyItNowPrice = fixedPrice && price ? price->value : -1.0;
    // This runs after the bid's currency was set, so the fixed price's currency wins when both are
    // present. With neither, CurrencyUnit keeps its earlier value.
    if (fixedPrice && price && price->currency) {
        item.CurrencyUnit = FromUtf8(*price->currency);
    }
    auto bids = Integer(answer, "bidCount");
    // A count that does not fit an int is treated as missing, so the cast below cannot change it.
    if (bids && (*bids < 0 || *bids > std::numeric_limits<int>::max())) {
        bids.reset();
    }
    // A missing count means 0 bids for an auction, but -1 (not known) for anything else.
    item.NumberOfBids = bids ? static_cast<int>(*bids) : auction ? 0 : -1;

    const json* reserve = Member(answer, "reservePriceMet", json::value_t::boolean);
    item.ReserveMet = reserve ? (reserve->get<bool>() ? 1 : 0) : -1;

    // Only the first shipping option counts. A cost of "0.00" gives 0, which stays distinct from
    // the -1 of an unknown cost.
    const json* shipping = FirstOf(answer, "shippingOptions");
    const auto cost = shipping ? ReadAmount(Object(*shipping, "shippingCost")) : std::nullopt;
    item.Shipping = cost ? cost->value : -1.0;
}

void ApplySeller(const json& answer, AuctionItem& item) {
    const json* seller = Object(answer, "seller");
    const json none;
    const auto name = Text(seller ? *seller : none, "username");
    const auto score = Integer(seller ? *seller : none, "feedbackScore");
    const auto percentage = Text(seller ? *seller : none, "feedbackPercentage");
    item.Seller = name ? FromUtf8(*name) : L"";
    // Both parts are needed: 120 and "99.5" give "120 | 99.5%", while either one alone gives
    // "N/A".
    item.SellerReputation = score && percentage && !percentage->empty()
                                ? std::to_wstring(*score) + L" | " + FromUtf8(*percentage) + L"%"
                                : L"N/A";
}

void ApplyQuantity(const json& answer, AuctionItem& item) {
    const json* availability = FirstOf(answer, "estimatedAvailabilities");
    const auto quantity =
        availability ? Integer(*availability, "estimatedAvailableQuantity") : std::nullopt;
    // A quantity of 0, or one too large for an int, also becomes 1.
    item.Quantity = quantity && *quantity > 0 && *quantity <= std::numeric_limits<int>::max()
                        ? static_cast<int>(*quantity)
                        : 1;
}

// The answer's main photo; an answer without one keeps the photo an earlier read found.
void ApplyPhoto(const json& answer, AuctionItem& item) {
    const json* image = Object(answer, "image");
    const auto address = image ? Text(*image, "imageUrl") : std::nullopt;
    if (std::wstring usable = address ? UsablePhotoAddress(FromUtf8(*address)) : L"";
        !usable.empty()) {
        item.PhotoAddress = std::move(usable);
    }
}

}  // namespace

bool ApplyBrowseItem(std::string_view answer, AuctionItem& item) {
    // With exceptions turned off, malformed text yields a discarded value, which fails the object
    // test below.
    const json parsed = json::parse(answer, nullptr, false);
    if (!parsed.is_object()) {
        return false;
    }
    const auto legacyId = Text(parsed, "legacyItemId");
    // Only a differing number is refused; an answer that carries no legacyItemId is taken as the
    // wanted item's.
    if (legacyId && FromUtf8(*legacyId) != item.eBayItemNumber) {
        return false;
    }
    AuctionItem read = item;
    if (const auto title = Text(parsed, "title"); title && !title->empty()) {
        read.ItemName = CutToLongestName(FromUtf8(*title));
    }
    if (const auto end = Text(parsed, "itemEndDate")) {
        // The end's text and its seconds come from the same instant and change together; a date
        // that does not parse leaves both as they were.
        if (const auto utc = ParseIsoUtc(*end)) {
            read.AuctionEndTime =
                SiteTimeText(*utc, SiteOfDomain(read.Domain).value_or(UnitedStatesSite));
            read.TimeInSeconds = *utc;
        }
    }
    ApplyPrices(parsed, read);
    ApplySeller(parsed, read);
    ApplyQuantity(parsed, read);
    ApplyPhoto(parsed, read);
    item = std::move(read);
    return true;
}

}  // namespace gavelon
