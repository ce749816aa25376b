#pragma once

#include <cstdint>
#include <string>

namespace gavelon::sample {

// The official time page at `now`: the United States line shows the computer's local time and
// the United Kingdom line the time eight hours on, as eBay's two sites stood in winter.
std::string OfficialTimePage(std::int64_t now);

// The same page showing the two lines as given, whatever they say.
std::string OfficialTimePageWithLines(const std::string& usLine, const std::string& ukLine);

}  // namespace gavelon::sample
