#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"
#include "core/list/TimeLeft.h"
#include "core/refresh/NearEnd.h"

namespace gavelon {

// One watched auction as the program holds it: its facts and the user's choices, as stored,
// and what the program keeps beside them for this session.
struct WatchedItem {
    AuctionItem Facts;
    ItemChoices Choices;
    // The nearest lead, in minutes, whose alert was raised; 0 before the first.
    int AlertedLead = 0;
    // Added, and its first page has not come back yet.
    bool AwaitingFirstRead = false;
    // The time left the row was last told of, as precisely as it shows.
    std::optional<TimeLeftValue> ShownTimeLeft;
    NearEndPlan NearEnd;
    // eBay asked that the item not be read before this instant, on eBay's clock; 0 for no
    // wait. Kept while the program runs.
    std::int64_t ReadHeldUntil = 0;

    // The number, name, seller and note as the filter compares them (FoldedForSearch), one
    // per line; made again only when one of them changed.
    const std::wstring& SearchText() const;

private:
    struct FoldedTexts {
        std::wstring Number, Name, Seller, Note;
        std::wstring Folded;
    };
    // Made on the first search: most lists are never filtered.
    mutable std::unique_ptr<FoldedTexts> m_search;
};

// The watch list's items, keyed by id, in the order they were stored or added. The database
// holds their copy on disk; nothing here waits for it. Ids are handed out here, above every id
// ever seen, so that an item gets its id before the file has taken it.
class WatchListItems {
public:
    // An item read from the database at start-up.
    void Load(AuctionItem stored);
    // New ids go above `itemId`: it was given once, to an item deleted since.
    void ReserveIdsUpTo(ItemId itemId);
    // A new item with the next free id; the returned record stays valid until it is removed.
    WatchedItem& Add(AuctionItem facts);
    // False when there is no such item.
    bool Remove(ItemId itemId);
    // Those of the items that are there, in one pass over the order.
    void Remove(const std::vector<ItemId>& itemIds);

    WatchedItem* Find(ItemId itemId);
    const WatchedItem* Find(ItemId itemId) const;
    // By the number the item was loaded or added with; as quick for a long list as a short one.
    bool ContainsItemNumber(const std::wstring& itemNumber) const;

    // Ids in stored order.
    const std::vector<ItemId>& Order() const { return m_order; }
    std::size_t Size() const { return m_order.size(); }

private:
    void Forget(const std::wstring& itemNumber);

    std::unordered_map<ItemId, WatchedItem> m_records;
    // How many items have each number: an older file may hold one number twice.
    std::unordered_map<std::wstring, int> m_numbers;
    std::vector<ItemId> m_order;
    ItemId m_nextId = 1;
};

}  // namespace gavelon
