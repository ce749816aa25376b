// gavelon-inspect sold WORDS [--site INDEX] [--auctions] [--page FILE]: what the listings of a
// sold-items search went for, from eBay's page through the environment's proxy or from a
// saved page.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "SearchMatchJson.h"
#include "base/SiteTable.h"
#include "base/SystemClock.h"
#include "base/Utf8.h"
#include "core/sold/SoldPrices.h"
#include "core/sold/SoldStatistics.h"
#include "net/BodyDecoding.h"
#include "parse/SearchPage.h"

namespace gavelon::inspect {
namespace {

// A day that is not known becomes null, so "from" and "to" are present in the object either way.
nlohmann::json DayJson(const CalendarDay& day) {
    if (!day.Known()) {
        return nullptr;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
    return text;
}

// Writes the same five members with or without a spread, as null in the second case, so a reader
// of the output finds the same keys. Both sides of each conditional are made json values because
// the operator needs one common type.
void AddSpread(nlohmann::json& object, const std::optional<PriceSpread>& spread) {
    object["median"] = spread ? nlohmann::json(spread->Median) : nlohmann::json(nullptr);
    object["q1"] = spread ? nlohmann::json(spread->Q1) : nlohmann::json(nullptr);
    object["q3"] = spread ? nlohmann::json(spread->Q3) : nlohmann::json(nullptr);
    object["min"] = spread ? nlohmann::json(spread->Min) : nlohmann::json(nullptr);
    object["max"] = spread ? nlohmann::json(spread->Max) : nlohmann::json(nullptr);
}

// The figures for the prices stand at the top level, and those with shipping in an object of their
// own under the same names. Without a shipping spread that object has a count of 0 and five nulls.
nlohmann::json SoldJson(const SoldStatistics& statistics, const std::vector<SearchMatch>& matches) {
    nlohmann::json object = {
        {"sold", statistics.Sold},
        {"notSold", statistics.NotSold},
        {"otherCurrency", statistics.OtherCurrency},
        {"currency", ToUtf8(statistics.Currency)},
        {"from", DayJson(statistics.From)},
        {"to", DayJson(statistics.To)},
        {"matches", SearchMatchesToJson(matches)},
    };
    AddSpread(object, statistics.Prices);
    nlohmann::json withShipping = {
        {"count", statistics.WithShipping ? statistics.WithShipping->Count : 0}};
    AddSpread(withShipping, statistics.WithShipping);
    object["withShipping"] = withShipping;
    return object;
}

}  // namespace

int RunSold(const CommandWords& words) {
    CommandWords rest;
    std::copy_if(words.begin(), words.end(), std::back_inserter(rest),
                 [](const std::string& word) { return word != "--auctions"; });
    const Arguments arguments(rest, {"site", "page"});
    const std::string& keywords = arguments.Positional(0, "WORDS");
    arguments.ExpectAtMost(1);
    // Auctions alone must be asked for here with --auctions, the reverse of the search command,
    // where --all widens the search.
    const SearchQuery query{
        .Keywords = FromUtf8(keywords),
        .Site = static_cast<std::size_t>(
            arguments.IntegerOption("site", 0, SiteCount - 1).value_or(UnitedStatesSite)),
        .AuctionsOnly = std::ranges::find(words, "--auctions") != words.end()};
    const std::int64_t now = SystemUtcNow();

    FoundMatches found;
    // A saved page replaces the download. Its reader is given only the page, the site and the
    // present time, so the words have no influence on the matches taken from a file.
    if (const auto path = arguments.Option("page")) {
        std::wstring page;
        DecodeBody(ReadFileBytes(*path), "", page);
        // Not const, so that the matches can be moved out of the reading below.
        SearchPageReading reading = ReadSearchPage(page, query.Site, now);
        found = {.Outcome = reading.Readable ? SearchOutcome::Found : SearchOutcome::Unreadable,
                 .Matches = std::move(reading.Matches)};
    } else {
        found = ReadSoldSearchPage(query, now);
    }
    // Unreadable has its own message; any other outcome but Found is told as eBay being out of
    // reach.
    if (found.Outcome != SearchOutcome::Found) {
        std::cerr << "gavelon-inspect sold: "
                  << (found.Outcome == SearchOutcome::Unreadable
                          ? "the page is not a search result page that can be read"
                          : "eBay could not be reached")
                  << "\n";
        return 1;
    }
    // The statistics are worked out from the same matches that are printed beside them, so the
    // figures can be checked against the list.
    PrintJson(SoldJson(SoldStatisticsOf(found.Matches), found.Matches));
    return 0;
}

}  // namespace gavelon::inspect
