/*
 * Turns the command line into a SampleOptions, starting from its defaults. Words are read in pairs
 * of name and value, except for the two flags, which stand alone. The first unknown name, missing
 * value or bad value ends the reading with nullopt, so a caller gets either all options or none.
 * An option given twice keeps its last value.
 */
#include "SampleOptions.h"

#include <charconv>
#include <string_view>

namespace gavelon::sample {

namespace {

std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    // Parsing stops at the first character that is not part of a number, so "80x" yields 80 with
    // end before the "x". Requiring end at the end of the text rejects it. A number too big for
    // int comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<ApiFault> FaultOf(std::string_view code) {
    constexpr std::pair<std::string_view, ApiFault> Faults[] = {
        {"401", ApiFault::Unauthorized}, {"403", ApiFault::Forbidden},
        {"404", ApiFault::NotFound},     {"429", ApiFault::RateLimited},
        {"500", ApiFault::ServerError},  {"never", ApiFault::NeverAnswers}};
    for (const auto& [text, fault] : Faults) {
        if (text == code) {
            return fault;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<SampleOptions> ParseSampleOptions(int argc, char** argv) {
    SampleOptions options;
    // Position 0 is the program's name. After a flag at 1, at drops to 0 and the step brings it to
    // 2, the next name.
    for (int at = 1; at < argc; at += 2) {
        const std::string_view name = argv[at];
        if (name == "--https" || name == "--time-page-never-answers") {
            (name == "--https" ? options.https : options.timePageNeverAnswers) = true;
            --at;  // a flag takes no value
            continue;
        }
        if (at + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[at + 1];
        if (name == "--port") {
            const auto port = Number(value, 0, 65535);
            if (!port) {
                return std::nullopt;
            }
            options.port = *port;
        } else if (name == "--api-answer") {
            const auto fault = FaultOf(value);
            if (!fault) {
                return std::nullopt;
            }
            options.apiFault = *fault;
        } else if (name == "--bid-rises-every") {
            const auto seconds = Number(value, 1, 3600);
            if (!seconds) {
                return std::nullopt;
            }
            options.bidRiseSeconds = *seconds;
        } else if (name == "--api-quota") {
            options.apiQuota = Number(value, 0, 1'000'000);
            if (!options.apiQuota) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace gavelon::sample
