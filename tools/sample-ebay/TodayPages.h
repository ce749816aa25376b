#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "SampleItems.h"

// Item pages in eBay's layout of today (2025 on), minified as eBay sends them: unquoted
// attributes, texts between comments, a JSON-LD Product block and the listing data that the
// page's scripts read, with the end date as a UTC instant.
namespace gavelon::sample {

// The item's page on the site of `domain` ("ebay.com", "ebay.co.uk", …), ending at `endUtc`,
// as it is at `nowUtc`.
std::string TodayItemPage(const SampleItem& item, std::string_view domain, std::int64_t endUtc,
                          std::int64_t nowUtc);

// "2026-04-14T13:50:04.000Z".
std::string IsoUtcText(std::int64_t utc);

}  // namespace gavelon::sample
