/*
 * Turns an end-time text into a UTC instant in two steps: the text is read into wall-clock seconds
 * and perhaps a zone, then that wall clock is resolved against the zone read, the site's zone or a
 * Pacific fallback. Stored texts go through the same path once per date pattern, and the first
 * instant that comes out wins.
 */
#include "parse/EndTimeText.h"

#include "base/CivilTime.h"
#include "base/TimeZones.h"
#include "parse/DateTime.h"
#include "parse/HourOffset.h"

namespace gavelon {

std::optional<std::int64_t> EndTimeInstant(std::wstring_view endTime, std::wstring_view pattern,
                                           std::wstring_view domain) {
    const std::optional<TimeZoneRule> siteZone = ZoneOfDomain(domain);
    const std::optional<DateTimeText> read =
        ReadDateTimeText(endTime, pattern, MonthNames, siteZone.value_or(UnitedKingdomZone));
    if (!read) {
        return std::nullopt;
    }
    std::int64_t instant = 0;
    if (read->Zone) {
        instant = InstantOfWallClock(*read->Zone, read->WallSeconds);
    } else if (siteZone) {
        instant = InstantOfWallClock(*siteZone, read->WallSeconds);
    } else {
        // With HourOffset at 8, a reading of 20:00 is taken as 12:00 Pacific.
        instant = InstantOfWallClock(PacificZone, read->WallSeconds - HourOffset.load() * 3600);
    }
    if (instant < 0 || instant > LatestDateTime) {
        return std::nullopt;
    }
    return instant;
}

std::optional<std::int64_t> StoredEndTimeInstant(std::wstring_view endTime,
                                                 std::wstring_view domain) {
    // Each pattern fails on the others' texts: a month name stands where a number must.
    for (const std::wstring_view pattern :
         {UnitedStatesDatePattern, SiteDatePattern, NumericDatePattern}) {
        if (const auto instant = EndTimeInstant(endTime, pattern, domain)) {
            return instant;
        }
    }
    return std::nullopt;
}

}  // namespace gavelon
