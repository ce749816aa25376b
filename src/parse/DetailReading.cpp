#include "parse/DetailReading.h"

#include "parse/ExtractBetween.h"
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

std::wstring ReadReputation(const LoweredPage& page, std::wstring_view scoreMarker,
                            std::wstring_view scoreEnd, std::wstring_view percentageMarker,
                            std::wstring_view percentageEnd) {
    std::wstring score;
    std::wstring percentage;
    if (ExtractBetween(page, scoreMarker, scoreEnd, score) == 0 ||
        ExtractBetween(page, percentageMarker, percentageEnd, percentage) == 0) {
        return L"N/A";
    }
    return score + L" | " + percentage + L"%";
}

std::wstring ReadSeller(const LoweredPage& page, std::wstring_view marker) {
    std::wstring seller;
    ExtractBetween(page, marker, L"&", seller);
    ReplaceAll(seller, L"%40", L"@");
    return seller;
}

}  // namespace gavelon
