/*
 * Decides which records belong to a view and counts them for all views in one pass. ListViewTest
 * fixes the time, and the midnight if needed, when it is made, so one test judges each record
 * against the same instant. The counts use the same rules as the views.
 */
#include "core/list/ListViews.h"

#include <ctime>

namespace gavelon {

std::int64_t NextLocalMidnight(std::int64_t now) {
    const std::time_t instant = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&instant, &local);
    // mktime brings an out-of-range day back into the calendar: 31 January becomes day 32, which
    // is 1 February.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Daylight saving as it is on the next day, not as it is now.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

bool HasEnded(const WatchedItem& record, std::int64_t now) {
    const AuctionItem& facts = record.Facts;
    // A known result is enough whatever the end time. An end time of 0 or less counts as not
    // known, and an end equal to now has passed.
    return facts.Result != 0 || (facts.TimeInSeconds > 0 && facts.TimeInSeconds <= now);
}

ListViewTest::ListViewTest(ListView view, std::int64_t now)
    : m_view(view),
      m_now(now),
      m_midnight(view.Kind == ListViewKind::EndingToday ? NextLocalMidnight(now) : 0) {}

bool ListViewTest::Shows(const WatchedItem& record) const {
    switch (m_view.Kind) {
        case ListViewKind::AllItems:
            return true;
        case ListViewKind::EndingToday:
            // The end must be above 0, since an unknown end has not "ended" and would otherwise
            // fall before midnight. An item ending exactly at midnight belongs to the next day.
            return !HasEnded(record, m_now) && record.Facts.TimeInSeconds > 0 &&
                   record.Facts.TimeInSeconds < m_midnight;
        case ListViewKind::Ended:
            return HasEnded(record, m_now);
        case ListViewKind::Group:
            return record.Choices.GroupID == m_view.GroupID;
    }
    return false;
}

int ListViewCounts::InGroup(int groupId) const {
    const auto found = ByGroup.find(groupId);
    return found == ByGroup.end() ? 0 : found->second;
}

ListViewCounts CountListViews(const WatchListItems& items, std::int64_t now) {
    // Made once outside the loop, so the midnight is worked out once for the whole list.
    const ListViewTest endingToday({ListViewKind::EndingToday}, now);
    ListViewCounts counts;
    for (const ItemId itemId : items.Order()) {
        const WatchedItem& record = *items.Find(itemId);
        ++counts.AllItems;
        counts.EndingToday += endingToday.Shows(record) ? 1 : 0;
        counts.Ended += HasEnded(record, now) ? 1 : 0;
        // Items in no group are not counted, so InGroup(0) gives 0 although a group view with id 0
        // shows them.
        if (record.Choices.GroupID != 0) {
            ++counts.ByGroup[record.Choices.GroupID];
        }
    }
    return counts;
}

}  // namespace gavelon
