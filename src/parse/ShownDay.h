#pragma once

#include <optional>
#include <string_view>

#include "base/AuctionSearch.h"

namespace gavelon {

// Reads the day a text shows, as search cards write the day a listing ended: "Sold  Jul 20,
// 2026", "Vendu 20 juil. 2026", "Verkauft 20. Juli 2026", "2026年7月20日", "2026-07-20". A
// month is named by its word in English or in a site language (English, German, French,
// Italian, Spanish, Dutch, Polish), the day and the year by their numbers whatever their order;
// without a month word the numbers run year, month, day. Other words are ignored. Nothing when
// no day can be told or the date does not exist.
std::optional<CalendarDay> ReadShownDay(std::wstring_view text);

}  // namespace gavelon
