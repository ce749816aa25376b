/*
 * Splits the typed text into folded words once, then tests each record by plain substring search,
 * so "cam" also finds "camera" and the order of the words does not matter.
 */
#include "core/list/ItemFilter.h"

#include <algorithm>
#include <cwctype>

#include "base/SearchFolding.h"

namespace gavelon {

ItemFilter::ItemFilter(std::wstring_view typed) {
    const std::wstring folded = FoldedForSearch(typed);
    std::wstring word;
    // The added space ends the last word, which would otherwise never be stored.
    for (const wchar_t c : folded + L' ') {
        if (std::iswspace(static_cast<wint_t>(c)) != 0 || c == L'\u00A0') {
            if (!word.empty()) {
                m_words.push_back(std::move(word));
                // A moved-from string has no specified content, so it is emptied before the next
                // word.
                word.clear();
            }
        } else {
            word += c;
        }
    }
}

bool ItemFilter::Matches(const WatchedItem& record) const {
    if (m_words.empty()) {
        return true;
    }
    const std::wstring& searched = record.SearchText();
    return std::ranges::all_of(m_words, [&searched](const std::wstring& word) {
        return searched.find(word) != std::wstring::npos;
    });
}

}  // namespace gavelon
