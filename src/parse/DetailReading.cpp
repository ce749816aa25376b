/*
 * Reads single facts of an item page: prices, shipping cost, a seller's reputation and user id.
 * The price readers work on a text already cut out, while the reputation and seller readers find
 * their values in the page by markers. Each reports a missing value in its own way, such as -1,
 * "N/A" or an empty string.
 */
#include "parse/DetailReading.h"

#include "parse/ExtractBetween.h"
#include "parse/PercentEscapes.h"
#include "parse/Price.h"
#include "parse/Text.h"

namespace gavelon {

double ReadPrice(std::wstring_view text, std::wstring* currency) {
    std::wstring unit;
    std::wstring amount;
    SplitPrice(text, unit, amount);
    if (currency != nullptr) {
        *currency = std::move(unit);
    }
    return ReadDecimal(amount);
}

bool SaysFree(std::wstring_view text) {
    return FindMarkerIgnoringCase(text, L"free") != NotFound;
}

// A digit outweighs the word "free": "Free over 50" is read as a price. -1 means neither was
// found, which keeps an unknown cost apart from a free one, 0.
double ReadShippingCost(std::wstring_view text) {
    const bool hasAmount = text.find_first_of(L"0123456789") != std::wstring_view::npos;
    if (hasAmount) {
        return ReadPrice(text, nullptr);
    }
    return SaysFree(text) ? 0 : -1;
}

std::wstring ReadReputation(const LoweredPage& page, std::wstring_view scoreMarker,
                            std::wstring_view scoreEnd, std::wstring_view percentageMarker,
                            std::wstring_view percentageEnd) {
    std::wstring score;
    std::wstring percentage;
    // Both parts are needed; one alone gives "N/A".
    if (ExtractBetween(page, scoreMarker, scoreEnd, score) == 0 ||
        ExtractBetween(page, percentageMarker, percentageEnd, percentage) == 0) {
        return L"N/A";
    }
    return score + L" | " + percentage + L"%";
}

std::wstring ReadUserIdAt(const LoweredPage& page, std::size_t valueAt) {
    const std::wstring_view text = page.Text();
    if (valueAt >= text.size()) {
        return {};
    }
    std::size_t end = valueAt;
    while (end < text.size() && !IsWhiteSpace(text[end]) &&
           std::wstring_view(L"\"'<>&").find(text[end]) == std::wstring_view::npos) {
        ++end;
    }
    // No closing character was met, so the id may be cut short and is not returned.
    if (end == text.size()) {
        return {};
    }
    // Decoding follows the search for the end, so an escaped '&' (%26) inside the id does not end
    // it.
    return DecodePercentEscapes(text.substr(valueAt, end - valueAt));
}

std::wstring ReadSeller(const LoweredPage& page, std::wstring_view marker) {
    const std::size_t at = page.Find(marker);
    return at == NotFound ? std::wstring() : ReadUserIdAt(page, at + marker.size());
}

}  // namespace gavelon
