/*
 * Turns HTTP date and retry header values into UTC seconds and waits. ReadHttpDate trims the
 * value, tries three fixed layouts in turn, each with a fresh Reader that consumes the text from
 * the front, then checks the fields and leaves the calendar arithmetic to curl. ReadRetryAfter
 * takes plain digits as a delay; otherwise it reads the value through ReadHttpDate and subtracts
 * the response's own date. Unreadable input ends as nullopt, and no state outlasts a call.
 */
#include "net/HttpDate.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "base/CivilTime.h"
#include "net/HeaderText.h"

namespace gavelon {
namespace {

constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> Days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> LongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};

// The fields of an HTTP date, as written.
struct DateFields {
    int year = 0;
    int month = 0;  // 0 = January
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Reads a text field by field; any mismatch leaves it failed.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_text.empty(); }

    void Literal(std::string_view expected) {
        if (m_ok && m_text.starts_with(expected)) {
            m_text.remove_prefix(expected.size());
        } else {
            m_ok = false;
        }
    }

    // Gives the index of the first word the remaining text starts with, so the order of Months
    // sets the zero-based month. A miss returns 0, the same as a match on the first word; only Ok
    // tells them apart.
    template <std::size_t N>
    int OneOf(const std::array<std::string_view, N>& words) {
        for (std::size_t i = 0; i < N && m_ok; ++i) {
            if (m_text.starts_with(words[i])) {
                m_text.remove_prefix(words[i].size());
                return static_cast<int>(i);
            }
        }
        m_ok = false;
        return 0;
    }

    // Exactly `digits` digits; asctime pads a one-digit day with a space instead.
    int Number(std::size_t digits, bool spacePadded = false) {
        // For " 6" the space uses up one of the two places and one digit is read; "16" has no
        // space, so both digits are read.
        if (spacePadded && m_text.starts_with(' ')) {
            m_text.remove_prefix(1);
            --digits;
        }
        int value = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            if (!m_ok || m_text.empty() || m_text.front() < '0' || m_text.front() > '9') {
                m_ok = false;
                return 0;
            }
            value = value * 10 + (m_text.front() - '0');
            m_text.remove_prefix(1);
        }
        return value;
    }

    void Clock(DateFields& fields) {
        fields.hour = Number(2);
        Literal(":");
        fields.minute = Number(2);
        Literal(":");
        fields.second = Number(2);
    }

private:
    // The part not yet read: a view into the caller's text, which must outlive the Reader.
    std::string_view m_text;
    bool m_ok = true;
};

std::optional<DateFields> ReadImfFixdate(std::string_view text) {
    Reader reader(text);
    DateFields fields;
    // The weekday has to be a known name, but its index is dropped, so it is not compared with the
    // date.
    reader.OneOf(Days);
    reader.Literal(", ");
    fields.day = reader.Number(2);
    reader.Literal(" ");
    fields.month = reader.OneOf(Months);
    reader.Literal(" ");
    fields.year = reader.Number(4);
    reader.Literal(" ");
    reader.Clock(fields);
    reader.Literal(" GMT");
    // Failure is sticky, so one test here covers every step above; AtEnd also rejects text left
    // over after the zone.
    return reader.Ok() && reader.AtEnd() ? std::optional(fields) : std::nullopt;
}

std::optional<DateFields> ReadRfc850(std::string_view text) {
    Reader reader(text);
    DateFields fields;
    reader.OneOf(LongDays);
    reader.Literal(", ");
    fields.day = reader.Number(2);
    reader.Literal("-");
    fields.month = reader.OneOf(Months);
    reader.Literal("-");
    const int year = reader.Number(2);
    // 94 becomes 1994 and 25 becomes 2025.
    fields.year = year < 70 ? 2000 + year : 1900 + year;
    reader.Literal(" ");
    reader.Clock(fields);
    reader.Literal(" GMT");
    return reader.Ok() && reader.AtEnd() ? std::optional(fields) : std::nullopt;
}

std::optional<DateFields> ReadAsctime(std::string_view text) {
    Reader reader(text);
    DateFields fields;
    reader.OneOf(Days);
    reader.Literal(" ");
    fields.month = reader.OneOf(Months);
    reader.Literal(" ");
    fields.day = reader.Number(2, true);
    reader.Literal(" ");
    reader.Clock(fields);
    reader.Literal(" ");
    fields.year = reader.Number(4);
    return reader.Ok() && reader.AtEnd() ? std::optional(fields) : std::nullopt;
}

// curl reads the Gregorian years only, and a year below 100 as two digits.
constexpr int FirstGregorianYear = 1583;

// A day the month lacks (31 June) or a time past the clock's names no time, where curl would
// carry it into the next month or day; a leap second (:60) is counted as the second after :59.
bool IsRealDate(const DateFields& fields) {
    // Number reads digits only, so no field is negative and the clock needs upper bounds alone.
    // MonthLength is given the month counted from 1, hence the + 1.
    return fields.year >= FirstGregorianYear && fields.day >= 1 &&
           fields.day <= MonthLength(fields.year, fields.month + 1) && fields.hour <= 23 &&
           fields.minute <= 59 && fields.second <= 60;
}

}  // namespace

std::optional<std::int64_t> ReadHttpDate(std::string_view value) {
    const std::string_view text = TrimBlanks(value);
    std::optional<DateFields> read = ReadImfFixdate(text);
    if (!read) {
        read = ReadRfc850(text);
    }
    if (!read) {
        read = ReadAsctime(text);
    }
    if (!read || !IsRealDate(*read)) {
        return std::nullopt;
    }
    // Each form goes to curl written as an IMF-fixdate, its century settled.
    char fixdate[96];
    // The month is a valid index because a reader that failed in OneOf never yields fields. The
    // text comes out as "06 Nov 1994 08:49:37 GMT", without the weekday.
    std::snprintf(fixdate, sizeof fixdate, "%02d %.3s %04d %02d:%02d:%02d GMT", read->day,
                  Months[static_cast<std::size_t>(read->month)].data(), read->year, read->hour,
                  read->minute, read->second);
    const time_t seconds = curl_getdate(fixdate, nullptr);
    // curl_getdate reports a date it cannot convert as -1.
    if (seconds == -1) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds);
}

std::optional<std::int64_t> ReadRetryAfter(std::string_view value,
                                           std::optional<std::int64_t> dateUtc) {
    const std::string_view text = TrimBlanks(value);
    if (text.empty()) {
        return std::nullopt;
    }
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Digits beyond the longest wait need not be counted, and could overflow.
        if (text.size() > 9) {
            return LongestRetryAfterSeconds;
        }
        // At most nine digits get here, so stoll can neither overflow nor throw: "120" gives 120,
        // and "100000" is cut to 86400.
        return std::min<std::int64_t>(std::stoll(std::string(text)), LongestRetryAfterSeconds);
    }
    const std::optional<std::int64_t> until = ReadHttpDate(text);
    if (!until || !dateUtc) {
        return std::nullopt;
    }
    // Both instants come from the response, so this computer's clock plays no part: a Date of
    // 08:49:37 and a retry time of 08:51:37 give 120.
    return std::clamp(*until - *dateUtc, std::int64_t{0}, LongestRetryAfterSeconds);
}

}  // namespace gavelon
