/*
 * Answers token, item, search and rate limit requests in the manner of eBay's Browse API. A client
 * posts its basic credentials for a token and then sends that as a bearer token with the other
 * calls. Respond chooses the handler by path and stamps the answer with the sample clock's date.
 * Item and Search first pass through RefusalOfCall, which can turn the call down, and only then
 * look up sample data. The tokens, their lifetime, the quota and the counters are shared between
 * requests under m_mutex, while the fault to act out is loaded separately.
 */
#include "BrowseApi.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <random>

#include "BrowseApiAnswers.h"
#include "SampleItems.h"
#include "SampleSearch.h"
#include "base/CivilTime.h"
#include "base/SiteTable.h"
#include "base/TimeZones.h"
#include "base/Utf8.h"

namespace gavelon::sample {

namespace {

constexpr std::string_view JsonType = "application/json";

// Turns three bytes into four characters of six bits, with = for those that a short last group
// cannot fill. "Ma" gives the group 0x4D6100, whose sixes are 19, 22 and 4, and so "TWE=".
std::string Base64(std::string_view bytes) {
    constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // The cast to unsigned comes before the shift, since a char may be signed and a byte above
        // 127 would then spread ones over the higher bits.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16;
        if (left > 1)
            group |= static_cast<std::uint8_t>(bytes[at + 1]) << 8;
        if (left > 2)
            group |= static_cast<std::uint8_t>(bytes[at + 2]);
        out += Alphabet[(group >> 18) & 63];
        out += Alphabet[(group >> 12) & 63];
        out += left > 1 ? Alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? Alphabet[group & 63] : '=';
    }
    return out;
}

SampleResponse Json(int status, std::string body) {
    return {.status = status, .body = std::move(body), .contentType = std::string(JsonType)};
}

// The token service reports errors in OAuth's flat form, so this does not go through
// BrowseErrorJson as the refusals of the other calls do.
SampleResponse InvalidClient() {
    return Json(401, nlohmann::json{{"error", "invalid_client"},
                                    {"error_description", "client authentication failed"}}
                         .dump());
}

SampleResponse InvalidToken() {
    return Json(401, BrowseErrorJson(1001, "REQUEST", "Invalid access token"));
}

// A fault without a case of its own is answered as an invalid token, so a new fault needs its case
// here before a handler passes it on.
SampleResponse FaultAnswer(ApiFault fault) {
    switch (fault) {
        case ApiFault::RateLimited:
            return Json(429,
                        BrowseErrorJson(2001, "REQUEST",
                                        "The request limit has been reached for the resource."));
        case ApiFault::ServerError:
            return Json(500, BrowseErrorJson(11000, "APPLICATION",
                                             "There was a problem with an eBay internal system or "
                                             "process. Contact eBay developer support for "
                                             "assistance."));
        case ApiFault::Forbidden:
            return Json(403, BrowseErrorJson(1100, "REQUEST",
                                             "Access denied. Insufficient permissions to fulfill "
                                             "the request."));
        default:
            return InvalidToken();
    }
}

SampleResponse UnknownItem() {
    return Json(404, BrowseErrorJson(11001, "REQUEST", "The specified item Id was not found."));
}

// "legacy_item_id" of a query, or empty.
std::string LegacyItemId(const std::string& target) {
    // Steps from the ? to each & and compares the name right behind it, so "x_legacy_item_id="
    // does not match. "?a=1&legacy_item_id=42&b=2" gives 42. The value is returned as it stands,
    // without percent-decoding.
    const std::size_t query = target.find('?');
    if (query == std::string::npos) {
        return "";
    }
    constexpr std::string_view Name = "legacy_item_id=";
    for (std::size_t at = query; at != std::string::npos; at = target.find('&', at + 1)) {
        if (target.compare(at + 1, Name.size(), Name) == 0) {
            const std::size_t start = at + 1 + Name.size();
            const std::size_t end = target.find('&', start);
            return target.substr(start, end == std::string::npos ? end : end - start);
        }
    }
    return "";
}

// The comparison is exact, so the case of the letters counts, and an empty or absent marketplace
// has to match an entry like any other.
bool KnownMarketplace(std::string_view marketplace) {
    for (const SiteInfo& site : SiteTable) {
        if (ToUtf8(site.MarketplaceId) == marketplace) {
            return true;
        }
    }
    return false;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string HttpDateText(std::time_t now) {
    // Day and month names come from tables because strftime's would follow the locale. tm_wday
    // counts from Sunday and tm_mon from January, both from 0, as the tables do; tm_year counts
    // from 1900.
    std::tm utc{};
    gmtime_r(&now, &utc);
    static constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", Days[utc.tm_wday],
                  utc.tm_mday, Months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text;
}

// "2026-12-17T18:00:00Z" (with or without a fraction), or nullopt.
std::optional<std::int64_t> IsoInstant(const std::string& text) {
    // The scan ends after the seconds, so a fraction such as .000 before the closing Z is passed
    // over. All six numbers and the Z are required.
    CivilTime civil;
    int year = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &civil.Month, &civil.Day,
                    &civil.Hour, &civil.Minute, &civil.Second) != 6 ||
        !text.ends_with('Z')) {
        return std::nullopt;
    }
    civil.Year = year;
    return WallSeconds(civil);
}

