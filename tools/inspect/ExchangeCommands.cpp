// gavelon-inspect export FOLDER [--format csv|json] and import FOLDER FILE: the list out and in
// as the program's File menu does it, on a database that no running program holds (refused while
// one does).
#include <iostream>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "DatabaseHold.h"
#include "Json.h"
#include "base/Utf8.h"
#include "core/TableWatchListStore.h"
#include "core/exchange/StoredListExchange.h"
#include "store/DatabaseStartup.h"

namespace gavelon::inspect {

namespace {

TableWatchListStore StoreIn(const std::string& folder) {
    return TableWatchListStore([folder](CItemTbl& items, CSettingTbl& settings) {
        return OpenDatabase(folder, items, settings);
    });
}

}  // namespace

int RunExport(const CommandWords& words) {
    const Arguments arguments(words, {"format"});
    const std::string folder = arguments.Positional(0, "FOLDER");
    arguments.ExpectAtMost(1);
    const std::string format = arguments.Option("format").value_or("csv");
    if (format != "csv" && format != "json") {
        std::cerr << "gavelon-inspect export: --format is csv or json\n";
        return 2;
    }
    if (HeldElsewhere("export", folder)) {
        return 1;
    }
    TableWatchListStore store = StoreIn(folder);
    std::cout << ExportStoredList(store, format == "json" ? ListFormat::Json : ListFormat::Csv);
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
    ImportReading reading = ReadImportFile(file);
    if (!reading.Refusal.empty()) {
        std::cerr << "gavelon-inspect import: " << ToUtf8(reading.Refusal) << '\n';
        return 1;
    }
    TableWatchListStore store = StoreIn(folder);
    const AddReport report = ImportIntoStore(store, std::move(reading));
    if (report.Refused) {
        std::cerr << "gavelon-inspect import: the watch list file did not take the items; "
                     "nothing was imported\n";
        return 1;
    }
    PrintJson({{"added", report.Added},
               {"already", report.Already},
               {"rejected", report.Rejected.size()},
               {"bad_maximums", report.BadMaximums.size()}});
    return 0;
}

}  // namespace gavelon::inspect
