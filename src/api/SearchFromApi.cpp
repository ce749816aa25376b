/*
 * Runs one keyword search against the Browse API and turns the answer into a list of SearchMatch.
 * SearchFromApi gets the address from ApiSearchTarget, sends it with the session's token, and
 * hands the body of a 200 answer to MatchesFromSearchAnswer, which reads the summaries one by one
 * through MatchOf. A summary without a usable item number is dropped alone, while a body of the
 * wrong shape makes the whole search Unreadable. The current time is passed in and matters only
 * for the limit on the end date.
 */
#include "api/SearchFromApi.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "api/IsoInstant.h"
#include "api/TokenExchange.h"
#include "base/PageUrls.h"
#include "base/PlainText.h"
#include "base/SiteTable.h"
#include "base/Utf8.h"

namespace gavelon {
namespace {

constexpr const char* SearchPath = "/buy/browse/v1/item_summary/search";
// Counted in wide characters; Text cuts longer values to this length.
constexpr std::size_t LongestText = 400;

std::string Escaped(std::wstring_view value) {
    return ToUtf8(EscapeUrlValue(value));
}

// A missing key and a value that is not a string both give empty text, so callers cannot tell them
// apart.
std::wstring Text(const nlohmann::json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end() || !value->is_string()) {
        return {};
    }
    std::wstring text = FromUtf8(value->get_ref<const std::string&>());
    if (text.size() > LongestText) {
        text.resize(LongestText);
    }
    return text;
}

// A ConvertedAmount's value; the value is decimal text.
std::optional<double> AmountValue(const nlohmann::json& amount) {
    if (!amount.is_object()) {
        return std::nullopt;
    }
    const auto value = amount.find("value");
    const std::optional<double> number = value != amount.end() && value->is_string()
                                             ? ReadPlainNumber(value->get_ref<const std::string&>())
                                             : std::nullopt;
    // Negative amounts are refused because -1.0 stands for a missing amount in BuyItNow and
    // Shipping.
    if (!number || *number < 0) {
        return std::nullopt;
    }
    return number;
}

// A ConvertedAmount's value and currency as the match's price.
bool ReadAmount(const nlohmann::json& object, const char* key, SearchMatch& match) {
    const auto amount = object.find(key);
    if (amount == object.end()) {
        return false;
    }
    // The number is read before the match is touched, so a false result leaves the match as it was
    // and MatchOf can try another field.
    const std::optional<double> number = AmountValue(*amount);
    if (!number) {
        return false;
    }
    match.Bid = *number;
    match.Currency = Text(*amount, "currency");
    return true;
}

// A summary without buyingOptions has no option at all and so does not count as an auction.
bool HasOption(const nlohmann::json& summary, std::string_view option) {
    const auto options = summary.find("buyingOptions");
    return options != summary.end() && options->is_array() &&
           std::any_of(options->begin(), options->end(), [&](const nlohmann::json& value) {
               return value.is_string() && value.get_ref<const std::string&>() == option;
           });
}

std::optional<SearchMatch> MatchOf(const nlohmann::json& summary) {
    if (!summary.is_object()) {
        return std::nullopt;
    }
    SearchMatch match;
    match.ItemNumber = Text(summary, "legacyItemId");
    // Numbers over 20 digits are refused. The cut in Text cannot disguise one, since the shortened
    // text is still far longer than 20.
    if (match.ItemNumber.empty() || match.ItemNumber.size() > 20 ||
        !std::all_of(match.ItemNumber.begin(), match.ItemNumber.end(),
                     [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
        return std::nullopt;
    }
    match.Name = Text(summary, "title");
    match.Auction = HasOption(summary, "AUCTION");
    // Example: an auction with a bid of "12.50", also FIXED_PRICE at "30.00", gives Bid 12.5 and
    // BuyItNow 30. When it is no auction or the bid does not read, the price becomes Bid and
    // BuyItNow is not set. If the price does not read either, the match is still returned, with
    // its default Bid.
    if (!(match.Auction && ReadAmount(summary, "currentBidPrice", match))) {
        ReadAmount(summary, "price", match);
    } else if (HasOption(summary, "FIXED_PRICE") && summary.contains("price")) {
        match.BuyItNow = AmountValue(summary["price"]).value_or(-1.0);
    }
    const auto shipping = summary.find("shippingOptions");
    // The tests go from the outside in: front() needs a filled array, and the const [] below needs
    // a key that exists.
    if (shipping != summary.end() && shipping->is_array() && !shipping->empty() &&
        shipping->front().is_object() && shipping->front().contains("shippingCost")) {
        match.Shipping = AmountValue(shipping->front()["shippingCost"]).value_or(-1.0);
    }
    const auto bids = summary.find("bidCount");
    if (bids != summary.end() && bids->is_number_integer()) {
        // The count is clamped as a 64-bit number before the cast: 3000000000 becomes 1000000, and
        // -2 becomes 0.
        match.Bids =
            static_cast<int>(std::clamp<std::int64_t>(bids->get<std::int64_t>(), 0, 1'000'000));
    }
    // Today's API sends the end with each summary; its published description does not list it.
    const std::wstring end = Text(summary, "itemEndDate");
    // A missing end is empty text, which does not parse, so EndUtc keeps its default.
    if (const auto instant = ParseIsoUtc(ToUtf8(end))) {
        match.EndUtc = *instant;
    }
    const auto seller = summary.find("seller");
    if (seller != summary.end() && seller->is_object()) {
        match.Seller = Text(*seller, "username");
    }
    match.Source = SampleSource::Api;
    return match;
}

}  // namespace

// Builds the path and query that follow the base address. The filter parts are joined with commas
// while still plain and escaped once as a whole, so a new part must not be escaped before it is
// added. A limit of 0 or less on price or hours adds no part.
std::string ApiSearchTarget(const SearchQuery& query, std::int64_t nowUtc) {
    std::wstring filter;
    const auto add = [&filter](const std::wstring& part) {
        filter += (filter.empty() ? L"" : L",") + part;
    };
    if (query.AuctionsOnly) {
        add(L"buyingOptions:{AUCTION}");
    }
    if (query.MaxPrice > 0) {
        add(L"price:[.." + FromUtf8(PlainNumberText(query.MaxPrice)) + L"]");
        // The price limit is meant in the site's own currency. The remainder keeps the index
        // inside the table, and SearchFromApi picks the marketplace the same way, so the two
        // belong together.
        add(L"priceCurrency:" + std::wstring(SiteCurrencies[query.Site % SiteCount]));
    }
    if (query.EndingWithinHours > 0) {
        // The hours are widened to 64 bits before the multiplication, which could otherwise
        // overflow an int. Two hours add 7200 seconds to nowUtc.
        add(L"itemEndDate:[.." +
            FromUtf8(IsoUtcText(nowUtc + std::int64_t{query.EndingWithinHours} * 3600)) + L"]");
    }
    std::string target = std::string(SearchPath) + "?q=" + Escaped(query.Keywords) +
                         "&limit=" + std::to_string(MostApiMatches);
    if (!filter.empty()) {
        target += "&filter=" + Escaped(filter);
    }
    return target;
}

// An empty list means the search found nothing, whereas nullopt means the answer could not be
// understood; callers must keep the two apart.
std::optional<std::vector<SearchMatch>> MatchesFromSearchAnswer(std::string_view json) {
    const auto body = nlohmann::json::parse(json, nullptr, false);
    if (!body.is_object()) {
        return std::nullopt;
    }
    std::vector<SearchMatch> matches;
    const auto summaries = body.find("itemSummaries");
    if (summaries == body.end()) {
        // No matches: eBay leaves the list out and says total 0.
        return body.contains("total") ? std::optional(matches) : std::nullopt;
    }
    if (!summaries->is_array()) {
        return std::nullopt;
    }
    for (const auto& summary : *summaries) {
        // The limit counts the matches kept, not the summaries seen, so dropped summaries do not
        // use it up. It also holds if the answer lists more than was asked for.
        if (matches.size() == MostApiMatches) {
            break;
        }
        if (auto match = MatchOf(summary)) {
            matches.push_back(std::move(*match));
        }
    }
    return matches;
}

ApiSearchResult SearchFromApi(const SearchQuery& query, std::int64_t nowUtc,
                              BrowseApiSession& session) {
    const SiteInfo& site = SiteTable[query.Site % SiteCount];
    const TokenExchange exchange = GetWithToken(
        session, session.BaseAddress() + ApiSearchTarget(query, nowUtc),
        {"X-EBAY-C-MARKETPLACE-ID: " + ToUtf8(site.MarketplaceId), "Accept: application/json"});
    // This comes first because a failed exchange brings its own outcome, which is passed on
    // without looking at the answer.
    if (exchange.failed) {
        return {.outcome = *exchange.failed};
    }
    if (exchange.answer.status != 0 || exchange.answer.httpStatus != 200) {
        return {.outcome = FailedAnswerOutcome(exchange.answer, ApiOutcome::Unreadable)};
    }
    // A search without matches still ends as Read, with an empty list.
    auto matches = MatchesFromSearchAnswer(exchange.answer.body);
    if (!matches) {
        return {.outcome = ApiOutcome::Unreadable};
    }
    return {.outcome = ApiOutcome::Read, .matches = std::move(*matches)};
}

}  // namespace gavelon