// eBay's filter parameter: buyingOptions:{AUCTION}, price:[..X] (with priceCurrency) and
// itemEndDate:[..T]; nullopt for a part it cannot read.
std::optional<SampleSearch> ReadSearchFilter(const std::string& filter) {
    // An empty filter skips the loop and gives a search without limits.
    SampleSearch search;
    std::size_t start = 0;
    while (start < filter.size()) {
        // For the last part find gives npos, which min turns into the filter's length; start then
        // lies past the end and the loop stops.
        const std::size_t end = std::min(filter.find(',', start), filter.size());
        const std::string part = filter.substr(start, end - start);
        start = end + 1;
        if (part == "buyingOptions:{AUCTION}") {
            search.auctionsOnly = true;
        } else if (part.starts_with("price:[..") && part.ends_with(']')) {
            // The opening "price:[.." has 9 characters and the closing bracket makes 10, so
            // "price:[..12.50]" leaves 12.50. The end date below works alike with 15 and 16.
            search.maxCents = CentsOf(part.substr(9, part.size() - 10));
            if (!search.maxCents) {
                return std::nullopt;
            }
        } else if (part.starts_with("itemEndDate:[..") && part.ends_with(']')) {
            search.endsBy = IsoInstant(part.substr(15, part.size() - 16));
            if (!search.endsBy) {
                return std::nullopt;
            }
        } else if (!part.starts_with("priceCurrency:")) {
            // A priceCurrency part is let through without its value being read. Any other unknown
            // part refuses the whole filter, which Search answers with 400.
            return std::nullopt;
        }
    }
    return search;
}

// The serial keeps two tokens apart even if the random numbers should repeat. The generator is
// shared and has no lock of its own; Token calls this while it holds m_mutex.
std::string NewToken(int serial) {
    static std::mt19937_64 random{std::random_device{}()};
    return "v^1.1#i^1#f^0#r^0#p^1#I^3#t^sample" + std::to_string(serial) + "-" +
           std::to_string(random());
}

}  // namespace

// The exact header value that Token asks for, with the id and the secret joined by a colon before
// encoding.
std::string SampleBasicAuthorization() {
    return "Basic " + Base64(std::string(SampleClientId) + ":" + std::string(SampleClientSecret));
}

SampleBrowseApi::SampleBrowseApi(const SampleMoments& moments) : m_moments(moments) {}

// Holds for tokens issued from now on; the end of an earlier one was fixed when it was issued.
void SampleBrowseApi::SetTokenLifetime(std::chrono::seconds lifetime) {
    const std::lock_guard lock(m_mutex);
    m_lifetime = lifetime;
}

// Earlier tokens are refused from here on, so a client has to fetch a new one. The count of issued
// tokens goes on.
void SampleBrowseApi::RevokeTokens() {
    const std::lock_guard lock(m_mutex);
    m_tokens.clear();
}

// No value lifts the limit. The calls already made still count: a quota of 5 set after 7 calls
// refuses the next one.
void SampleBrowseApi::SetQuota(std::optional<int> calls) {
    const std::lock_guard lock(m_mutex);
    m_quota = calls;
}

int SampleBrowseApi::CallsMade() const {
    const std::lock_guard lock(m_mutex);
    return m_calls;
}

// Counts the call even when it is refused: with a quota of 2 the third call returns false and
// leaves the count at 3. Counting and comparing under one lock keeps two calls at once from both
// taking the last place.
bool SampleBrowseApi::TakeCall() {
    const std::lock_guard lock(m_mutex);
    ++m_calls;
    return !m_quota || m_calls <= *m_quota;
}

// Needs a valid token but does not go through TakeCall, so asking for the limits uses none of them
// up.
SampleResponse SampleBrowseApi::RateLimits(const SampleRequest& request) {
    if (m_fault.load() == ApiFault::Unauthorized || !TokenValid(request.authorization)) {
        return InvalidToken();
    }
    const std::int64_t now = m_moments.Now();
    int limit = DefaultDailyCalls;
    int remaining = DefaultDailyCalls;
    {
        const std::lock_guard lock(m_mutex);
        if (m_quota) {
            limit = *m_quota;
            // Refused calls are counted too, so the count can pass the quota; a quota of 5 after 7
            // calls gives 0 here and not -2.
            remaining = std::max(0, *m_quota - m_calls);
        }
    }
    if (m_fault.load() == ApiFault::RateLimited) {
        remaining = 0;
    }
    return Json(200, RateLimitsJson(limit, remaining, NextPacificMidnight(now)));
}

int SampleBrowseApi::TokensIssued() const {
    const std::lock_guard lock(m_mutex);
    return m_issued;
}

