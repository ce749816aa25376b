/*
 * Holds the watched items in three structures that must agree: the records by id, the order of the
 * ids, and a count of items for each item number. Loading, adding and removing update all three.
 * Find hands out the record itself, so a caller may change its facts but must leave the item
 * number alone, because removal lowers the count under the number the record holds then.
 */
#include "core/list/WatchListItems.h"

#include <algorithm>
#include <utility>

#include "base/SearchFolding.h"

namespace gavelon {

// Compares the four source texts with the copies made at the last folding, so no setter has to
// reset anything. The reference holds until a later call folds again.
const std::wstring& WatchedItem::SearchText() const {
    const bool same = m_search && m_search->Number == Facts.eBayItemNumber &&
                      m_search->Name == Facts.ItemName && m_search->Seller == Facts.Seller &&
                      m_search->Note == Choices.Note;
    if (!same || m_search->Folded.empty()) {
        m_search = std::make_unique<FoldedTexts>(
            FoldedTexts{Facts.eBayItemNumber, Facts.ItemName, Facts.Seller, Choices.Note,
                        FoldedForSearch(Facts.eBayItemNumber + L'\n' + Facts.ItemName + L'\n' +
                                        Facts.Seller + L'\n' + Choices.Note)});
    }
    return m_search->Folded;
}

void WatchListItems::Load(AuctionItem stored) {
    const ItemId itemId = stored.ItemID;
    // Of two stored items with one id, the first loaded stays.
    if (itemId <= 0 || m_records.contains(itemId)) {
        return;
    }
    ++m_numbers[stored.eBayItemNumber];
    m_records[itemId].Facts = std::move(stored);
    m_order.push_back(itemId);
    // Stored ids may come in any order: loading 3, 9 and 5 takes the next id from 1 to 4, then 10,
    // and leaves it at 10.
    m_nextId = std::max(m_nextId, itemId + 1);
}

void WatchListItems::ReserveIdsUpTo(ItemId itemId) {
    m_nextId = std::max(m_nextId, itemId + 1);
}

WatchedItem& WatchListItems::Add(AuctionItem facts) {
    const ItemId itemId = m_nextId++;
    facts.ItemID = itemId;
    ++m_numbers[facts.eBayItemNumber];
    WatchedItem& record = m_records[itemId];
    record.Facts = std::move(facts);
    m_order.push_back(itemId);
    return record;
}

bool WatchListItems::Remove(ItemId itemId) {
    const auto found = m_records.find(itemId);
    if (found == m_records.end()) {
        return false;
    }
    // Must come before the erase: the number is passed by reference from inside the record.
    Forget(found->second.Facts.eBayItemNumber);
    m_records.erase(found);
    m_order.erase(std::find(m_order.begin(), m_order.end(), itemId));
    return true;
}

void WatchListItems::Remove(const std::vector<ItemId>& itemIds) {
    std::size_t removed = 0;
    for (const ItemId itemId : itemIds) {
        const auto found = m_records.find(itemId);
        if (found != m_records.end()) {
            Forget(found->second.Facts.eBayItemNumber);
            m_records.erase(found);
            ++removed;
        }
    }
    if (removed == 0) {
        return;
    }
    // An id given twice is found only once above, and the order is swept by what is left in the
    // records.
    std::erase_if(m_order, [this](ItemId itemId) { return !m_records.contains(itemId); });
}

void WatchListItems::Forget(const std::wstring& itemNumber) {
    const auto found = m_numbers.find(itemNumber);
    // The entry goes with its last item, so ContainsItemNumber need only look for the key: with
    // two items of one number, removing one leaves a count of 1.
    if (found != m_numbers.end() && --found->second == 0) {
        m_numbers.erase(found);
    }
}

WatchedItem* WatchListItems::Find(ItemId itemId) {
    const auto found = m_records.find(itemId);
    return found == m_records.end() ? nullptr : &found->second;
}

const WatchedItem* WatchListItems::Find(ItemId itemId) const {
    const auto found = m_records.find(itemId);
    return found == m_records.end() ? nullptr : &found->second;
}

bool WatchListItems::ContainsItemNumber(const std::wstring& itemNumber) const {
    return m_numbers.contains(itemNumber);
}

}  // namespace gavelon
