#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"

// The JSON bodies of the sample Browse API, shaped by eBay's description: the `Item` of
// get_item_by_legacy_id and the `ErrorDetailV3` of a refusal.
namespace gavelon::sample {

// The item as the Browse API gives it on `marketplace` ("EBAY_US", "EBAY_GB", ...), its end
// for a server started at `startTime`.
std::string BrowseItemJson(const SampleItem& item, std::string_view marketplace,
                           std::int64_t startTime);

// {"errors":[{"errorId":...,"domain":...,"category":...,"message":...}]}
std::string BrowseErrorJson(int errorId, std::string_view category, std::string_view message);

// item_summary/search's SearchPagedCollection of `items` on `marketplace`; `href` is the
// request's own address.
std::string SearchAnswerJson(const std::vector<SampleItem>& items, std::string_view marketplace,
                             std::int64_t startTime, std::string_view href);

// getRateLimits' answer for the buy context's browse API: one daily rate.
std::string RateLimitsJson(int limit, int remaining, std::int64_t resetUtc);

}  // namespace gavelon::sample
