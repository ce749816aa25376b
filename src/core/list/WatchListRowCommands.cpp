// Commands the row context menu gives for one item.
#include "core/list/WatchList.h"

#include "base/PageUrls.h"

namespace gavelon {

void WatchList::RefreshItem(ItemId itemId) {
    if (m_items.Find(itemId) != nullptr) {
        m_engine->ReadNow(itemId);
    }
}

std::wstring WatchList::ItemPageAddress(ItemId itemId) const {
    const WatchedItem* record = m_items.Find(itemId);
    return record == nullptr ? std::wstring()
                             : BuildUrl(ItemLinkUrlFormat, SiteOf(record->Facts).Domain,
                                        record->Facts.eBayItemNumber);
}

// The facts read on the old site (its name, prices in its currency, its end text) would pass
// for the new site's: the item starts again from its number, as one just added does. Its
// history keeps the old samples, each with its currency.
void WatchList::MoveToSite(ItemId itemId, std::size_t site) {
    WatchedItem* record = m_items.Find(itemId);
    if (record == nullptr || site >= SiteCount || SiteOfDomain(record->Facts.Domain) == site) {
        return;
    }
    AuctionItem moved;
    moved.ItemID = record->Facts.ItemID;
    moved.eBayItemNumber = record->Facts.eBayItemNumber;
    moved.Domain = SiteTable[site].Domain;
    record->Facts = std::move(moved);
    record->AwaitingFirstRead = true;
    m_store.UpdateItem(record->Facts);
    ShowRow(itemId, AllRowFacts);
    m_screen.Rows.Layout();
    m_engine->ReadNow(itemId);
}

}  // namespace gavelon
