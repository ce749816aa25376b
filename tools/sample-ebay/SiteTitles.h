#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "SampleItems.h"

// Page titles as each national site writes them, in its language and with the markers of its
// row in the site table.
namespace gavelon::sample {

// The language site row `site` writes its pages in.
Language SiteLanguage(std::size_t site);

// "Brass Lamp - eBay (item 200000000001 end time Dec-14-08 13:45:00 PST)"
std::string UnitedStatesTitle(const SampleItem& item, std::int64_t endTime);
// "Brass Lamp on eBay, (end time 14-Dec-08 21:45:00 GMT)".
std::string UnitedKingdomTitle(const SampleItem& item, std::int64_t endTime);
// The title of site row `site` (1 to 13), the name in the site's language.
std::string NationalSiteTitle(std::size_t site, const SampleItem& item, std::int64_t endTime);

}  // namespace gavelon::sample
