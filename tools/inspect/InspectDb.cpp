// gavelon-inspect db FOLDER: runs the program's database start-up on FOLDER and prints the
// preferences in use and the watch list as the program loads them.
#include <iostream>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/RefreshOutcome.h"
#include "base/Utf8.h"
#include "core/clock/InstantConversion.h"
#include "core/list/ListingResult.h"
#include "core/list/RowHealth.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

namespace gavelon::inspect {

int RunDb(const CommandWords& words) {
    const Arguments arguments(words, {});
    const std::string folder = arguments.Positional(0, "FOLDER");
    arguments.ExpectAtMost(1);

    CItemTbl items;
    CSettingTbl settings;
    const DatabaseStartup startup = OpenDatabase(folder, items, settings);
    // Both start-up failures are tested before the tables are used; either one ends the command
    // with status 1 and no JSON.
    if (startup.CanNotCreate) {
        std::cerr << "gavelon-inspect db: " << ToUtf8(CanNotCreateDatabaseMessage) << " in "
                  << folder << '\n';
        return 1;
    }
    if (startup.Unreadable) {
        std::cerr << "gavelon-inspect db: "
                  << UnreadableFileText(startup.File, startup.Unreadable->Reason) << '\n';
        return 1;
    }
    // Has to come before the rows are read, so that the times printed below are the ones left
    // after the conversion.
    ConvertOldFootingTimes(items, settings);
    nlohmann::json list = nlohmann::json::array();
    items.SetFilter(std::string(AllRowsFilter));
    // The loop relies on this query for its starting row, since the conversion above was given the
    // same table. With no rows the loop is skipped and "items" is printed as [].
    items.Requery();
    for (; !items.IsEOF(); items.MoveNext()) {
        const AuctionItem item = items.RowToItem();
        nlohmann::json entry = ItemToJson(item);
        // The read time as eBay's pages write times, and the outcome in words.
        entry["LastRead"] = item.LastReadTime > 0 ? ToUtf8(EbayTimeText(item.LastReadTime)) : "";
        // There are three cases: a code that OutcomeFromCode does not map gives "none recorded",
        // Read gives "read", and any other outcome gives its failure reason. The raw code stays in
        // the entry as LastOutcome, so an unmapped one can still be seen.
        const std::optional<RefreshOutcome> outcome = OutcomeFromCode(item.LastOutcome);
        entry["LastOutcomeText"] = !outcome ? "none recorded"
                                   : *outcome == RefreshOutcome::Read
                                       ? "read"
                                       : ToUtf8(FailureReason(*outcome));
        // A result without a text becomes "unknown"; its number is still in the entry as Result.
        entry["ResultText"] = ToUtf8(ResultText(item.Result).value_or(L"unknown"));
        list.push_back(entry);
    }
    // Built after the loop, so the settings shown are those the table object holds after the
    // start-up and the conversion, TimesAreInstants included.
    PrintJson({
        {"settings",
         {{"SettingID", settings.SettingID},
          {"CountryIndex", settings.CountryIndex},
          {"RefreshRate", settings.RefreshRate},
          {"NotifyMinutes", settings.NotifyMinutes},
          {"AlertStyle", settings.AlertStyle},
          {"TimesAreInstants", settings.TimesAreInstants}}},
        {"items", list},
    });
    return 0;
}

}  // namespace gavelon::inspect
