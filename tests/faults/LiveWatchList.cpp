/*
 * Builds a watch list whose reads and writes go through OpenDatabase and whose refreshes go
 * through RefreshItem, while clock sync does nothing, so time stays the computer's own.
 */
#include "LiveWatchList.h"

#include <ctime>

#include "core/ItemRefresh.h"
#include "store/DatabaseStartup.h"

namespace gavelon::faults {

// Members are built in the header's order, so List must stay declared last: it is handed the fakes
// and Store, which have to exist by then.
LiveWatchList::LiveWatchList(const std::filesystem::path& folder)
    : Store([folder](CItemTbl& items, CSettingTbl& settings) {
          // The folder is captured by copy because this runs when the store is opened, possibly
          // after the constructor's argument is gone.
          return OpenDatabase(folder, items, settings);
      }),
      List(WatchListSurroundings{
          .Rows = Rows,
          .Form = Form,
          .Messages = Messages,
          .Browser = Browser,
          .PreferencesDialog = Editor,
          .Alerts = Alerts,
          .Timer = Timer,
          .Store = Store,
          .EbayNow = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
          .Refresh = [](AuctionItem& item,
                        const SiteInfo& site) { return RefreshItem(item, site); },
          .StartClockSync = [] {},
      }) {}

}  // namespace gavelon::faults
