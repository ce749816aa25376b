#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gavelon {

// Where a zone's distance from UTC comes from.
enum class DaylightRule {
    // One distance all year, its standard offset.
    None,
    // The system's time zone database (tzdata) for the zone it names: daylight saving time and
    // every past change of its rules.
    ZoneDatabase,
};

// A time zone as eBay's sites write it: its distance from UTC outside daylight saving time,
// where its changes come from, the words for its standard and daylight time and, for a zone of
// the database, the database's name for it.
struct TimeZoneRule {
    int StandardOffset = 0;  // seconds east of UTC
    DaylightRule Daylight = DaylightRule::None;
    std::wstring_view StandardWord;
    std::wstring_view DaylightWord;
    std::string_view DatabaseName;  // "America/Los_Angeles"
    constexpr bool operator==(const TimeZoneRule&) const = default;
};

inline constexpr TimeZoneRule UtcZone{0, DaylightRule::None, L"UTC", L"", ""};
inline constexpr TimeZoneRule PacificZone{-8 * 3600, DaylightRule::ZoneDatabase, L"PST", L"PDT",
                                          "America/Los_Angeles"};
inline constexpr TimeZoneRule UnitedKingdomZone{0, DaylightRule::ZoneDatabase, L"GMT", L"BST",
                                                "Europe/London"};

// Whether daylight saving time is in force in `zone` at the instant `utc`: whether its clocks
// then differ from its standard time. A zone of the database that the system lacks keeps its
// standard time.
bool IsDaylightAt(const TimeZoneRule& zone, std::int64_t utc);

// The zone's distance from UTC at `utc`, in seconds. Past the last year the system's zone files
// list (2037), a zone that keeps daylight saving time keeps the rule of its last listed years.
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
