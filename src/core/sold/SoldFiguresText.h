#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/sold/SoldStatistics.h"

namespace gavelon {

// Sold statistics as the SoldPrices table keeps them: a small JSON object.
std::string SoldFiguresText(const SoldStatistics& statistics);
// nullopt for a text that is not such an object.
std::optional<SoldStatistics> ReadSoldFigures(std::string_view text);

}  // namespace gavelon
