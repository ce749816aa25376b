#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// When a zone keeps daylight saving time.
enum class DaylightRule {
    None,
    // Since 2007 from the second Sunday of March to the first Sunday of November, before that
    // from the first Sunday of April to the last Sunday of October, at 2:00 local time.
    UnitedStates,
    // From the last Sunday of March to the last Sunday of October, at 1:00 UTC.
    Europe,
    // Since 2008 from the first Sunday of October to the first Sunday of April, before that
    // from the last Sunday of October to the last Sunday of March, at 2:00 standard time.
    SouthEastAustralia,
};

// A time zone as eBay's sites write it: its distance from UTC, its daylight saving rule and
// the words for its standard and daylight time.
struct TimeZoneRule {
    int StandardOffset = 0;  // seconds east of UTC
    DaylightRule Daylight = DaylightRule::None;
    std::wstring_view StandardWord;
    std::wstring_view DaylightWord;
    constexpr bool operator==(const TimeZoneRule&) const = default;
};

inline constexpr TimeZoneRule UtcZone{0, DaylightRule::None, L"UTC", L""};
inline constexpr TimeZoneRule PacificZone{-8 * 3600, DaylightRule::UnitedStates, L"PST", L"PDT"};
inline constexpr TimeZoneRule UnitedKingdomZone{0, DaylightRule::Europe, L"GMT", L"BST"};

// Whether daylight saving time is in force in `zone` at the instant `utc`.
bool IsDaylightAt(const TimeZoneRule& zone, std::int64_t utc);

// The zone's distance from UTC at `utc`, in seconds.
int UtcOffsetAt(const TimeZoneRule& zone, std::int64_t utc);

// The word the zone's clocks are read with at `utc` ("PDT", "MEZ", …).
std::wstring_view ZoneWordAt(const TimeZoneRule& zone, std::int64_t utc);

// The instant at which the zone's clocks read `wallSeconds` (a reading counted as if it were
// UTC). An hour that is read twice in autumn gives its first, daylight, instant; a reading the
// spring change skips is taken as standard time.
std::int64_t InstantOfWallClock(const TimeZoneRule& zone, std::int64_t wallSeconds);

// The zone a zone word names ("PDT", "BST", "MESZ", "AEDT", …), without regard to case; words
// of a fixed distance from UTC give a zone without daylight saving. "IST" is India's time on a
// site in India's zone and Irish summer time elsewhere. Nothing for a word it does not know.
std::optional<TimeZoneRule> ZoneOfWord(std::wstring_view word, const TimeZoneRule& siteZone);

// The zone in which the site of row `site` of SiteTable writes its times when it names none.
const TimeZoneRule& SiteTimeZone(std::size_t site);

// The zone of the site whose Domain is `domain`; nothing for a domain of no site.
std::optional<TimeZoneRule> ZoneOfDomain(std::wstring_view domain);

// The first midnight in California after `utc`: where eBay's API day begins.
std::int64_t NextPacificMidnight(std::int64_t utc);

// `utc` as eBay's United States pages wrote end times: "Apr-14-26 06:50:04 PDT".
std::wstring PacificTimeText(std::int64_t utc);

// `utc` as the older pages of the site of row `site` of SiteTable wrote end times, in its zone
// and with its zone's words: "Apr-14-26 06:50:04 PDT" in the United States, "14.04.26
// 15:50:04 MESZ" on the German-speaking sites, "14-Apr-26 23:50:04 AEST" elsewhere.
std::wstring SiteTimeText(std::int64_t utc, std::size_t site);

}  // namespace gavelon
