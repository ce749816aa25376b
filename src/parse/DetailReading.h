#pragma once

#include <string>
#include <string_view>

#include "parse/MarkerSearch.h"

// Steps that both detail readers take in the same way.
namespace gavelon {

// Splits a money text and reads its amount; the currency goes to `currency` when asked for.
double ReadPrice(std::wstring_view text, std::wstring* currency);

// A shipping text with an amount reads as that amount. One without any digit ("See
// description", "Calculate") is free (0) only when it says so, in any letter case; otherwise
// the cost is not shown (-1).
double ReadShippingCost(std::wstring_view text);
bool SaysFree(std::wstring_view text);

// "score | percentage%", or "N/A" when either part is missing.
std::wstring ReadReputation(const LoweredPage& page, std::wstring_view scoreMarker,
                            std::wstring_view scoreEnd, std::wstring_view percentageMarker,
                            std::wstring_view percentageEnd);

// The user id that starts at `valueAt` in a link: up to the first character that cannot be
// part of one (a quotation mark, "<", ">", white space, "&"), with every %XX escape decoded.
// Empty when the id is empty or the page ends before it is closed.
std::wstring ReadUserIdAt(const LoweredPage& page, std::size_t valueAt);

// The user id after the first `marker`; empty when missing.
std::wstring ReadSeller(const LoweredPage& page, std::wstring_view marker);

}  // namespace gavelon