// Gives nullopt for a path that is not one of the four, which leaves the request to the caller.
std::optional<SampleResponse> SampleBrowseApi::Respond(const SampleRequest& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (path != TokenPath && path != ItemPath && path != RateLimitsPath && path != SearchPath) {
        return std::nullopt;
    }
    // Tested before a handler is chosen, so this fault silences the token service as well and
    // touches no counter.
    if (m_fault.load() == ApiFault::NeverAnswers) {
        return SampleResponse{.transfer = Transfer::NeverAnswered};
    }
    SampleResponse response = path == TokenPath        ? Token(request)
                              : path == RateLimitsPath ? RateLimits(request)
                              : path == SearchPath     ? Search(request)
                                                       : Item(request);
    response.headers.emplace_back("Date", HttpDateText(m_moments.Now()));
    return response;
}

SampleResponse SampleBrowseApi::Token(const SampleRequest& request) {
    // The day's calls are the Browse API's; the token service has a grant of its own.
    const ApiFault fault = m_fault.load();
    if (fault == ApiFault::ServerError) {
        return FaultAnswer(fault);
    }
    // Credentials are checked ahead of the method and the grant type, so a request wrong in both
    // gets the 401.
    if (fault == ApiFault::Unauthorized || request.authorization != SampleBasicAuthorization()) {
        return InvalidClient();
    }
    if (request.method != "POST" ||
        request.body.find("grant_type=client_credentials") == std::string::npos) {
        return Json(400,
                    nlohmann::json{{"error", "unsupported_grant_type"},
                                   {"error_description", "grant type in request is not supported"}}
                        .dump());
    }
    const std::lock_guard lock(m_mutex);
    const std::string token = NewToken(++m_issued);
    // Stored as the moment it ends on the sample clock. Issued at 1000 with a lifetime of 60
    // seconds, a token is accepted at 1059 and refused at 1060.
    m_tokens[token] = m_moments.Now() + m_lifetime.count();
    return Json(200, nlohmann::json{{"access_token", token},
                                    {"expires_in", m_lifetime.count()},
                                    {"token_type", "Application Access Token"}}
                         .dump());
}

// Takes m_mutex itself, so its callers do not hold it. An expired token is refused but stays in
// the map until RevokeTokens clears it.
bool SampleBrowseApi::TokenValid(std::string_view authorization) {
    constexpr std::string_view Bearer = "Bearer ";
    if (!authorization.starts_with(Bearer)) {
        return false;
    }
    const std::lock_guard lock(m_mutex);
    const auto found = m_tokens.find(std::string(authorization.substr(Bearer.size())));
    return found != m_tokens.end() && found->second > m_moments.Now();
}

// The order decides what a call costs. A bad token or a fault set for the service returns before
// TakeCall and uses none of the quota, while an unknown marketplace is refused only after the call
// was counted.
std::optional<SampleResponse> SampleBrowseApi::RefusalOfCall(const SampleRequest& request) {
    const ApiFault fault = m_fault.load();
    if (fault == ApiFault::Unauthorized || !TokenValid(request.authorization)) {
        return InvalidToken();
    }
    if (fault == ApiFault::RateLimited || fault == ApiFault::ServerError ||
        fault == ApiFault::Forbidden) {
        return FaultAnswer(fault);
    }
    if (!TakeCall()) {
        return FaultAnswer(ApiFault::RateLimited);
    }
    if (!KnownMarketplace(request.marketplace)) {
        return Json(400, BrowseErrorJson(11011, "REQUEST",
                                         "The marketplace value " + request.marketplace +
                                             " is not supported."));
    }
    return std::nullopt;
}

SampleResponse SampleBrowseApi::Search(const SampleRequest& request) {
    if (auto refusal = RefusalOfCall(request)) {
        return std::move(*refusal);
    }
    const auto words = QueryValue(request.target, "q");
    if (!words || words->empty()) {
        return Json(400, BrowseErrorJson(12001, "REQUEST",
                                         "The call must have a valid 'q', 'category_ids', "
                                         "'epid', 'gtin' or 'charity_ids' query parameter."));
    }
    const auto filter = ReadSearchFilter(QueryValue(request.target, "filter").value_or(""));
    if (!filter) {
        return Json(400, BrowseErrorJson(12023, "REQUEST", "Invalid filter."));
    }
    // The filter gives the limits and the q parameter the words; together they make up the search.
    SampleSearch search = *filter;
    search.words = *words;
    return Json(200,
                SearchAnswerJson(FindSampleMatches(m_moments, search), request.marketplace,
                                 m_moments.StartTime(), "https://api.ebay.com" + request.target));
}

SampleResponse SampleBrowseApi::Item(const SampleRequest& request) {
    if (auto refusal = RefusalOfCall(request)) {
        return std::move(*refusal);
    }
    const SampleItem* item = FindSampleItem(LegacyItemId(request.target));
    // The null test must stand before the look at the names. An item without an English name is
    // answered as unknown, like a number that is not found.
    if (m_fault.load() == ApiFault::NotFound || item == nullptr || item->names[English].empty()) {
        return UnknownItem();
    }
    SampleResponse response = Json(
        200, BrowseItemJson(m_moments.FactsNow(*item), request.marketplace, m_moments.StartTime()));
    // The answer is complete already; only the delay is noted in it, so nothing waits here.
    if (item->serving == Serving::Slow) {
        response.delay = std::chrono::seconds(SlowPageSeconds);
    }
    return response;
}

}  // namespace gavelon::sample
