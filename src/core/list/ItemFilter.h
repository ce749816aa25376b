#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/list/WatchListItems.h"

namespace gavelon {

// What the filter box asks: the items whose number, name, seller or note contains every typed
// word, ignoring letter case and accents. No words: every item.
class ItemFilter {
public:
    explicit ItemFilter(std::wstring_view typed = {});

    bool Empty() const { return m_words.empty(); }
    bool Matches(const WatchedItem& record) const;

private:
    std::vector<std::wstring> m_words;
};

}  // namespace gavelon
