#pragma once

#include <QString>

#include <cstddef>

namespace gavelon {

// The name of the eBay site in SiteTable's row `site`, in the window's language.
QString SiteName(std::size_t site);

}  // namespace gavelon
