#include "core/list/EnteredItems.h"

#include <algorithm>
#include <cwctype>
#include <unordered_set>

#include "core/list/ItemNumberEntry.h"
#include "parse/Text.h"

namespace gavelon {

namespace {

bool Separates(wchar_t c) {
    return c == L',' || c == L';' || c == L'\u00A0' || std::iswspace(static_cast<wint_t>(c)) != 0;
}

// The piece without the brackets, quotes and stops that prose puts around a number or an
// address: "(336671046336)", "<https://…>", "336671046336.".
std::wstring_view Unwrapped(std::wstring_view piece) {
    const std::wstring_view before = L"([{<\"'#";
    const std::wstring_view after = L")]}>\"'.:!?";
    while (!piece.empty() && before.find(piece.front()) != std::wstring_view::npos) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && after.find(piece.back()) != std::wstring_view::npos) {
        piece.remove_suffix(1);
    }
    return piece;
}

bool AllDigits(std::wstring_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// What a piece of free text names. Only numbers of eBay's shape are items: any other word or
// number is the text around them, except a long run of digits, which was meant for one.
struct PieceReading {
    std::optional<EnteredItem> Item{};
    bool Rejected = false;
};

PieceReading ReadPiece(std::wstring_view piece) {
    const std::wstring_view word = Unwrapped(piece);
    if (AllDigits(word)) {
        if (IsEbayItemNumber(word)) {
            return {.Item = EnteredItem{.Number = std::wstring(word), .Site = std::nullopt}};
        }
        return {.Rejected = word.size() >= 9};
    }
    return {.Item = ReadEnteredItem(word)};
}

}  // namespace

bool NamesSeveral(std::wstring_view text) {
    const std::wstring_view trimmed = TrimView(text);
    return std::any_of(trimmed.begin(), trimmed.end(), Separates);
}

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
        const PieceReading read = ReadPiece(piece);
        if (read.Rejected) {
            entered.Rejected.push_back({std::wstring(piece), line});
        } else if (!read.Item) {
            continue;
        } else if (!named.insert(read.Item->Number).second) {
            ++entered.Repeated;
        } else {
            entered.Items.push_back(*read.Item);
        }
    }
    return entered;
}

}  // namespace gavelon
