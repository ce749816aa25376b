/*
 * Builds the JSON for search matches. An object starts with its fixed members, with null for those
 * that may be missing, and is then filled in where the match has a value. Negative amounts and
 * counts mean missing, so a zero is still written as a number.
 */
#include "SearchMatchJson.h"

#include <cstdio>

#include "Json.h"

namespace gavelon::inspect {
namespace {

// Pads with zeros, so that year 2026, month 3, day 5 gives 2026-03-05.
std::string DayText(const CalendarDay& day) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

}  // namespace

nlohmann::json SearchMatchToJson(const SearchMatch& match) {
    nlohmann::json object = {
        {"item", Text(match.ItemNumber)},
        {"name", Text(match.Name)},
        {"bid", nullptr},
        {"currency", Text(match.Currency)},
        {"bids", nullptr},
        {"end", nullptr},
        {"seller", Text(match.Seller)},
        {"auction", match.Auction},
        {"source", SourceText(match.Source)},
    };
    if (match.Bid >= 0) {
        object["bid"] = match.Bid;
    }
    if (match.Bids >= 0) {
        object["bids"] = match.Bids;
    }
    // From here on a missing value leaves its member out altogether, where bid, bids and end stay
    // as null.
    if (match.Shipping >= 0) {
        object["shipping"] = match.Shipping;
    }
    if (match.BuyItNow >= 0) {
        object["buyItNow"] = match.BuyItNow;
    }
    if (match.EndUtc != 0) {
        object["end"] = UtcText(match.EndUtc);
    }
    if (match.Outcome != ListingOutcome::Live) {
        object["result"] = match.Outcome == ListingOutcome::Sold ? "sold" : "not sold";
    }
    if (match.EndedOn.Known()) {
        object["endedOn"] = DayText(match.EndedOn);
    }
    return object;
}

nlohmann::json SearchMatchesToJson(const std::vector<SearchMatch>& matches) {
    // Made an array explicitly, so that no matches print as [] and not as null.
    nlohmann::json array = nlohmann::json::array();
    for (const SearchMatch& match : matches) {
        array.push_back(SearchMatchToJson(match));
    }
    return array;
}

}  // namespace gavelon::inspect
