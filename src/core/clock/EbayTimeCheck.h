#pragma once

#include <cstdint>
#include <optional>

namespace gavelon {

// Where a time came from: this computer's own clock, eBay's official time page, or the Date
// header of eBay's answer to its request.
enum class ClockSource { Computer, TimePage, DateHeader };

// What eBay's answer gave, each a UTC instant in seconds, as of the moment its headers came.
struct EbayTimeEvidence {
    // The time page's United States line, when it read and the United Kingdom line, where
    // there is one, tells the same instant.
    std::optional<std::int64_t> TimePage = std::nullopt;
    // Both lines read but told instants apart: the page is not used.
    bool TimePageContradicts = false;
    std::optional<std::int64_t> DateHeader = std::nullopt;
    std::int64_t Computer = 0;
};

// What a synchronisation did with eBay's time.
struct EbayTimeReading {
    // What the clock counts from since: Computer when no eBay time was taken.
    ClockSource Taken = ClockSource::Computer;
    // Whose time ReadAt is: the one taken, else the one refused; Computer when eBay gave
    // none to take or refuse (a time page that contradicts itself and no Date header).
    ClockSource ReadFrom = ClockSource::Computer;
    std::int64_t ReadAt = 0;
    // ReadAt less the computer's clock, in seconds (positive when eBay's time is ahead).
    std::int64_t Difference = 0;
    // The time page and the Date header agreed.
    bool Confirmed = false;
    bool TimePageContradicts = false;
    bool operator==(const EbayTimeReading&) const = default;
};

// Two of eBay's times this close are the same time, and so are the time page's two lines.
inline constexpr std::int64_t AgreeingSeconds = 60;
// A single eBay time further than this from the computer's clock is more likely wrong than
// the computer: a page holding another zone's wall time, a proxy's stale Date.
inline constexpr std::int64_t TrustedSeconds = 3600;

// The time page when the Date header confirms it, however far the computer's clock is off.
// Else a single eBay time within an hour of the computer's clock (the time page first). Else
// no eBay time: the computer's clock counts. Nothing when eBay gave nothing.
std::optional<EbayTimeReading> ChooseEbayTime(const EbayTimeEvidence& evidence);

}  // namespace gavelon
