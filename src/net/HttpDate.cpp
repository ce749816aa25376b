#include "net/HttpDate.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>

#include "net/HeaderText.h"

namespace gavelon {
namespace {

constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> Days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> LongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};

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

    void Clock(std::tm& time) {
        time.tm_hour = Number(2);
        Literal(":");
        time.tm_min = Number(2);
        Literal(":");
        time.tm_sec = Number(2);
    }

private:
    std::string_view m_text;
    bool m_ok = true;
};

std::optional<std::tm> ReadImfFixdate(std::string_view text) {
    Reader reader(text);
    std::tm time{};
    reader.OneOf(Days);
    reader.Literal(", ");
    time.tm_mday = reader.Number(2);
    reader.Literal(" ");
    time.tm_mon = reader.OneOf(Months);
    reader.Literal(" ");
    time.tm_year = reader.Number(4) - 1900;
    reader.Literal(" ");
    reader.Clock(time);
    reader.Literal(" GMT");
    return reader.Ok() && reader.AtEnd() ? std::optional(time) : std::nullopt;
}

std::optional<std::tm> ReadRfc850(std::string_view text) {
    Reader reader(text);
    std::tm time{};
    reader.OneOf(LongDays);
    reader.Literal(", ");
    time.tm_mday = reader.Number(2);
    reader.Literal("-");
    time.tm_mon = reader.OneOf(Months);
    reader.Literal("-");
    const int year = reader.Number(2);
    time.tm_year = year < 70 ? year + 100 : year;
    reader.Literal(" ");
    reader.Clock(time);
    reader.Literal(" GMT");
    return reader.Ok() && reader.AtEnd() ? std::optional(time) : std::nullopt;
}

std::optional<std::tm> ReadAsctime(std::string_view text) {
    Reader reader(text);
    std::tm time{};
    reader.OneOf(Days);
    reader.Literal(" ");
    time.tm_mon = reader.OneOf(Months);
    reader.Literal(" ");
    time.tm_mday = reader.Number(2, true);
    reader.Literal(" ");
    reader.Clock(time);
    reader.Literal(" ");
    time.tm_year = reader.Number(4) - 1900;
    return reader.Ok() && reader.AtEnd() ? std::optional(time) : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> ReadHttpDate(std::string_view value) {
    const std::string_view text = TrimBlanks(value);
    std::optional<std::tm> read = ReadImfFixdate(text);
    if (!read) {
        read = ReadRfc850(text);
    }
    if (!read) {
        read = ReadAsctime(text);
    }
    if (!read) {
        return std::nullopt;
    }
    // A leap second (:60) is counted as the second after :59; timegm would carry any other
    // field beyond its range into the next one (31 June into July), and such a text names no
    // time.
    std::tm checked = *read;
    checked.tm_sec = std::min(checked.tm_sec, 59);
    const std::time_t seconds = timegm(&checked);
    if (read->tm_hour > 23 || read->tm_min > 59 || read->tm_sec > 60 || read->tm_mday < 1 ||
        checked.tm_mday != read->tm_mday || checked.tm_mon != read->tm_mon) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(seconds) + (read->tm_sec - checked.tm_sec);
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
        return std::min<std::int64_t>(std::stoll(std::string(text)), LongestRetryAfterSeconds);
    }
    const std::optional<std::int64_t> until = ReadHttpDate(text);
    if (!until || !dateUtc) {
        return std::nullopt;
    }
    return std::clamp(*until - *dateUtc, std::int64_t{0}, LongestRetryAfterSeconds);
}

}  // namespace gavelon
