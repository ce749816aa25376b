#pragma once

#include <string>
#include <vector>

#include "core/history/PriceHistory.h"

namespace gavelon {

// One item's samples, oldest first, under its eBay item number.
struct ItemHistory {
    std::wstring ItemNumber;
    std::vector<PriceSample> Samples;
};

// The histories as a CSV file in UTF-8: a header record, then one record per sample with its
// item number. Times are ISO 8601 UTC, each followed by its instant in seconds; numbers are
// written as stored (-1 where the page did not show one), with '.' whatever the locale.
std::string HistoryCsv(const std::vector<ItemHistory>& histories);

}  // namespace gavelon
