// Commands the row context menu gives for one item.
#include "core/WatchList.h"

#include "base/PageUrls.h"

namespace gavelon {

void WatchList::RefreshItem(std::int64_t itemId) {
    if (m_items.Find(itemId) != nullptr) {
        m_engine->ReadNow(itemId);
    }
}

std::wstring WatchList::ItemPageAddress(std::int64_t itemId) const {
    const WatchedItem* record = m_items.Find(itemId);
    return record == nullptr
               ? std::wstring()
               : BuildUrl(ItemPageUrlFormat, SelectedSite().Domain, record->Facts.eBayItemNumber);
}

}  // namespace gavelon
