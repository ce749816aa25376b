/*
 * Splits the text at separators in one pass and sorts each piece into items, repeats or rejects.
 */
#include "core/EnteredItems.h"

#include <cwctype>
#include <unordered_set>

namespace gavelon {

namespace {

// The no-break space is named because iswspace need not count it as a space.
bool Separates(wchar_t c) {
    return c == L',' || c == L';' || c == L'\u00A0' || std::iswspace(static_cast<wint_t>(c)) != 0;
}

}  // namespace

EnteredItems ReadEnteredItems(std::wstring_view text) {
    EnteredItems entered;
    std::unordered_set<std::wstring> named;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        if (Separates(text[at])) {
            line += text[at] == L'\n' ? 1 : 0;
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !Separates(text[end])) {
            ++end;
        }
        const std::wstring_view piece = text.substr(at, end - at);
        at = end;
        const std::optional<EnteredItem> item = ReadEnteredItem(piece);
        if (!item) {
            entered.Rejected.push_back({std::wstring(piece), line});
        } else if (!named.insert(item->Number).second) {
            // The set holds the numbers read, not the text, so an item entered in two ways is
            // still a repeat.
            ++entered.Repeated;
        } else {
            entered.Items.push_back(*item);
        }
    }
    return entered;
}

}  // namespace gavelon
