#pragma once

#include <atomic>

namespace gavelon {

// Whole hours from eBay's United States official time to its United Kingdom time, for the end
// times of a site whose zone cannot be told. The clock synchronisation thread sets it once per
// run; the title reader reads it.
extern std::atomic<int> HourOffset;

}  // namespace gavelon
