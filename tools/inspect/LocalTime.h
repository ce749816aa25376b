#pragma once

#include <cstdint>
#include <string>

namespace gavelon::inspect {

// "YYYY-MM-DD HH:MM:SS" in the local time zone; empty when the time has no local reading.
std::string LocalTimeText(std::int64_t seconds);

}  // namespace gavelon::inspect
