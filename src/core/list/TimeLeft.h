#pragma once

#include <cstdint>

namespace gavelon {

// What a row's "Time Left" stands for at a given moment.
enum class TimeLeftKind {
    Counting,       // SecondsLeft until the end
    Ended,          // with the item's Result (AuctionResult; 0 when not known)
    Indefinite,     // eBay's mark for a listing without end
    NoEnd,          // no end time was ever read
    NeverRead,      // nothing was ever read about the item
    NoLongerShown,  // eBay says the item is invalid or removed: not an ended auction
};

struct TimeLeftValue {
    TimeLeftKind Kind = TimeLeftKind::NoEnd;
    std::int64_t SecondsLeft = 0;  // never below 0; counts only while Counting or Indefinite
    int Result = 0;                // of an ended item
    constexpr bool operator==(const TimeLeftValue&) const = default;
};

// How near the end is: the window colours a row's time left by it.
enum class Urgency {
    Calm,        // an hour or more left
    LastHour,    // under an hour left
    Indefinite,  // no end to come
    Over,        // ended, never read, gone, or no end known
};

// The time left of an end time at `now`. An end time in local year 2037 is eBay's mark for a
// listing without end; one of 0 or less was never read.
TimeLeftValue TimeLeftAt(std::int64_t endTime, std::int64_t now, int result = 0);

Urgency UrgencyOf(const TimeLeftValue& value);

// The value as precisely as a cell shows it: whole minutes from an hour left on, seconds in
// the last hour. Two values that show alike are equal here, so the count-down tells only the
// rows whose cell changes.
TimeLeftValue AsShown(const TimeLeftValue& value);

}  // namespace gavelon
