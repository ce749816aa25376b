#include "net/HttpDate.h"

#include <array>
#include <charconv>
#include <ctime>
#include <vector>

namespace gavelon {
namespace {

constexpr std::array<std::string_view, 12> Months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The words between spaces; runs of spaces (asctime pads the day) count as one.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            words.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

std::optional<int> Number(std::string_view digits, std::size_t minLength, std::size_t maxLength) {
    if (digits.size() < minLength || digits.size() > maxLength) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Month(std::string_view name) {
    for (std::size_t i = 0; i < Months.size(); ++i) {
        if (name == Months[i]) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

struct Fields {
    std::optional<int> year, month, day, hour, minute, second;
};

// "08:49:37"
bool ReadClock(std::string_view text, Fields& fields) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return false;
    }
    fields.hour = Number(text.substr(0, 2), 2, 2);
    fields.minute = Number(text.substr(3, 2), 2, 2);
    fields.second = Number(text.substr(6, 2), 2, 2);
    return true;
}

std::optional<std::int64_t> Instant(const Fields& f) {
    if (!f.year || !f.month || !f.day || !f.hour || !f.minute || !f.second || *f.day < 1 ||
        *f.day > 31 || *f.hour > 23 || *f.minute > 59 || *f.second > 60) {
        return std::nullopt;
    }
    std::tm broken{};
    broken.tm_year = *f.year - 1900;
    broken.tm_mon = *f.month;
    broken.tm_mday = *f.day;
    broken.tm_hour = *f.hour;
    broken.tm_min = *f.minute;
    broken.tm_sec = *f.second;
    return static_cast<std::int64_t>(timegm(&broken));
}

}  // namespace

std::optional<std::int64_t> ParseHttpDate(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    Fields fields;
    if (words.size() == 6 && words[0].ends_with(',') && words[5] == "GMT") {
        // IMF-fixdate
        fields.day = Number(words[1], 2, 2);
        fields.month = Month(words[2]);
        fields.year = Number(words[3], 4, 4);
        if (!ReadClock(words[4], fields)) {
            return std::nullopt;
        }
    } else if (words.size() == 4 && words[0].ends_with(',') && words[3] == "GMT") {
        // RFC 850: a two-digit year more than 50 years ahead is taken from the past century.
        const std::string_view date = words[1];
        if (date.size() != 9 || date[2] != '-' || date[6] != '-') {
            return std::nullopt;
        }
        fields.day = Number(date.substr(0, 2), 2, 2);
        fields.month = Month(date.substr(3, 3));
        const std::optional<int> shortYear = Number(date.substr(7, 2), 2, 2);
        if (!shortYear || !ReadClock(words[2], fields)) {
            return std::nullopt;
        }
        std::time_t now = std::time(nullptr);
        std::tm today{};
        gmtime_r(&now, &today);
        const int century = (today.tm_year + 1900) / 100 * 100;
        fields.year = century + *shortYear > today.tm_year + 1900 + 50 ? century - 100 + *shortYear
                                                                       : century + *shortYear;
    } else if (words.size() == 5) {
        // asctime
        fields.month = Month(words[1]);
        fields.day = Number(words[2], 1, 2);
        fields.year = Number(words[4], 4, 4);
        if (!ReadClock(words[3], fields)) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return Instant(fields);
}

}  // namespace gavelon
