#pragma once

#include <cstdint>
#include <string>

#include "core/list/WatchListPorts.h"

namespace gavelon {

// How a row's "Time Left" cell looks for an end time at a given moment.
struct TimeLeftLook {
    std::int64_t SecondsLeft = 0;  // never below 0
    Rgb Colour = BlackText;
};

// Writes the cell's text into `text` (reusing its storage: the count-down runs over every
// row five times a second) and returns the seconds left and the text colour. An end time in
// local year 2037 is eBay's mark for a listing without end: "Indefinite". An end time of 0 or
// less was never read: "N/A", with no time left. Once ended the cell tells the item's
// `result` (AuctionResult) when it is known, "Ended" otherwise.
TimeLeftLook DescribeTimeLeft(std::int64_t endTime, std::int64_t now, std::wstring& text,
                              int result = 0);

}  // namespace gavelon
