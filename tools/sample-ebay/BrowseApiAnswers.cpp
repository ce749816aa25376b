/*
 * Builds the JSON bodies for item reads, searches, refusals and rate limits as text, keeping no
 * state between calls. BrowseItemJson turns a sample item into the full answer and leaves out the
 * optional fields whose facts the item lacks, with CurrencyOf, Amount and Seller supplying the
 * parts. SearchAnswerJson runs every item through BrowseItemJson and copies a subset of the
 * result, so the form of a field is decided in one place. Prices come in as whole cents, and a
 * negative number means there is no such price.
 */
#include "BrowseApiAnswers.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "TodayPages.h"
#include "WallClock.h"

namespace gavelon::sample {

namespace {

using nlohmann::json;

// A marketplace without a row in the table gets EUR, so a new one with another currency needs a
// row here. The returned views point at literals and stay valid after the call.
std::string_view CurrencyOf(std::string_view marketplace) {
    constexpr std::pair<std::string_view, std::string_view> Currencies[] = {
        {"EBAY_US", "USD"}, {"EBAY_GB", "GBP"}, {"EBAY_AU", "AUD"}, {"EBAY_CA", "CAD"},
        {"EBAY_CH", "CHF"}, {"EBAY_IN", "INR"}, {"EBAY_SG", "SGD"}};
    for (const auto& [market, currency] : Currencies) {
        if (market == marketplace) {
            return currency;
        }
    }
    return "EUR";
}

// A ConvertedAmount: the value is decimal text ("45.50").
json Amount(std::int64_t cents, std::string_view currency) {
    // Whole-number division keeps the cents exact and the padding keeps their leading zero: 4505
    // gives "45.05" and 5 gives "0.05". Callers test for zero or more first, as the remainder of a
    // negative amount would carry its own minus sign.
    char value[32];
    std::snprintf(value, sizeof value, "%lld.%02lld", static_cast<long long>(cents / 100),
                  static_cast<long long>(cents % 100));
    return {{"value", value}, {"currency", currency}};
}

// The seller as the pages write it ("%40" for "@").
std::string Username(std::string_view seller) {
    std::string name;
    for (std::size_t at = 0; at < seller.size(); ++at) {
        // Near the end substr gives fewer than three characters rather than throwing, so a lone
        // "%" is copied as it is. On a match this step and the loop's own increment pass all three
        // characters: "a%40b" becomes "a@b".
        if (seller.substr(at, 3) == "%40") {
            name += '@';
            at += 2;
        } else {
            name += seller[at];
        }
    }
    return name;
}

json Seller(const SampleItem& item) {
    json seller = {{"username", Username(item.seller)}};
    std::int64_t score = 0;
    const std::string_view text = item.feedbackScore;
    // An empty, unreadable or overflowing score leaves the field out instead of sending 0. Leading
    // digits are enough, so "12x" would give 12. The percentage below stays text, while the score
    // goes out as a number.
    if (!text.empty() &&
        std::from_chars(text.data(), text.data() + text.size(), score).ec == std::errc()) {
        seller["feedbackScore"] = score;
    }
    if (!item.feedbackPercent.empty()) {
        seller["feedbackPercentage"] = item.feedbackPercent;
    }
    return seller;
}

}  // namespace

std::string BrowseItemJson(const SampleItem& item, std::string_view marketplace,
                           std::int64_t startTime) {
    const std::string_view currency = CurrencyOf(marketplace);
    const std::string number(item.number);
    // A listing with purchases does not count as an auction even when it has a bid amount. Both
    // flags can hold at once: a bid of 1000 and a Buy It Now of 2500 give both buying options, a
    // currentBidPrice of "10.00" and a price of "25.00".
    const bool auction = item.bidCents >= 0 && !item.purchases;
    const bool fixedPrice = item.buyItNowCents >= 0;
    json options = json::array();
    if (auction) {
        options.push_back("AUCTION");
    }
    if (fixedPrice) {
        options.push_back("FIXED_PRICE");
    }
    json answer = {
        {"itemId", "v1|" + number + "|0"},
        {"legacyItemId", number},
        {"title", item.names[English]},
        {"itemWebUrl", "https://www.ebay.com/itm/" + number},
        {"buyingOptions", options},
        {"itemEndDate", IsoUtcText(ItemEndTime(item, startTime))},
        {"seller", Seller(item)},
    };
    if (auction) {
        answer["currentBidPrice"] = Amount(item.bidCents, currency);
        answer["bidCount"] = item.bids;
    }
    // An auction without Buy It Now shows its current bid as the price too, as eBay does.
    if (fixedPrice || auction) {
        answer["price"] = Amount(fixedPrice ? item.buyItNowCents : item.bidCents, currency);
    }
    // Leaving the field out for NotShown lets a reader tell "nothing said about a reserve" from
    // false, which means a reserve not met.
    if (item.reserve != Reserve::NotShown) {
        answer["reservePriceMet"] = item.reserve == Reserve::Met;
    }
    // Zero is free shipping and is still written, as "0.00"; a negative amount drops the field.
    // The array is spelled out because the library reads a bare brace list of string-first pairs
    // as an object.
    if (item.shippingCents >= 0) {
        answer["shippingOptions"] =
            json::array({{{"shippingCostType", "FIXED"},
                          {"shippingCost", Amount(item.shippingCents, currency)}}});
    }
    if (item.quantity > 0) {
        answer["estimatedAvailabilities"] =
            json::array({{{"estimatedAvailabilityStatus", "IN_STOCK"},
                          {"estimatedAvailableQuantity", item.quantity}}});
    }
    // Names with bytes that are not UTF-8 go out with U+FFFD in their place.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string BrowseErrorJson(int errorId, std::string_view category, std::string_view message) {
    // This dump keeps the library's strict handling, which throws on bytes that are not UTF-8, so
    // the category and message must be valid UTF-8.
    return json{{"errors", json::array({{{"errorId", errorId},
                                         {"domain", "API_BROWSE"},
                                         {"category", category},
                                         {"message", message}}})}}
        .dump();
}

std::string RateLimitsJson(int limit, int remaining, std::int64_t resetUtc) {
    const json rate = {{"limit", limit},
                       {"remaining", remaining},
                       {"reset", IsoUtcText(resetUtc)},
                       {"timeWindow", 86400}};
    return json{{"rateLimits",
                 json::array({{{"apiContext", "buy"},
                               {"apiName", "browse"},
                               {"apiVersion", "v1"},
                               {"resources", json::array({{{"name", "buy.browse"},
                                                           {"rates", json::array({rate})}}})}}})}}
        .dump();
}

std::string SearchAnswerJson(const std::vector<SampleItem>& items, std::string_view marketplace,
                             std::int64_t startTime, std::string_view href) {
    // An ItemSummary holds a few of the Item's fields; the published description lists no end.
    constexpr const char* SummaryFields[] = {"itemId",          "legacyItemId",  "title",
                                             "itemWebUrl",      "buyingOptions", "seller",
                                             "currentBidPrice", "bidCount",      "price"};
    json summaries = json::array();
    for (const SampleItem& item : items) {
        // Parsing would throw on bad UTF-8, but BrowseItemJson has already replaced such bytes.
        // The contains test below is needed because reading a missing key from a const json object
        // is undefined.
        const json whole = json::parse(BrowseItemJson(item, marketplace, startTime));
        json summary = json::object();
        for (const char* field : SummaryFields) {
            if (whole.contains(field)) {
                summary[field] = whole[field];
            }
        }
        summaries.push_back(std::move(summary));
    }
    json answer = {{"href", href}, {"total", items.size()}, {"limit", 100}, {"offset", 0}};
    // A search without results has no itemSummaries at all, rather than an empty array, and a
    // total of 0.
    if (!summaries.empty()) {
        answer["itemSummaries"] = std::move(summaries);
    }
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace gavelon::sample
