// gavelon-inspect export FOLDER [--format csv|json] and import FOLDER FILE: the list out and in
// as the program's File menu does it, on a database that no running program holds (refused while
// one does).
#include <iostream>
#include <optional>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "DatabaseHold.h"
#include "ImportRefusalText.h"
#include "Json.h"
#include "base/Utf8.h"
#include "core/exchange/StoredListExchange.h"
#include "core/storage/TableWatchListStore.h"
#include "store/DatabaseStartup.h"

namespace gavelon::inspect {

namespace {

// Gives the store a function that opens the database rather than tables already open. The lambda
// copies the folder, so it does not depend on the caller's string however long the store keeps it.
TableWatchListStore StoreIn(const std::string& folder) {
    return TableWatchListStore([folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder, items, settings);
    });
}

// The stored list, or nothing (told) when its file cannot be read.
std::optional<StoredList> ReadableList(const std::string& command, WatchListStore& store) {
    StoredList stored = store.Load();
    if (stored.Unreadable) {
        std::cerr << "gavelon-inspect " << command << ": "
                  << UnreadableFileText(stored.File, stored.Unreadable->Reason) << '\n';
        return std::nullopt;
    }
    return stored;
}

}  // namespace

int RunExport(const CommandWords& words) {
    const Arguments arguments(words, {"format"});
    const std::string folder = arguments.Positional(0, "FOLDER");
    arguments.ExpectAtMost(1);
    const std::string format = arguments.Option("format").value_or("csv");
    // Checked before the database is touched, so a wrong format ends with status 2 and the folder
    // as it was. The match is exact: "JSON" is refused as well.
    if (format != "csv" && format != "json") {
        std::cerr << "gavelon-inspect export: --format is csv or json\n";
        return 2;
    }
    // Even an export has to ask this first, because the store opens the file through OpenDatabase,
    // whose start-up can write rows.
    if (HeldElsewhere("export", folder)) {
        return 1;
    }
    TableWatchListStore store = StoreIn(folder);
    std::optional<StoredList> stored = ReadableList("export", store);
    if (!stored) {
        return 1;
    }
    // The list goes to standard output and the messages to standard error, so redirected output
    // holds nothing but the list. `stored` is moved from here and must not be read afterwards.
    std::cout << ExportStoredList(std::move(*stored),
                                  format == "json" ? ListFormat::Json : ListFormat::Csv);
    return 0;
}

int RunImport(const CommandWords& words) {
    const Arguments arguments(words, {});
    const std::string folder = arguments.Positional(0, "FOLDER");
    const std::string file = arguments.Positional(1, "FILE");
    arguments.ExpectAtMost(2);
    if (HeldElsewhere("import", folder)) {
        return 1;
    }
    // The import file is read in full before the stored list is loaded, so a file that is refused
    // ends the command with the list neither loaded nor changed.
    ImportReading reading = ReadImportFile(file);
    if (reading.Refusal) {
        std::cerr << "gavelon-inspect import: " << ImportRefusalText(reading.Refusal) << '\n';
        return 1;
    }
    TableWatchListStore store = StoreIn(folder);
    std::optional<StoredList> stored = ReadableList("import", store);
    if (!stored) {
        return 1;
    }
    // The list and the reading are both handed over by move; after this line only the report may
    // be used.
    const AddReport report = ImportIntoStore(store, store, std::move(*stored), std::move(reading));
    if (report.Refused) {
        std::cerr << "gavelon-inspect import: the watch list file did not take the items; "
                     "nothing was imported\n";
        return 1;
    }
    // Rejected entries and bad maximums are counts in the answer, not failures: an import that
    // adds 0 items and rejects 3 still prints its figures and exits with 0.
    PrintJson({{"added", report.Added},
               {"already", report.Already},
               {"rejected", report.Rejected.size()},
               {"bad_maximums", report.BadMaximums.size()}});
    return 0;
}

}  // namespace gavelon::inspect
