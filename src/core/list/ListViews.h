#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/list/WatchListItems.h"

namespace gavelon {

// The parts of the list the groups list offers beside the grid.
enum class ListViewKind { AllItems, EndingToday, Ended, Group };

struct ListView {
    ListViewKind Kind = ListViewKind::AllItems;
    // For a group view only; 0 is "in no group".
    int GroupID = 0;
    bool operator==(const ListView&) const = default;
};

// The first local midnight (the C library's local time) after `now`, a UTC instant in seconds.
std::int64_t NextLocalMidnight(std::int64_t now);

// Read with an end that has passed, or with its result known.
bool HasEnded(const WatchedItem& record, std::int64_t now);

// Decides which items a view shows at `now`. "Ending today" ends before the computer's next
// local midnight and has not ended.
class ListViewTest {
public:
    ListViewTest(ListView view, std::int64_t now);
    bool Shows(const WatchedItem& record) const;

private:
    ListView m_view;
    std::int64_t m_now;
    std::int64_t m_midnight;
};

struct ListViewCounts {
    int AllItems = 0;
    int EndingToday = 0;
    int Ended = 0;
    // By group id; groups without items are missing.
    std::unordered_map<int, int> ByGroup;

    int InGroup(int groupId) const;
};

ListViewCounts CountListViews(const WatchListItems& items, std::int64_t now);

}  // namespace gavelon
