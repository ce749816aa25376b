/*
 * Converts numbers and UTC times to text and reads numbers back, with the same result in every
 * locale.
 */
#include "base/PlainText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/CivilTime.h"

namespace gavelon {

namespace {

// std::to_chars ignores the locale.
template <typename Number>
std::string CharsOf(Number value) {
    // The shortest form of a double takes at most 24 characters and a 64-bit integer 20, so both
    // fit.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string();
}

}  // namespace

std::string PlainNumberText(double value) {
    return CharsOf(value);
}

std::string PlainNumberText(std::int64_t value) {
    return CharsOf(value);
}

std::optional<double> ReadPlainNumber(std::string_view text) {
    double value = 0.0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars stops at the first character it cannot use, so "12.75 USD" leaves `end` before
    // `last` and is refused. It accepts "inf" and "nan", hence the isfinite test.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string IsoUtcText(std::int64_t seconds) {
    const CivilTime utc = CivilFromWallSeconds(seconds);
    std::array<char, 40> text{};
    // Years below 1000 are padded to four digits; longer ones are written whole.
    std::snprintf(text.data(), text.size(), "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(utc.Year), utc.Month, utc.Day, utc.Hour, utc.Minute,
                  utc.Second);
    return text.data();
}

}  // namespace gavelon
