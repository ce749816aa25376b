#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/AuctionItem.h"
#include "base/ItemChoices.h"
#include "base/RefreshOutcome.h"
#include "core/list/RowHealth.h"
#include "core/list/TimeLeft.h"

namespace gavelon {

// Which of a row's facts changed, as a set of bits.
enum RowFact : unsigned {
    // What a read brought: the item's facts, its standing, the mark above My Max.
    ReadFacts = 1U << 0,
    // The user's own: My Max, the note, the group, the site.
    ChoiceFacts = 1U << 1,
    // How the last refresh went.
    HealthFacts = 1U << 2,
    TimeLeftFacts = 1U << 3,
    AllRowFacts = ReadFacts | ChoiceFacts | HealthFacts | TimeLeftFacts,
};
using RowFacts = unsigned;

// How fresh a row's facts are.
struct RowHealthState {
    // Of the last refresh; none recorded before refreshes were.
    std::optional<RefreshOutcome> Outcome;
    // 0: never read.
    std::int64_t LastRead = 0;
    // eBay asked that the item not be read before this instant; 0 when it named none.
    std::int64_t HeldUntil = 0;
    bool Failed() const { return Outcome && *Outcome != RefreshOutcome::Read; }
};

// What one row shows, typed: the item's record and what follows from it now. The pointers are
// the watch list's and stay valid until the list changes.
struct RowRecord {
    const AuctionItem* Facts = nullptr;
    const ItemChoices* Choices = nullptr;
    RowStanding Standing = RowStanding::Facts;
    // Nothing was ever read: the fact columns show no value that could pass for one.
    bool NoFacts = false;
    // Added, and its first page is on its way.
    bool ReadingNow = false;
    // The current bid passed the user's maximum.
    bool AboveMyMax = false;
    // The item's row of SiteTable.
    std::size_t Site = 0;
    RowHealthState Health;
    TimeLeftValue TimeLeft;
};

// The records the rows show, read by item id at the moment they show.
class RowRecords {
public:
    virtual ~RowRecords() = default;
    // None for an id without an item.
    virtual std::optional<RowRecord> Record(ItemId itemId) const = 0;
};

}  // namespace gavelon
