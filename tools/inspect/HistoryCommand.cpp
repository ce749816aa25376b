// gavelon-inspect history FOLDER NUMBER: the item's history as the program keeps it, oldest
// first, each time as seconds since 1970 and in ISO 8601 UTC.
#include <iostream>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/Utf8.h"
#include "core/history/HistoryRows.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

namespace gavelon::inspect {

namespace {

// Gives each time and the source twice, as the stored number and as text: a ReadTime of 86400 also
// appears as 1970-01-02T00:00:00Z. The number still tells the values apart where the word is just
// "unknown".
nlohmann::json SampleToJson(const PriceSample& sample) {
    return {
        {"ReadTime", sample.ReadTime},
        {"ReadTimeUtc", UtcText(sample.ReadTime)},
        {"SeenUntil", sample.SeenUntil},
        {"SeenUntilUtc", UtcText(sample.SeenUntil)},
        {"Source", static_cast<int>(sample.Source)},
        {"SourceText", SourceText(sample.Source)},
        {"CurrentBid", sample.CurrentBid},
        {"CurrencyUnit", Text(sample.CurrencyUnit)},
        {"NumberOfBids", sample.NumberOfBids},
        {"BuyItNowPrice", sample.BuyItNowPrice},
        {"Shipping", sample.Shipping},
        {"ReserveMet", sample.ReserveMet},
        {"Quantity", sample.Quantity},
    };
}

}  // namespace

int RunHistory(const CommandWords& words) {
    const Arguments arguments(words, {});
    const std::string folder = arguments.Positional(0, "FOLDER");
    const std::string number = arguments.Positional(1, "NUMBER");
    arguments.ExpectAtMost(2);

    // The filter is made before the database is opened, so a text that is not a number ends with
    // status 2 and creates nothing in the folder. Only a text that ItemNumberFilter accepts gets
    // as far as SetFilter.
    const std::optional<std::string> filter = ItemNumberFilter(FromUtf8(number));
    if (!filter) {
        std::cerr << "gavelon-inspect history: an item number is digits only\n";
        return 2;
    }
    // The start-up opens both tables together, so the settings are needed here although the
    // command reads only the items.
    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder, items, settings);
    if (startup.CanNotCreate) {
        std::cerr << "gavelon-inspect history: " << ToUtf8(CanNotCreateDatabaseMessage) << " in "
                  << folder << '\n';
        return 1;
    }
    if (startup.Unreadable) {
        std::cerr << "gavelon-inspect history: "
                  << UnreadableFileText(startup.File, startup.Unreadable->Reason) << '\n';
        return 1;
    }
    items.SetFilter(*filter);
    // The new filter takes hold with Requery, so the end of the rows can be tested only after it.
    // A query that fails and a number that matches no row end the same way, with status 1.
    if (!items.Requery() || items.IsEOF()) {
        std::cerr << "gavelon-inspect history: no item " << number << " in " << folder << '\n';
        return 1;
    }
    // The history is looked up by the row's ItemID and not by the number the user typed, so the
    // item has to be found first.
    const ItemId itemId = items.ItemID;
    CHistoryTbl history;
    // Opens the file the start-up reports, so that the samples come from the same database as the
    // item row.
    history.OpenInFile(startup.File.string());
    const std::optional<std::vector<PriceSample>> samples = ReadItemHistory(history, itemId);
    // An empty optional means that the read failed. An item with no samples yet is not a failure:
    // it passes with an empty vector and status 0.
    if (!samples) {
        std::cerr << "gavelon-inspect history: the history of " << number << " cannot be read\n";
        return 1;
    }
    // Made an array explicitly, because a default JSON value is null: without samples the answer
    // would then hold null instead of [].
    nlohmann::json list = nlohmann::json::array();
    for (const PriceSample& sample : *samples) {
        list.push_back(SampleToJson(sample));
    }
    PrintJson({{"eBayItemNumber", number}, {"ItemID", itemId}, {"samples", list}});
    return 0;
}

}  // namespace gavelon::inspect
