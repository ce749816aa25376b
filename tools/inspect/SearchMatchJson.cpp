#include "SearchMatchJson.h"

#include "Json.h"

namespace gavelon::inspect {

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
    if (match.EndUtc != 0) {
        object["end"] = UtcText(match.EndUtc);
    }
    return object;
}

nlohmann::json SearchMatchesToJson(const std::vector<SearchMatch>& matches) {
    nlohmann::json array = nlohmann::json::array();
    for (const SearchMatch& match : matches) {
        array.push_back(SearchMatchToJson(match));
    }
    return array;
}

}  // namespace gavelon::inspect
