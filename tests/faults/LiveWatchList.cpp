/*
 * Connects the list to its database, clock and page reads through callbacks, and the fake rows
 * back to the list.
 */
#include "LiveWatchList.h"

#include <utility>

#include "core/refresh/ItemRefresh.h"
#include "store/DatabaseStartup.h"

namespace gavelon::faults {

LiveWatchList::LiveWatchList(const std::filesystem::path& folder,
                             std::function<std::int64_t()> ebayNow)
    : Store([folder](CItemTbl& items, CSettingTbl& settings) {
          // The folder is captured by value, as this may run after the constructor's argument is
          // gone.
          return OpenDatabase(folder, items, settings);
      }),
      List(
          ListScreen{
              .Rows = Rows,
              .Form = Form,
              .Messages = Messages,
              .Browser = Browser,
              .PreferencesDialog = Editor,
              .Alerts = Alerts,
              .Timer = Timer,
          },
          Store, EbayTimeSource{.Now = std::move(ebayNow)},
          ItemReads{.Refresh = [](AuctionItem& item, const SiteInfo& site) {
              return RefreshItem(item, site);
          }}) {
    // Rows is built before List, so the link waits until here; a copied object's Rows would still
    // point at this List.
    Rows.Records = &List;
}

}  // namespace gavelon::faults
