#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gavelon {

// What a search card's count-down says, in any of eBay's languages.
struct TimeLeft {
    std::int64_t Seconds = 0;
    bool ShowsSeconds = false;  // a seconds group was shown: the end is known to the second
};

// Reads a count-down such as "3d 11h left", "1m left", "3 T 11 Std.", "Quedan 13m" or "5j 2h".
// The text is taken as number groups, each with the unit word after it; the other words are
// ignored, so no language's sentence is needed. Unit words known (case-insensitive, a full stop
// after them ignored):
//   days     d t j g dn dni dag dagen tag tage day days
//   hours    h u std godz hr hrs uur ore
//   minutes  m min mins minuten
//   seconds  s sec secs sek seg
// A group whose unit is not known takes the unit next to a known neighbour's (one smaller after
// it, one larger before it): the groups run from the largest unit to the smallest.
// No digits at all ("Ended", "Beendet") gives zero: the listing has ended.
// Nothing when digits are shown but no unit can be told.
std::optional<TimeLeft> ReadTimeLeft(std::wstring_view text);

}  // namespace gavelon
