#pragma once

#include <string>
#include <string_view>

#include "parse/MarkerSearch.h"

// Steps that both detail readers take in the same way.
namespace gavelon {

// Splits a money text and reads its amount; the currency goes to `currency` when asked for.
double ReadPrice(std::wstring_view text, std::wstring* currency);

// "score | percentage%", or "N/A" when either part is missing.
std::wstring ReadReputation(const LoweredPage& page, std::wstring_view scoreMarker,
                            std::wstring_view scoreEnd, std::wstring_view percentageMarker,
                            std::wstring_view percentageEnd);

// The seller's user id up to the next "&", with "%40" written as "@"; empty when missing.
std::wstring ReadSeller(const LoweredPage& page, std::wstring_view marker);

}  // namespace gavelon
