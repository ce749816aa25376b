// gavelon-inspect db FOLDER: runs the program's database start-up on FOLDER and prints the
// preferences in use and the watch list as the program loads them.
#include <iostream>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "Json.h"
#include "base/Utf8.h"
#include "store/DatabaseStartup.h"
#include "store/TableFilters.h"

namespace gavelon::inspect {

int RunDb(const CommandWords& words) {
    const Arguments arguments(words, {});
    const std::string folder = arguments.Positional(0, "FOLDER");
    arguments.ExpectAtMost(1);

    CItemTbl items;
    CSettingTbl settings;
    if (OpenDatabase(folder, items, settings).CanNotCreate) {
        std::cerr << "gavelon-inspect db: " << ToUtf8(CanNotCreateDatabaseMessage) << " in "
                  << folder << '\n';
        return 1;
    }
    nlohmann::json list = nlohmann::json::array();
    items.SetFilter(std::string(AllRowsFilter));
    items.Requery();
    for (; !items.IsEOF(); items.MoveNext()) {
        list.push_back(ItemToJson(items.RowToItem()));
    }
    PrintJson({
        {"settings",
         {{"SettingID", settings.SettingID},
          {"CountryIndex", settings.CountryIndex},
          {"RefreshRate", settings.RefreshRate},
          {"NotifyMinutes", settings.NotifyMinutes}}},
        {"items", list},
    });
    return 0;
}

}  // namespace gavelon::inspect
