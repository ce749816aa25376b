#pragma once

// Row records kept by hand, for the grid without a watch list: each item's facts, choices and
// the state the watch list would derive; a test changes them and tells the grid.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/list/RowRecords.h"
#include "ui/list/WatchListGrid.h"

namespace gavelon::testing {

class FakeRowRecords : public RowRecords {
public:
    struct Entry {
        AuctionItem Facts;
        ItemChoices Choices;
        // Its Facts and Choices are set from the entry's when read.
        RowRecord State;
    };

    // A read item, counting down `secondsLeft`.
    Entry& Put(std::int64_t itemId, AuctionItem facts, std::int64_t secondsLeft = 86400) {
        Entry& entry = m_entries[itemId];
        facts.ItemID = itemId;
        entry.Facts = std::move(facts);
        entry.State.TimeLeft = {.Kind = TimeLeftKind::Counting, .SecondsLeft = secondsLeft};
        return entry;
    }
    Entry& At(std::int64_t itemId) { return m_entries.at(itemId); }

    std::optional<RowRecord> Record(ItemId itemId) const override {
        const auto found = m_entries.find(itemId);
        if (found == m_entries.end()) {
            return std::nullopt;
        }
        RowRecord record = found->second.State;
        record.Facts = &found->second.Facts;
        record.Choices = &found->second.Choices;
        return record;
    }

private:
    std::map<std::int64_t, Entry> m_entries;
};

// A grid over records kept by hand.
class RecordsGrid : public WatchListGrid {
public:
    RecordsGrid() { SetRecords(&records); }
    ~RecordsGrid() override { SetRecords(nullptr); }
    RecordsGrid(const RecordsGrid&) = delete;
    RecordsGrid& operator=(const RecordsGrid&) = delete;

    FakeRowRecords records;
};

inline TimeLeftValue Counting(std::int64_t secondsLeft) {
    return {.Kind = TimeLeftKind::Counting, .SecondsLeft = secondsLeft};
}

}  // namespace gavelon::testing
