#pragma once

#include <QString>

#include "core/history/PriceHistory.h"

namespace gavelon {

// An item's or a sample's facts in the window's language, made from their values.

// "page" or "API"; empty when not known.
QString SampleSourceWords(SampleSource source);
// "Yes", "No", or "No Reserve" for a listing without one.
QString ReserveWords(int reserveMet);
// The count, or "N/A" when eBay gave none.
QString BidCountWords(int count);
// "Sold", "Not sold" or "Bought"; empty while the result is not known.
QString ResultWords(int result);

}  // namespace gavelon
