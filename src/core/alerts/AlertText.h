#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/alerts/RemoteAlert.h"

namespace gavelon {

// The texts the channels send: plain UTF-8 text, never markup.

// Control characters (CR and LF among them) as spaces, invalid UTF-8 as U+FFFD, runs of
// blanks as one, trimmed: safe in a header field or a one-line subject.
std::string OneLine(std::string_view text);
// An RFC 2047 encoded-word ("=?UTF-8?B?…?=", split to keep lines short) for a header value
// that is not plain ASCII; the value itself, made OneLine, when it is.
std::string EncodedHeaderWord(std::string_view text);

// The title: the item's name, or "Test alert from Gavelon".
std::string AlertTitle(const RemoteAlert& alert);
// The lead or rule, the current bid and the time left, one to a line (LF).
std::string AlertMessage(const RemoteAlert& alert);
// "2027-01-03T13:40:55Z"
std::string IsoUtc(std::int64_t utc);
// "4m 30s", "2h 05m", "ended"
std::string TimeLeftWords(std::int64_t secondsLeft);

}  // namespace gavelon
