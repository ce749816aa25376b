#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "SampleItems.h"

// HTML of the item pages, UTF-8 encoded and declared so. Like eBay's, every page of an item
// names the item number. Only the title and the marker texts around the facts matter to the
// program; the rest is a little filler in eBay's manner.
namespace gavelon::sample {

// "US $1,234.56" on the United States site, "£1,234.56" on the United Kingdom's.
std::string AmountText(std::int64_t cents, bool unitedStates);

// The English page of the United States ("US $") or United Kingdom ("£") site.
std::string EnglishItemPage(const SampleItem& item, std::string_view title, bool unitedStates);
// The page of one of the thirteen other sites: only its title is read.
std::string NationalItemPage(std::string_view title);
std::string InvalidItemPage();
std::string RemovedItemPage(std::string_view number);
std::string NotFoundPage();

}  // namespace gavelon::sample
